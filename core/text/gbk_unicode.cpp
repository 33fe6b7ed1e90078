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
        table[unit] = static_cast<std::uint16_t>((lead + kFirstLeadByte) << 8 |
                                                 (trail + kFirstTrailByte));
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

}  // namespace tintara::gbk
