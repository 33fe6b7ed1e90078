#pragma once
// Settings files as Notepad writes them when told "Unicode": UTF-16 with a byte-order mark. For
// the native tests (char16_t) and the Windows ones (wchar_t) alike.

#include <string>
#include <string_view>

namespace tintara::testing {

template <typename Unit>
std::string Utf16File(std::basic_string_view<Unit> text, bool big_endian) {
  static_assert(sizeof(Unit) == 2);
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const Unit unit : text) {
    const auto high = static_cast<char>(static_cast<unsigned>(unit) >> 8);
    const auto low = static_cast<char>(static_cast<unsigned>(unit) & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

inline std::string Utf16File(std::u16string_view text, bool big_endian) {
  return Utf16File<char16_t>(text, big_endian);
}

}  // namespace tintara::testing
