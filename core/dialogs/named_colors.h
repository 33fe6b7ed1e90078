#pragma once
// The common colours dialog's vocabulary: the 140 named web colours with their Chinese names,
// in the alphabetical order of their English keywords. Six names and two values occur twice;
// they are kept as they are, so each entry stays where users know it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

struct NamedColor {
  std::string_view name;  // GBK
  std::string_view web;   // "#RRGGBB"
};

std::span<const NamedColor> NamedColors();

// The entry's colour, read with the web-colour reader.
ColorValue NamedColorValue(const NamedColor& entry);

// The filter text with white space trimmed at both ends.
std::string TrimFilter(std::string_view filter);
// The positions in the table of the entries whose name contains the trimmed filter, in table
// order; an empty filter keeps every entry. The search steps over GBK characters whole, so a
// filter never matches the second half of one character and the first half of the next.
std::vector<std::size_t> FilterNamedColors(std::string_view filter);

// The drop-down's text of an entry: name + " - " + the colour in `format`.
std::string NamedColorEntryText(const NamedColor& entry, std::string_view format);

}  // namespace tintara
