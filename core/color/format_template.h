#pragma once
// Colour format templates: text with %-tokens for the components of a colour ("%R", "%HR",
// "%S", "%a", ...), the keyword JustDigital (any letter case) for the packed value in decimal,
// and lists of templates joined by '@' with "@@" for a literal '@'. Rendering is the only way a
// colour becomes text.

#include <string>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

inline constexpr std::string_view kWebColorTemplate = "#%HR%HG%HB";
inline constexpr std::string_view kJustDigitalKeyword = "JustDigital";
inline constexpr std::string_view kDefaultColorFormats =
    "#%HR%HG%HB@0x00%HR%HG%HB@%R,%G,%B@%L,%a,%b@&H00%HR%HG%HB@$00%HR%HG%HB@Color(%R,%G,%B)@"
    "JustDigital";

// True for JustDigital in any letter case (and nothing else: " JustDigital" is a template).
bool IsJustDigital(std::string_view format);

// The tokens are substituted one after another, each everywhere in the text as it has grown so
// far, so text a token produced can complete a later token: with S 50 % and V 70 %, "%SV"
// renders as "5070%". "%%" is a literal '%' that never joins a token. An empty template gives
// the web form "#RRGGBB".
std::string RenderColor(ColorValue value, std::string_view format);

// Reads the template that starts at `position` and moves `position` past its closing '@'.
// Start at 0 and call until it returns false. A negative position counts as 0.
bool NextFormat(std::string_view list, int& position, std::string& format);

// All templates of the list, in order.
std::vector<std::string> SplitFormatList(std::string_view list);

// Doubles every '@', for storing one template in a list.
std::string EscapeAt(std::string_view text);
// Turns each "@@" back into '@'. A lone '@' is kept as it is: such text was never escaped, and
// dropping it would lose what the user typed.
std::string UnescapeAt(std::string_view text);

}  // namespace tintara
