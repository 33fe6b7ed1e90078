#include "core/collection/palette_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/color/color_text.h"
#include "core/color/format_template.h"
#include "core/text/gbk_unicode.h"

namespace tintara {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kWebColorFormat = "#%HR%HG%HB";

std::string HexColor(ColorValue color) { return RenderColor(color, kWebColorFormat); }

// The refusal of a file that holds more than a palette may.
std::string TooMany(std::string_view what, std::size_t limit) {
  return std::string(what) + "超过" + std::to_string(limit) + "个";
}

// ---- GIMP palette ----
// "GIMP Palette" on the first line, then optional "Name:" and "Columns:" lines, comments from
// '#', and one colour a line: red, green and blue as decimal 0..255 and an optional name.

constexpr std::string_view kGimpMagic = "GIMP Palette";

std::string WriteGimp(const std::vector<PaletteGroup>& groups, std::string_view title) {
  std::string text(kGimpMagic);
  text += "\nName: " + gbk::ToUtf8(title) + "\n#\n";
  for (const PaletteGroup& group : groups) {
    const std::string name = gbk::ToUtf8(group.name);
    for (const ColorValue color : group.colors) {
      char line[16];
      std::snprintf(line, sizeof line, "%3u %3u %3u\t", RedOf(color), GreenOf(color),
                    BlueOf(color));
      text += line;
      // Several groups in one list: each colour says which group it came from.
      text += groups.size() > 1 ? name + " " + HexColor(color) : HexColor(color);
      text += '\n';
    }
  }
  return text;
}

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal 0..255 at the front of `text`, which moves past it and the blanks after it.
std::optional<std::uint8_t> TakeChannel(std::string_view& text) {
  std::size_t digits = 0;
  unsigned value = 0;
  while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + static_cast<unsigned>(text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || value > 255) return std::nullopt;
  if (digits < text.size() && !IsBlank(text[digits])) return std::nullopt;
  text.remove_prefix(digits);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return static_cast<std::uint8_t>(value);
}

PaletteRead ReadGimp(std::string_view bytes) {
  PaletteRead read;
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  if (!gbk::FromUtf8(bytes, nullptr)) {
    read.error = "不是UTF-8文本";
    return read;
  }
  PaletteGroup group;
  bool replaced = false;
  std::size_t number = 0;
  for (std::size_t pos = 0; pos <= bytes.size();) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = Trim(bytes.substr(pos, end - pos));
    pos = end + 1;
    ++number;
    if (number == 1) {
      if (line != kGimpMagic) {
        read.error = "第一行不是“GIMP Palette”";
        return read;
      }
      continue;
    }
    if (line.empty() || line.front() == '#' || line.starts_with("Columns:")) continue;
    if (line.starts_with("Name:")) {
      group.name = *gbk::FromUtf8(Trim(line.substr(5)), &replaced);
      continue;
    }
    std::string_view rest = line;
    const std::optional<std::uint8_t> red = TakeChannel(rest);
    const std::optional<std::uint8_t> green = red ? TakeChannel(rest) : std::nullopt;
    const std::optional<std::uint8_t> blue = green ? TakeChannel(rest) : std::nullopt;
    if (!blue) {
      read.error = "第" + std::to_string(number) + "行不是0到255的红、绿、蓝三个数";
      return read;
    }
    if (group.colors.size() == kMaxPaletteColors) {
      read.error = TooMany("颜色", kMaxPaletteColors);
      return read;
    }
    group.colors.push_back(MakeColorValue(*red, *green, *blue));
  }
  read.replacedNames = replaced ? 1 : 0;
  read.groups.push_back(std::move(group));
  return read;
}

// ---- Adobe Swatch Exchange ----
// Big-endian: "ASEF", version 1.0 (two 16-bit numbers), the block count (32 bits), then the
// blocks, each a 16-bit type, a 32-bit length of what follows and that many bytes. A group
// start (0xC001) holds a name; a colour entry (0x0001) a name, a four-letter colour model,
// its values as 32-bit floats and a 16-bit colour type; a group end (0xC002) nothing. A name
// is a 16-bit count of UTF-16 units, the terminating zero included, and the units.

constexpr std::string_view kAseMagic = "ASEF";
constexpr std::uint16_t kAseGroupStart = 0xC001;
constexpr std::uint16_t kAseGroupEnd = 0xC002;
constexpr std::uint16_t kAseColorEntry = 0x0001;
constexpr std::uint16_t kAseNormalColor = 2;
constexpr std::string_view kAseRgb = "RGB ";
constexpr std::string_view kAseGray = "Gray";

void PutU16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

void PutAseName(std::string& out, std::string_view gbk) {
  const std::u16string units = gbk::ToUtf16(gbk);
  PutU16(out, static_cast<std::uint16_t>(units.size() + 1));
  for (const char16_t unit : units) PutU16(out, unit);
  PutU16(out, 0);
}

void PutBlock(std::string& out, std::uint16_t type, const std::string& data) {
  PutU16(out, type);
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
}

// The group name, cut to what the name's 16-bit count can hold.
std::string AseName(std::string_view gbk) {
  constexpr std::size_t kMaxUnits = 0xFFFE;
  std::string cut;
  std::size_t units = 0;
  for (std::size_t pos = 0, length = 0; pos < gbk.size() && units < kMaxUnits; pos += length) {
    gbk::DecodeAt(gbk, pos, &length);
    cut.append(gbk.substr(pos, length));
    ++units;
  }
  return cut;
}

std::string WriteAse(const std::vector<PaletteGroup>& groups) {
  std::string blocks;
  std::uint32_t count = 0;
  for (const PaletteGroup& group : groups) {
    std::string data;
    PutAseName(data, AseName(group.name));
    PutBlock(blocks, kAseGroupStart, data);
    for (const ColorValue color : group.colors) {
      data.clear();
      PutAseName(data, HexColor(color));
      data += kAseRgb;
      for (const std::uint8_t channel : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        PutU32(data, std::bit_cast<std::uint32_t>(static_cast<float>(channel) / 255.0f));
      }
      PutU16(data, kAseNormalColor);
      PutBlock(blocks, kAseColorEntry, data);
    }
    PutBlock(blocks, kAseGroupEnd, {});
    count += static_cast<std::uint32_t>(group.colors.size()) + 2;
  }
  std::string text(kAseMagic);
  PutU16(text, 1);
  PutU16(text, 0);
  PutU32(text, count);
  return text + blocks;
}

// Reads big-endian numbers from a span of bytes; every take fails once the span is used up.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size(); }
  std::optional<std::uint16_t> U16() {
    if (bytes_.size() < 2) return std::nullopt;
    const auto value = static_cast<std::uint16_t>(Byte(0) << 8 | Byte(1));
    bytes_.remove_prefix(2);
    return value;
  }
  std::optional<std::uint32_t> U32() {
    const std::optional<std::uint16_t> high = U16();
    const std::optional<std::uint16_t> low = high ? U16() : std::nullopt;
    if (!low) return std::nullopt;
    return static_cast<std::uint32_t>(*high) << 16 | *low;
  }
  std::optional<std::string_view> Bytes(std::size_t count) {
    if (bytes_.size() < count) return std::nullopt;
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }

 private:
  unsigned Byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }
  std::string_view bytes_;
};

// A name of a block; nullopt when its count runs past the block.
std::optional<std::u16string> TakeAseName(ByteReader& block) {
  const std::optional<std::uint16_t> count = block.U16();
  if (!count || block.Left() / 2 < *count) return std::nullopt;
  std::u16string units;
  for (std::uint16_t i = 0; i < *count; ++i) units += static_cast<char16_t>(*block.U16());
  // The terminating zero, and any the writer padded with.
  while (!units.empty() && units.back() == 0) units.pop_back();
  return units;
}

std::uint8_t ChannelOfFloat(std::uint32_t bits) {
  const float value = std::bit_cast<float>(bits);
  // Out of range (and NaN, which fails both tests) is taken to the nearer end.
  if (!(value > 0.0f)) return 0;
  if (!(value < 1.0f)) return 255;
  return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

PaletteRead ReadAse(std::string_view bytes) {
  PaletteRead read;
  if (bytes.size() < 4 || bytes.substr(0, 4) != kAseMagic) {
    read.error = "文件头不是“ASEF”";
    return read;
  }
  ByteReader file(bytes.substr(4));
  const std::optional<std::uint16_t> major = file.U16();
  const std::optional<std::uint16_t> minor = major ? file.U16() : std::nullopt;
  const std::optional<std::uint32_t> count = minor ? file.U32() : std::nullopt;
  if (!count) {
    read.error = "文件头不完整";
    return read;
  }
  if (*major != 1) {
    read.error = "版本" + std::to_string(*major) + "不受支持";
    return read;
  }
  // Colours before any group start, or between groups, are kept in a group of their own.
  std::optional<std::size_t> loose;
  bool inGroup = false;
  std::size_t colors = 0;
  const auto fail = [&](std::string why) {
    read.groups.clear();
    read.error = std::move(why);
    return read;
  };
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::string where = "第" + std::to_string(i + 1) + "块";
    const std::optional<std::uint16_t> type = file.U16();
    const std::optional<std::uint32_t> length = type ? file.U32() : std::nullopt;
    if (!length) return fail(where + "不完整，文件被截断");
    const std::optional<std::string_view> data = file.Bytes(*length);
    if (!data) return fail(where + "的长度超出文件末尾");
    ByteReader block(*data);
    switch (*type) {
      case kAseGroupStart: {
        if (inGroup) return fail(where + "在未结束的颜色组中开始新组");
        const std::optional<std::u16string> name = TakeAseName(block);
        if (!name) return fail(where + "的名称超出块的末尾");
        if (read.groups.size() == kMaxPaletteGroups) {
          return fail(TooMany("颜色分组", kMaxPaletteGroups));
        }
        bool lost = false;
        read.groups.push_back({gbk::FromUtf16(*name, &lost), {}});
        read.replacedNames += lost ? 1 : 0;
        inGroup = true;
        break;
      }
      case kAseGroupEnd:
        if (!inGroup) return fail(where + "结束了一个没有开始的颜色组");
        inGroup = false;
        break;
      case kAseColorEntry: {
        if (!TakeAseName(block)) return fail(where + "的名称超出块的末尾");
        const std::optional<std::string_view> model = block.Bytes(4);
        if (!model) return fail(where + "的颜色不完整");
        const bool rgb = *model == kAseRgb, gray = *model == kAseGray;
        const std::size_t values = rgb ? 3 : gray ? 1 : 0;
        std::uint8_t channels[3] = {};
        for (std::size_t v = 0; v < values; ++v) {
          const std::optional<std::uint32_t> bits = block.U32();
          if (!bits) return fail(where + "的颜色不完整");
          channels[v] = ChannelOfFloat(*bits);
        }
        if (values == 0) {
          ++read.skippedColors;
          break;
        }
        if (gray) channels[1] = channels[2] = channels[0];
        if (++colors > kMaxPaletteColors) return fail(TooMany("颜色", kMaxPaletteColors));
        if (!inGroup && !loose) {
          if (read.groups.size() == kMaxPaletteGroups) {
            return fail(TooMany("颜色分组", kMaxPaletteGroups));
          }
          loose = read.groups.size();
          read.groups.push_back({});
        }
        read.groups[inGroup ? read.groups.size() - 1 : *loose].colors.push_back(
            MakeColorValue(channels[0], channels[1], channels[2]));
        break;
      }
      default: break;  // a block of a kind this program has no use for
    }
  }
  return read;
}

// ---- CSS custom properties ----

// The group name as the part of a custom property's name: letters, digits, '-', '_' and every
// non-ASCII character stand as they are; any other ASCII character is escaped.
std::string CssName(std::string_view gbk) {
  std::string name;
  for (std::size_t pos = 0, length = 0; pos < gbk.size(); pos += length) {
    const char32_t c = gbk::DecodeAt(gbk, pos, &length);
    const bool plain = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) name += '\\';
    gbk::AppendUtf8(c, name);
  }
  return name;
}

std::string WriteCss(const std::vector<PaletteGroup>& groups) {
  std::string text = ":root {\n";
  for (const PaletteGroup& group : groups) {
    const std::string name = CssName(group.name);
    for (std::size_t i = 0; i < group.colors.size(); ++i) {
      text +=
          "  --" + name + "-" + std::to_string(i + 1) + ": " + HexColor(group.colors[i]) + ";\n";
    }
  }
  return text + "}\n";
}

// ---- JSON ----
// [{"name": "...", "colors": ["#RRGGBB", ...]}, ...]; other keys and values are passed over.

void PutJsonString(std::string& out, std::string_view gbk) {
  out += '"';
  for (const char c : gbk::ToUtf8(gbk)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string WriteJson(const std::vector<PaletteGroup>& groups) {
  std::string text = "[";
  for (std::size_t g = 0; g < groups.size(); ++g) {
    text += g == 0 ? "\n  {\"name\": " : ",\n  {\"name\": ";
    PutJsonString(text, groups[g].name);
    text += ", \"colors\": [";
    for (std::size_t i = 0; i < groups[g].colors.size(); ++i) {
      if (i > 0) text += ", ";
      text += '"' + HexColor(groups[g].colors[i]) + '"';
    }
    text += "]}";
  }
  return text + (groups.empty() ? "]\n" : "\n]\n");
}

// A reader of the JSON grammar that keeps only what a palette needs. Nesting deeper than a
// palette's is refused, so a hostile file cannot run the reader out of stack.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  PaletteRead Read() {
    PaletteRead read;
    SkipSpace();
    if (!Take('[')) return Fail("第一个字符不是“[”");
    SkipSpace();
    if (!Take(']')) {
      do {
        SkipSpace();
        if (read.groups.size() == kMaxPaletteGroups) {
          return Fail(TooMany("颜色分组", kMaxPaletteGroups));
        }
        read.groups.emplace_back();
        if (!ReadGroup(read.groups.back(), read.replacedNames)) return Fail(error_);
        SkipSpace();
      } while (Take(','));
      if (!Take(']')) return Fail(Where() + "缺少“]”");
    }
    SkipSpace();
    if (pos_ != text_.size()) return Fail(Where() + "在列表之后还有内容");
    read.groups.shrink_to_fit();
    return read;
  }

 private:
  static constexpr int kMaxDepth = 64;

  PaletteRead Fail(std::string why) {
    PaletteRead read;
    read.error = std::move(why);
    return read;
  }

  std::string Where() const { return "第" + std::to_string(pos_ + 1) + "个字节"; }

  bool Error(std::string why) {
    if (error_.empty()) error_ = Where() + why;
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  bool ReadGroup(PaletteGroup& group, std::size_t& replacedNames) {
    if (!Take('{')) return Error("应是一个颜色分组“{”");
    SkipSpace();
    if (Take('}')) return true;
    do {
      SkipSpace();
      std::string key;
      if (!ReadString(key, nullptr)) return false;
      SkipSpace();
      if (!Take(':')) return Error("缺少“:”");
      SkipSpace();
      if (key == "name") {
        bool lost = false;
        std::string name;
        if (!ReadString(name, &lost)) return false;
        group.name = std::move(name);
        replacedNames += lost ? 1 : 0;
      } else if (key == "colors") {
        if (!ReadColors(group.colors)) return false;
      } else if (!SkipValue(1)) {
        return false;
      }
      SkipSpace();
    } while (Take(','));
    return Take('}') || Error("缺少“}”");
  }

  bool ReadColors(std::vector<ColorValue>& colors) {
    colors.clear();
    if (!Take('[')) return Error("“colors”应是一个列表");
    SkipSpace();
    if (Take(']')) return true;
    do {
      SkipSpace();
      const std::size_t start = pos_;
      std::string text;
      if (!ReadString(text, nullptr)) return false;
      RgbColor color;
      if (!ParseWebColor(text, color)) {
        pos_ = start;
        return Error("的颜色不是“#RRGGBB”");
      }
      if (++colors_ > kMaxPaletteColors) {
        pos_ = start;
        return Error("处" + TooMany("颜色", kMaxPaletteColors));
      }
      colors.push_back(color.Value());
      SkipSpace();
    } while (Take(','));
    return Take(']') || Error("缺少“]”");
  }

  // A string, turned into GBK; `lost` (when given) tells whether a character became '?'.
  bool ReadString(std::string& out, bool* lost) {
    if (!Take('"')) return Error("应是一个字符串");
    std::string utf8;
    while (true) {
      if (pos_ >= text_.size()) return Error("字符串没有结束");
      const char c = text_[pos_++];
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20) return Error("字符串中有控制字符");
      if (c != '\\') {
        utf8 += c;
        continue;
      }
      if (pos_ >= text_.size()) return Error("字符串没有结束");
      const char escape = text_[pos_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/': utf8 += escape; break;
        case 'b': utf8 += '\b'; break;
        case 'f': utf8 += '\f'; break;
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        case 't': utf8 += '\t'; break;
        case 'u': {
          std::optional<char32_t> unit = HexUnit();
          if (!unit) return Error("的“\\u”后不是四个十六进制数字");
          char32_t code_point = *unit;
          if (code_point >= 0xD800 && code_point <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            const std::optional<char32_t> low = HexUnit();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              code_point = 0x10000 + ((code_point - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              pos_ = back;
            }
          }
          // A lone surrogate is no character: it comes in as one GBK cannot hold.
          if (code_point >= 0xD800 && code_point <= 0xDFFF) code_point = 0xFFFD;
          gbk::AppendUtf8(code_point, utf8);
          break;
        }
        default:
          pos_ -= 2;  // at the backslash
          return Error("有不认识的转义“\\”");
      }
    }
    bool replaced = false;
    std::optional<std::string> gbk = gbk::FromUtf8(utf8, &replaced);
    if (!gbk) return Error("之前的字符串不是UTF-8文本");
    out = std::move(*gbk);
    if (lost) *lost = replaced;
    return true;
  }

  std::optional<char32_t> HexUnit() {
    if (text_.size() - pos_ < 4) return std::nullopt;
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigitValue(text_[pos_ + static_cast<std::size_t>(i)]);
      if (digit < 0) return std::nullopt;
      unit = unit << 4 | static_cast<char32_t>(digit);
    }
    pos_ += 4;
    return unit;
  }

  bool SkipValue(int depth) {
    if (depth > kMaxDepth) return Error("嵌套太深");
    if (pos_ >= text_.size()) return Error("缺少值");
    const char c = text_[pos_];
    if (c == '"') {
      std::string ignored;
      return ReadString(ignored, nullptr);
    }
    if (c == '[' || c == '{') {
      const char close = c == '[' ? ']' : '}';
      ++pos_;
      SkipSpace();
      if (Take(close)) return true;
      do {
        SkipSpace();
        if (c == '{') {
          std::string ignored;
          if (!ReadString(ignored, nullptr)) return false;
          SkipSpace();
          if (!Take(':')) return Error("缺少“:”");
          SkipSpace();
        }
        if (!SkipValue(depth + 1)) return false;
        SkipSpace();
      } while (Take(','));
      return Take(close) || Error(close == ']' ? "缺少“]”" : "缺少“}”");
    }
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        return true;
      }
    }
    return SkipNumber() || Error("不是一个值");
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool SkipNumber() {
    const std::size_t start = pos_;
    const auto digits = [&] {
      const std::size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      return pos_ > from;
    };
    Take('-');
    if (!Take('0') && !digits()) return (pos_ = start, false);
    if (Take('.') && !digits()) return (pos_ = start, false);
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!digits()) return (pos_ = start, false);
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t colors_ = 0;
  std::string error_;
};

PaletteRead ReadJson(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  return JsonReader(bytes).Read();
}

}  // namespace

std::string_view PaletteExtension(PaletteFormat format) {
  switch (format) {
    case PaletteFormat::kGimp: return "gpl";
    case PaletteFormat::kAse: return "ase";
    case PaletteFormat::kCss: return "css";
    case PaletteFormat::kJson: return "json";
  }
  return {};
}

bool CanImportPalette(PaletteFormat format) { return format != PaletteFormat::kCss; }

std::string WritePalette(PaletteFormat format, const std::vector<PaletteGroup>& groups,
                         std::string_view title) {
  switch (format) {
    case PaletteFormat::kGimp: return WriteGimp(groups, title);
    case PaletteFormat::kAse: return WriteAse(groups);
    case PaletteFormat::kCss: return WriteCss(groups);
    case PaletteFormat::kJson: return WriteJson(groups);
  }
  return {};
}

PaletteRead ReadPalette(PaletteFormat format, std::string_view bytes) {
  switch (format) {
    case PaletteFormat::kGimp: return ReadGimp(bytes);
    case PaletteFormat::kAse: return ReadAse(bytes);
    case PaletteFormat::kJson: return ReadJson(bytes);
    case PaletteFormat::kCss: break;
  }
  PaletteRead refused;
  refused.error = "不能导入CSS文件";
  return refused;
}

std::optional<PaletteFormat> SniffPaletteFormat(std::string_view bytes) {
  if (bytes.starts_with(kAseMagic)) return PaletteFormat::kAse;
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  if (bytes.starts_with(kGimpMagic)) return PaletteFormat::kGimp;
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && bytes[first] == '[') return PaletteFormat::kJson;
  return std::nullopt;
}

}  // namespace tintara
