#pragma once
// Reading a colour back from text. Only two templates can be read: the web form "#%HR%HG%HB"
// and JustDigital; every other one is refused. Every false return is an input error the
// caller reports (with a beep when BeepWhenError is on); the error text, when asked for, is the
// message to show, and is emptied on success.

#include <string>
#include <string_view>

#include "core/color/rgb_color.h"

namespace tintara {

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

// Exactly '#' and six hexadecimal digits of either case.
bool ParseWebColor(std::string_view text, RgbColor& out, std::string* error = nullptr);

bool ParseColorText(std::string_view text, std::string_view format, RgbColor& out,
                    std::string* error = nullptr);

}  // namespace tintara
