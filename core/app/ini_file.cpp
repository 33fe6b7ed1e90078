#include "core/app/ini_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "core/app/file_system.h"
#include "core/text/gbk.h"
#include "core/text/gbk_unicode.h"

namespace tintara {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";
// Editors that save as UTF-8 may put this mark before the first section header.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Blanks are below 0x40, so none of them can be the trail byte of a double-byte character;
// neither can a quote.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsLineBreak(char32_t unit) { return unit == '\n' || unit == '\r'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos, std::size_t end) {
  while (pos < end && IsBlank(text[pos])) ++pos;
  return pos;
}

std::size_t TrimBlanksBack(std::string_view text, std::size_t begin, std::size_t end) {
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

// The last ']' from `pos` on that is a character of its own, not the trail byte of one.
std::size_t FindLastClosingBracket(std::string_view text, std::size_t pos) {
  std::size_t last = std::string_view::npos;
  while (pos < text.size()) {
    if (text[pos] == ']') last = pos;
    pos += gbk::CharLength(text, pos);
  }
  return last;
}

// Like the profile functions' integer reading: blanks, an optional sign, the leading digits,
// the rest ignored; no digits read 0.
int ParseLeadingInt(std::string_view text) {
  std::size_t pos = SkipBlanks(text, 0, text.size());
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  // One past the magnitude of INT_MIN is enough to know the value is out of range.
  constexpr std::int64_t kCap = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 2;
  std::int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (text[pos] - '0');
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A value is one line.
std::string WithoutLineBreaks(std::string_view value) {
  std::string result(value);
  std::erase_if(result, [](char c) { return IsLineBreak(static_cast<unsigned char>(c)); });
  return result;
}

std::string Quoted(std::string_view value, char quote) {
  std::string quoted(1, quote);
  quoted += value;
  quoted += quote;
  return quoted;
}

// The text that reads back as `value`: the reader trims blanks and takes one pair of matching
// quotes off, so a value that would lose either is put in quotes.
std::string ValueText(std::string_view value) {
  const bool needs_quotes =
      !value.empty() &&
      (IsBlank(value.front()) || IsBlank(value.back()) ||
       (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()));
  return needs_quotes ? Quoted(value, '"') : std::string(value);
}

// Calls on_line(begin, end, line_end) for each line of `count` units, where `unit_at(i)` is
// unit i and `next_break(i)` the first CR or LF at or after i (`count` when there is none). A
// line ends at LF, at CR LF or at a CR alone, as the profile functions end it.
template <typename UnitAt, typename NextBreak, typename OnLine>
void ForEachLine(std::size_t count, UnitAt unit_at, NextBreak next_break, OnLine on_line) {
  std::size_t start = 0;
  while (start < count) {
    const std::size_t pos = next_break(start);
    if (pos >= count) {
      on_line(start, count, std::string_view());
      return;
    }
    std::size_t next = pos + 1;
    std::string_view end = kLf;
    if (unit_at(pos) == '\r') {
      end = kCr;
      if (next < count && unit_at(next) == '\n') {
        end = kCrLf;
        ++next;
      }
    }
    on_line(start, pos, end);
    start = next;
  }
}

// The units of a UTF-16 text in either byte order.
class Utf16Units {
 public:
  Utf16Units(std::string_view bytes, bool big_endian) : bytes_(bytes), big_endian_(big_endian) {}

  std::size_t size() const { return bytes_.size() / 2; }
  char32_t operator[](std::size_t i) const {
    const auto first = static_cast<unsigned char>(bytes_[2 * i]);
    const auto second = static_cast<unsigned char>(bytes_[2 * i + 1]);
    return big_endian_ ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first);
  }
  std::string_view Bytes(std::size_t begin, std::size_t end) const {
    return bytes_.substr(2 * begin, 2 * (end - begin));
  }
  // The GBK form of units begin..end, unit by unit as the platform converts: a unit code page
  // 936 cannot hold becomes gbk::kReplacement, so a character beyond the BMP (a pair of
  // surrogates) becomes two.
  std::string ToGbk(std::size_t begin, std::size_t end) const {
    std::string text;
    text.reserve(2 * (end - begin));
    for (std::size_t i = begin; i < end; ++i) gbk::AppendGbk((*this)[i], text);
    return text;
  }

 private:
  std::string_view bytes_;
  bool big_endian_;
};

}  // namespace

std::string_view IniFile::Line::Name() const {
  return std::string_view(text).substr(name_begin, name_end - name_begin);
}

std::string_view IniFile::Line::Value() const {
  return std::string_view(text).substr(value_begin, value_end - value_begin);
}

IniFile::IniFile(std::string_view bytes) {
  const bool little_endian = bytes.starts_with(kUtf16LeBom);
  if (!little_endian && !bytes.starts_with(kUtf16BeBom)) {
    ParseGbk(bytes);
    return;
  }
  encoding_ = little_endian ? Encoding::kUtf16Le : Encoding::kUtf16Be;
  bytes.remove_prefix(kUtf16LeBom.size());
  if (bytes.size() % 2 != 0) {
    // mingw's gcc 12 at -O3 sees an overlapping copy of a huge size in the one-byte string
    // copy (-Wrestrict), a known false positive of libstdc++'s inlined char_traits::copy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    odd_byte_ = bytes.substr(bytes.size() - 1);
#pragma GCC diagnostic pop
    bytes.remove_suffix(1);
  }
  ParseUtf16(bytes);
}

void IniFile::ParseGbk(std::string_view bytes) {
  lines_.reserve(static_cast<std::size_t>(std::count_if(
                     bytes.begin(), bytes.end(),
                     [](char c) { return IsLineBreak(static_cast<unsigned char>(c)); })) +
                 1);
  SectionIndex* section = nullptr;
  ForEachLine(
      bytes.size(), [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); },
      [&](std::size_t i) {
        return static_cast<std::size_t>(
            std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
                         [](char c) { return IsLineBreak(static_cast<unsigned char>(c)); }) -
            bytes.begin());
      },
      [&](std::size_t begin, std::size_t end, std::string_view line_end) {
        AddLine(ParseLine(std::string(bytes.substr(begin, end - begin)), line_end, lines_.empty()),
                section);
      });
}

void IniFile::ParseUtf16(std::string_view bytes) {
  const Utf16Units units(bytes, encoding_ == Encoding::kUtf16Be);
  SectionIndex* section = nullptr;
  ForEachLine(
      units.size(), [&](std::size_t i) { return units[i]; },
      [&](std::size_t i) {
        while (i < units.size() && !IsLineBreak(units[i])) ++i;
        return i;
      },
      [&](std::size_t begin, std::size_t end, std::string_view line_end) {
        Line line = ParseLine(units.ToGbk(begin, end), line_end, false);
        line.original = std::string(units.Bytes(begin, end));
        AddLine(std::move(line), section);
      });
}

IniFile::Line IniFile::ParseLine(std::string text, std::string_view end, bool first) {
  Line line;
  line.text = std::move(text);
  line.end = end;
  const std::string_view view = line.text;
  std::size_t pos = first && view.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  pos = SkipBlanks(view, pos, view.size());
  if (pos == view.size()) return line;
  if (view[pos] == '[') {
    const std::size_t close = FindLastClosingBracket(view, pos + 1);
    if (close != std::string_view::npos) {
      line.kind = LineKind::kSection;
      line.name_begin = SkipBlanks(view, pos + 1, close);
      line.name_end = TrimBlanksBack(view, line.name_begin, close);
    }
    return line;
  }
  line.kind = LineKind::kKey;
  line.name_begin = pos;
  const std::size_t equals = view.find('=', pos);
  if (equals == std::string_view::npos) {
    line.name_end = TrimBlanksBack(view, pos, view.size());
    return line;
  }
  line.name_end = TrimBlanksBack(view, pos, equals);
  line.has_value = true;
  line.raw_value_begin = SkipBlanks(view, equals + 1, view.size());
  line.value_begin = line.raw_value_begin;
  line.value_end = TrimBlanksBack(view, line.value_begin, view.size());
  const std::size_t length = line.value_end - line.value_begin;
  const char first_char = length > 0 ? view[line.value_begin] : '\0';
  if (length >= 2 && IsQuote(first_char) && view[line.value_end - 1] == first_char) {
    line.quote = first_char;
    ++line.value_begin;
    --line.value_end;
  }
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

void IniFile::AddLine(Line line, SectionIndex*& section) {
  if (line_end_.empty()) line_end_ = line.end;
  const std::size_t index = lines_.size();
  lines_.push_back(std::move(line));
  const Line& added = lines_.back();
  if (added.kind == LineKind::kSection) {
    const auto [entry, inserted] = sections_.try_emplace(FoldName(added.Name()));
    section = inserted ? &entry->second : nullptr;
    if (section) {
      section->header = index;
      section->append_at = index + 1;
    }
    return;
  }
  if (!section) return;
  if (added.kind == LineKind::kKey) section->keys.try_emplace(FoldName(added.Name()), index);
  if (!IsBlankLine(added.text)) section->append_at = index + 1;
}

std::string_view IniFile::NewLineEnd() const { return line_end_.empty() ? kCrLf : line_end_; }

bool IniFile::MayStartWithUtf8Bom(std::size_t index) const {
  return index == 0 && encoding_ == Encoding::kGbk;
}

void IniFile::EndLineBefore(std::size_t at) {
  // Only the last line can lack a line end.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = NewLineEnd();
}

void IniFile::InsertKeyLine(SectionIndex& section, std::string_view key, std::string text) {
  const std::size_t at = section.append_at;
  EndLineBefore(at);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                ParseLine(std::move(text), NewLineEnd(), MayStartWithUtf8Bom(at)));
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

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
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
  if (!line || !lines_[*line].has_value) return std::nullopt;
  return lines_[*line].Value();
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  return std::string(Find(section, key).value_or(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const std::optional<std::string_view> value = Find(section, key);
  if (!value || value->empty()) return fallback;
  return ParseLeadingInt(*value);
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string one_line = WithoutLineBreaks(value);
  if (const std::optional<std::size_t> existing = FindKey(section, key)) {
    Line& line = lines_[*existing];
    // A value that reads the same leaves the line as the user wrote it; otherwise only the value
    // changes, and the key keeps its spelling, the spaces before the value and its quotes.
    if (line.has_value && line.Value() == one_line) return;
    std::string text;
    if (line.has_value) {
      text = line.text.substr(0, line.raw_value_begin);
      text += line.quote ? Quoted(one_line, line.quote) : ValueText(one_line);
    } else {
      text = line.text.substr(0, line.name_end) + '=' + ValueText(one_line);
    }
    line = ParseLine(std::move(text), line.end, MayStartWithUtf8Bom(*existing));
    return;
  }
  std::string key_line(key);
  key_line += '=';
  key_line += ValueText(one_line);
  const auto found_section = sections_.find(FoldName(section));
  if (found_section != sections_.end()) {
    InsertKeyLine(found_section->second, key, std::move(key_line));
    return;
  }
  EndLineBefore(lines_.size());
  std::string header_line = "[";
  header_line += section;
  header_line += ']';
  SectionIndex* added = nullptr;
  const std::string_view end = NewLineEnd();
  AddLine(ParseLine(std::move(header_line), end, MayStartWithUtf8Bom(lines_.size())), added);
  AddLine(ParseLine(std::move(key_line), end, false), added);
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
  SetString(section, key, std::to_string(value));
}

void IniFile::AppendEncoded(std::string_view gbk, std::string& out) const {
  const bool big_endian = encoding_ == Encoding::kUtf16Be;
  for (std::size_t pos = 0; pos < gbk.size();) {
    std::size_t length = 0;
    const char32_t unit = gbk::DecodeAt(gbk, pos, &length);  // always in the BMP
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
    pos += length;
  }
}

std::string IniFile::Serialize() const {
  std::string bytes;
  if (encoding_ == Encoding::kGbk) {
    std::size_t size = 0;
    for (const Line& line : lines_) size += line.text.size() + line.end.size();
    bytes.reserve(size);
    for (const Line& line : lines_) {
      bytes += line.text;
      bytes += line.end;
    }
    return bytes;
  }
  // The same false positives of the inlined two-byte copy (-Wrestrict, -Wmaybe-uninitialized).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
  bytes = encoding_ == Encoding::kUtf16Le ? kUtf16LeBom : kUtf16BeBom;
#pragma GCC diagnostic pop
  for (const Line& line : lines_) {
    if (line.original) {
      bytes += *line.original;
    } else {
      AppendEncoded(line.text, bytes);
    }
    AppendEncoded(line.end, bytes);
  }
  return bytes + odd_byte_;
}

}  // namespace tintara
