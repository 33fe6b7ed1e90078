#pragma once
// Conversion between GBK (code page 936) and Unicode without the platform, for files that come
// in UTF-16: Windows' own table for the code page, character by character.

#include <cstddef>
#include <optional>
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

// A GBK text in the encodings other programs' files use. Every GBK character has a Unicode
// one, so nothing is lost; bytes the code page does not define come out as kReplacement.
std::string ToUtf8(std::string_view gbk);
std::u16string ToUtf16(std::string_view gbk);

// The GBK form of a UTF-8 text; nullopt when the bytes are not UTF-8 (a cut-off or overlong
// sequence, a surrogate, a code point above U+10FFFF). *replaced becomes true when a character
// GBK cannot hold was turned into kReplacement.
std::optional<std::string> FromUtf8(std::string_view utf8, bool* replaced);
// The GBK form of UTF-16 code units; an unpaired surrogate counts as a character GBK cannot
// hold.
std::string FromUtf16(std::u16string_view utf16, bool* replaced);

// Appends the UTF-8 form of a code point (below U+110000, not a surrogate).
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace tintara::gbk
