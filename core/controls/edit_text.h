#pragma once
// How the component edits read their text: the way the platform's C library does (atoi, atof),
// because users type into them what they would type into any numeric field of the platform.

#include <string>
#include <string_view>

namespace tintara {

inline constexpr char kBackspaceChar = '\b';

// White space, an optional sign, then the digits up to the first other character; no digits
// give 0. A value beyond the int range gives the nearest bound.
int TextToInteger(std::string_view text);

// White space, an optional sign, then the longest decimal number (no exponent); none, or a
// number beyond the double range, gives 0.
double TextToDecimal(std::string_view text);

// "%d".
std::string FormatInteger(int value);

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace tintara
