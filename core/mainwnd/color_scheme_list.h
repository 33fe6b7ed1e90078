#pragma once
// The interface colour schemes: a name and two colours each, kept in OptionColorStyleSetting as
// "name:colour1:colour2" entries joined by '|', colours in decimal. The list in memory always
// starts with "无"; ColorStyleSetting is an index into it.

#include <string>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

struct ColorScheme {
  std::string name;
  ColorValue first = 0;
  ColorValue second = 0;

  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

inline constexpr std::string_view kPlainSchemeName = "无";
inline constexpr ColorValue kPlainSchemeColor = 15459040;  // RGB(224, 227, 235)

// "无" followed by the stored entries in order. A piece without two ':' at different places,
// or with a colour that does not read as a decimal colour value, is skipped.
std::vector<ColorScheme> ParseColorSchemes(std::string_view stored);

// The stored form of the list: the entries after "无" joined by '|', each as name, ':', the two
// colours as unsigned decimal numbers separated by ':'. Empty when only "无" is there.
std::string FormatColorSchemes(const std::vector<ColorScheme>& schemes);

// The scheme numbered `index`. An index outside the list (a hand-edited file, or a list that
// lost entries) gives "无", the one scheme that is always there.
const ColorScheme& SchemeAt(const std::vector<ColorScheme>& schemes, int index);

}  // namespace tintara
