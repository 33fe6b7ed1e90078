#include "core/app/ini_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "core/app/file_system.h"
#include "core/color/gbk.h"

namespace tintara {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
// Editors that save as UTF-8 may put this mark before the first section header.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos, std::size_t end) {
  while (pos < end && IsBlank(text[pos])) ++pos;
  return pos;
}

std::size_t TrimBlanksBack(std::string_view text, std::size_t begin, std::size_t end) {
  // Blanks are below 0x40, so none of them can be the trail byte of a double-byte character.
  while (end > begin && IsBlank(text[end - 1])) --end;
  return end;
}

bool IsBlankLine(std::string_view text) { return SkipBlanks(text, 0, text.size()) == text.size(); }

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare like the profile functions compare them: ASCII letters without regard to case,
// double-byte characters exactly (their trail byte may look like an ASCII letter).
std::string FoldName(std::string_view name) {
  std::string folded(name);
  for (std::size_t i = 0; i < folded.size();) {
    const std::size_t length = gbk::CharLength(folded, i);
    if (length == 1) folded[i] = FoldAsciiCase(folded[i]);
    i += length;
  }
  return folded;
}

std::size_t FindClosingBracket(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    if (text[pos] == ']') return pos;
    pos += gbk::CharLength(text, pos);
  }
  return std::string_view::npos;
}

// Like the profile functions' integer reading: optional sign, leading digits, the rest ignored.
std::optional<int> ParseLeadingInt(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  const std::size_t digits_begin = pos;
  // One past the magnitude of INT_MIN is enough to know the value is out of range.
  constexpr std::int64_t kCap = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 2;
  std::int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (text[pos] - '0');
  }
  if (pos == digits_begin) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Only '\n' ends a line here; a carriage return inside a value reads back as it was written.
std::string WithoutLineBreaks(std::string_view value) {
  std::string result(value);
  std::erase(result, '\n');
  return result;
}

}  // namespace

std::string_view IniFile::Line::Name() const {
  return std::string_view(text).substr(name_begin, name_end - name_begin);
}

std::string_view IniFile::Line::Value() const {
  return std::string_view(text).substr(value_begin, value_end - value_begin);
}

IniFile::IniFile(std::string_view bytes) {
  lines_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  SectionIndex* section = nullptr;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string_view::npos) {
      AddLine(std::string(bytes.substr(start)), "", section);
      break;
    }
    std::size_t text_end = newline;
    std::string_view end = kLf;
    if (text_end > start && bytes[text_end - 1] == '\r') {
      --text_end;
      end = kCrLf;
    }
    AddLine(std::string(bytes.substr(start, text_end - start)), end, section);
    start = newline + 1;
  }
}

IniFile::Line IniFile::ParseLine(std::string text, std::string_view end, bool first) {
  Line line;
  line.text = std::move(text);
  line.end = end;
  const std::string_view view = line.text;
  std::size_t pos = first && view.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  pos = SkipBlanks(view, pos, view.size());
  if (pos < view.size() && view[pos] == '[') {
    const std::size_t close = FindClosingBracket(view, pos + 1);
    if (close != std::string_view::npos) {
      line.kind = LineKind::kSection;
      line.name_begin = SkipBlanks(view, pos + 1, close);
      line.name_end = TrimBlanksBack(view, line.name_begin, close);
    }
    return line;
  }
  const std::size_t equals = view.find('=', pos);
  if (equals == std::string_view::npos) return line;
  line.kind = LineKind::kKey;
  line.name_begin = pos;
  line.name_end = TrimBlanksBack(view, pos, equals);
  line.value_begin = SkipBlanks(view, equals + 1, view.size());
  line.value_end = TrimBlanksBack(view, line.value_begin, view.size());
  return line;
}

IniFile IniFile::ReadFrom(const fs::Path& path) {
  try {
    if (std::optional<std::string> bytes = fs::ReadFile(path)) return IniFile(*bytes);
  } catch (const std::bad_alloc&) {
    // Too big to hold: treated like any other file that cannot be read.
  }
  IniFile file;
  file.read_failed_ = fs::Exists(path);
  return file;
}

bool IniFile::WriteTo(const fs::Path& path) const {
  if (read_failed_) return false;
  return static_cast<bool>(fs::WriteFileReplacing(path, Serialize()));
}

void IniFile::AddLine(std::string text, std::string_view end, SectionIndex*& section) {
  const std::size_t index = lines_.size();
  lines_.push_back(ParseLine(std::move(text), end, index == 0));
  const Line& line = lines_.back();
  if (line.kind == LineKind::kSection) {
    const auto [entry, added] = sections_.try_emplace(FoldName(line.Name()));
    section = added ? &entry->second : nullptr;
    if (section) {
      section->header = index;
      section->append_at = index + 1;
    }
    return;
  }
  if (!section) return;
  if (line.kind == LineKind::kKey) section->keys.try_emplace(FoldName(line.Name()), index);
  if (!IsBlankLine(line.text)) section->append_at = index + 1;
}

void IniFile::InsertKeyLine(SectionIndex& section, std::string_view key, std::string text) {
  const std::size_t at = section.append_at;
  // Only the last line can lack a line end; it needs one before anything follows it.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = kCrLf;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                ParseLine(std::move(text), kCrLf, at == 0));
  for (auto& [name, other] : sections_) {
    if (other.header >= at) ++other.header;
    if (other.append_at > at) ++other.append_at;
    for (auto& [key_name, line] : other.keys) {
      if (line >= at) ++line;
    }
  }
  section.keys.try_emplace(FoldName(key), at);
  section.append_at = at + 1;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section,
                                            std::string_view key) const {
  const auto found_section = sections_.find(FoldName(section));
  if (found_section == sections_.end()) return std::nullopt;
  const auto& keys = found_section->second.keys;
  const auto found_key = keys.find(FoldName(key));
  if (found_key == keys.end()) return std::nullopt;
  return found_key->second;
}

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
  const std::optional<std::size_t> line = FindKey(section, key);
  if (!line) return std::nullopt;
  return lines_[*line].Value();
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  return std::string(Find(section, key).value_or(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const std::optional<std::string_view> value = Find(section, key);
  if (!value) return fallback;
  return ParseLeadingInt(*value).value_or(fallback);
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string one_line = WithoutLineBreaks(value);
  std::string key_line(key);
  key_line += '=';
  key_line += one_line;
  if (const std::optional<std::size_t> existing = FindKey(section, key)) {
    Line& line = lines_[*existing];
    // A value that reads the same leaves the line as the user wrote it; otherwise only the value
    // changes, and the key keeps its spelling and the spaces before the value.
    if (line.Value() == one_line) return;
    std::string text = line.text.substr(0, line.value_begin) + one_line;
    line = ParseLine(std::move(text), line.end, *existing == 0);
    return;
  }
  const auto found_section = sections_.find(FoldName(section));
  if (found_section != sections_.end()) {
    InsertKeyLine(found_section->second, key, std::move(key_line));
    return;
  }
  if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = kCrLf;
  std::string header_line = "[";
  header_line += section;
  header_line += ']';
  SectionIndex* added = nullptr;
  AddLine(std::move(header_line), kCrLf, added);
  AddLine(std::move(key_line), kCrLf, added);
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
  SetString(section, key, std::to_string(value));
}

std::string IniFile::Serialize() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + line.end.size();
  std::string bytes;
  bytes.reserve(size);
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += line.end;
  }
  return bytes;
}

}  // namespace tintara
