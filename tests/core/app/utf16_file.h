#pragma once
// Settings files as Notepad writes them when told "Unicode": UTF-16 with a byte-order mark.

#include <string>
#include <string_view>

namespace tintara::testing {

inline std::string Utf16File(std::u16string_view text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

}  // namespace tintara::testing
