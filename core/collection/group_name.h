#pragma once
// Text rules a group name shares with the collection file: how the file splits words and how a
// header word "[name]" is told apart. Names are GBK, so every scan for an ASCII delimiter steps
// over double-byte characters, whose trail byte may equal '[' or ']'.

#include <optional>
#include <string_view>

namespace tintara {

// The bytes the collection file's reader splits words at (the C locale's white space).
constexpr bool IsWordSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline constexpr std::string_view kWordSpaces = " \t\n\v\f\r";

// Whether one of the ASCII characters occurs in the text as a character of its own.
bool ContainsAsciiChar(std::string_view text, std::string_view chars);

// The name inside a header word: it starts with '[' and its last character is ']'. nullopt
// for any other word.
std::optional<std::string_view> GroupHeaderName(std::string_view word);

}  // namespace tintara
