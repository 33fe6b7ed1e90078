#include "core/app/ini_file.h"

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
bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    const std::size_t length = gbk::CharLength(a, i);
    if (length == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) {
      return false;
    }
    i += length;
  }
  return true;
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

std::string WithoutLineBreaks(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  for (const char c : value) {
    if (c != '\r' && c != '\n') result += c;
  }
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
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string_view::npos) {
      lines_.push_back(ParseLine(std::string(bytes.substr(start)), "", lines_.empty()));
      break;
    }
    std::size_t text_end = newline;
    std::string_view end = kLf;
    if (text_end > start && bytes[text_end - 1] == '\r') {
      --text_end;
      end = kCrLf;
    }
    lines_.push_back(
        ParseLine(std::string(bytes.substr(start, text_end - start)), end, lines_.empty()));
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

IniFile IniFile::ReadFrom(const std::string& path) {
  try {
    if (std::optional<std::string> bytes = fs::ReadFile(path)) return IniFile(*bytes);
  } catch (const std::bad_alloc&) {
    // Too big to hold: treated like any other file that cannot be read.
  }
  IniFile file;
  file.read_failed_ = fs::Exists(path);
  return file;
}

bool IniFile::WriteTo(const std::string& path) const {
  if (read_failed_) return false;
  return static_cast<bool>(fs::WriteFileReplacing(path, Serialize()));
}

std::size_t IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::kSection && NamesEqual(lines_[i].Name(), section)) return i;
  }
  return std::string_view::npos;
}

std::size_t IniFile::FindKey(std::size_t header, std::string_view key) const {
  for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != LineKind::kSection;
       ++i) {
    if (lines_[i].kind == LineKind::kKey && NamesEqual(lines_[i].Name(), key)) return i;
  }
  return std::string_view::npos;
}

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == std::string_view::npos) return std::nullopt;
  const std::size_t line = FindKey(header, key);
  if (line == std::string_view::npos) return std::nullopt;
  return lines_[line].Value();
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

void IniFile::InsertLine(std::size_t index, std::string text) {
  // Only the last line can lack a line end; it needs one before anything follows it.
  if (index > 0 && lines_[index - 1].end.empty()) lines_[index - 1].end = kCrLf;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                ParseLine(std::move(text), kCrLf, index == 0));
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string one_line = WithoutLineBreaks(value);
  const std::size_t header = FindSection(section);
  if (header == std::string_view::npos) {
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), std::string(key) + "=" + one_line);
    return;
  }
  const std::size_t existing = FindKey(header, key);
  if (existing != std::string_view::npos) {
    Line& line = lines_[existing];
    // A value that reads the same leaves the line as the user wrote it; otherwise only the value
    // changes, and the key keeps its spelling and the spaces before the value.
    if (line.Value() == one_line) return;
    std::string text = line.text.substr(0, line.value_begin) + one_line;
    line = ParseLine(std::move(text), line.end, existing == 0);
    return;
  }
  // After the section's last line that is not blank, so blank lines before the next section stay
  // where they are.
  std::size_t insert_at = header + 1;
  for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != LineKind::kSection;
       ++i) {
    if (!IsBlankLine(lines_[i].text)) insert_at = i + 1;
  }
  InsertLine(insert_at, std::string(key) + "=" + one_line);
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
