#include "core/text/gbk_unicode.h"

#include <array>
#include <cstdint>

#include "core/text/gbk.h"
#include "core/text/gbk_unicode_table.h"

namespace tintara::gbk {
namespace {

// The two single bytes above ASCII that code page 936 defines.
constexpr unsigned char kEuroByte = 0x80;
constexpr char16_t kEuroSign = u'\u20AC';
constexpr unsigned char kLastByte = 0xFF;
constexpr char16_t kLastByteCharacter = u'\uF8F5';  // Private Use Area
constexpr unsigned kAsciiEnd = 0x80;

// Unicode to GBK for the Basic Multilingual Plane, built from the table at compile time: the
// double-byte code as lead << 8 | trail, 0 where code page 936 has none.
using EncodeTable = std::array<std::uint16_t, 0x10000>;

constexpr EncodeTable MakeEncodeTable() {
  EncodeTable table{};
  for (std::size_t lead = 0; lead < detail::kLeadCount; ++lead) {
    for (std::size_t trail = 0; trail < detail::kTrailCount; ++trail) {
      const char16_t unit = detail::kDoubleByteTable[lead][trail];
      // The first code of a character is its own; none has two, but a later one never wins.
      if (unit != 0 && table[unit] == 0) {
        table[unit] =
            static_cast<std::uint16_t>((lead + kFirstLeadByte) << 8 | (trail + kFirstTrailByte));
      }
    }
  }
  return table;
}

constexpr EncodeTable kEncoding = MakeEncodeTable();

}  // namespace

bool AppendGbk(char32_t code_point, std::string& out) {
  if (code_point < kAsciiEnd) {
    out += static_cast<char>(code_point);
    return true;
  }
  if (code_point == kEuroSign || code_point == kLastByteCharacter) {
    out += static_cast<char>(code_point == kEuroSign ? kEuroByte : kLastByte);
    return true;
  }
  const std::uint16_t code = code_point < 0x10000 ? kEncoding[code_point] : 0;
  if (code == 0) {
    out += kReplacement;
    return false;
  }
  out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
  return true;
}

char32_t DecodeAt(std::string_view text, std::size_t pos, std::size_t* length) {
  *length = CharLength(text, pos);
  const auto first = static_cast<unsigned char>(text[pos]);
  if (*length == 1) {
    if (first < kAsciiEnd) return first;
    if (first == kEuroByte) return kEuroSign;
    return first == kLastByte ? kLastByteCharacter : static_cast<char32_t>(kReplacement);
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  const char16_t unit = detail::kDoubleByteTable[first - kFirstLeadByte][second - kFirstTrailByte];
  return unit != 0 ? unit : static_cast<char32_t>(kReplacement);
}

std::string ToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t pos = 0, length = 0; pos < gbk.size(); pos += length) {
    AppendUtf8(DecodeAt(gbk, pos, &length), out);
  }
  return out;
}

std::u16string ToUtf16(std::string_view gbk) {
  std::u16string out;
  out.reserve(gbk.size());
  // Code page 936 maps into the Basic Multilingual Plane only: one unit per character.
  for (std::size_t pos = 0, length = 0; pos < gbk.size(); pos += length) {
    out += static_cast<char16_t>(DecodeAt(gbk, pos, &length));
  }
  return out;
}

void AppendUtf8(char32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | code_point >> 6);
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | code_point >> 12);
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code_point >> 18);
    out += static_cast<char>(0x80 | (code_point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::optional<std::string> FromUtf8(std::string_view utf8, bool* replaced) {
  std::string out;
  out.reserve(utf8.size());
  bool lost = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto first = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t code_point = 0;
    char32_t least = 0;  // the smallest code point of that length: anything below is overlong
    if (first < 0x80) {
      length = 1;
      code_point = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
      length = 2;
      code_point = first & 0x1F;
      least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
      length = 3;
      code_point = first & 0x0F;
      least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
      length = 4;
      code_point = first & 0x07;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (utf8.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(utf8[pos + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code_point = code_point << 6 | (next & 0x3F);
    }
    if (code_point < least || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
      return std::nullopt;
    }
    lost = !AppendGbk(code_point, out) || lost;
    pos += length;
  }
  if (replaced) *replaced = lost;
  return out;
}

std::string FromUtf16(std::u16string_view utf16, bool* replaced) {
  std::string out;
  out.reserve(utf16.size() * 2);
  bool lost = false;
  for (std::size_t pos = 0; pos < utf16.size(); ++pos) {
    char32_t code_point = utf16[pos];
    const bool high = code_point >= 0xD800 && code_point <= 0xDBFF;
    const bool low = code_point >= 0xDC00 && code_point <= 0xDFFF;
    if (high && pos + 1 < utf16.size() && utf16[pos + 1] >= 0xDC00 && utf16[pos + 1] <= 0xDFFF) {
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (utf16[pos + 1] - 0xDC00);
      ++pos;
    } else if (high || low) {
      out += kReplacement;
      lost = true;
      continue;
    }
    lost = !AppendGbk(code_point, out) || lost;
  }
  if (replaced) *replaced = lost;
  return out;
}

}  // namespace tintara::gbk
