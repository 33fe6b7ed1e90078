#pragma once
// Conversion between GBK (code page 936) and Unicode without the platform, for files that come
// in UTF-16: Windows' own table for the code page, character by character.

#include <cstddef>
#include <string>
#include <string_view>

namespace tintara::gbk {

// What a character code page 936 cannot hold becomes, as the platform's conversion makes it.
inline constexpr char kReplacement = '?';

// Appends the GBK form of `code_point`; false, with kReplacement appended, when code page 936
// has no character for it.
bool AppendGbk(char32_t code_point, std::string& out);

// The Unicode character that starts at `pos` (a GBK text, `pos` inside it) and in *length the
// number of bytes it takes (CharLength's). A byte or a pair the code page does not define
// reads as kReplacement.
char32_t DecodeAt(std::string_view text, std::size_t pos, std::size_t* length);

}  // namespace tintara::gbk
