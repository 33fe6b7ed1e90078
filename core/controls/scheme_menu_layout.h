#pragma once
// The program's drawn menus: where an item's icon, text and selection go and in which colours.
// Popup items have an icon column on the left; menu-bar items are their text with a margin.

#include <cstddef>

#include "core/color/color_value.h"
#include "core/controls/pixel_geometry.h"

namespace tintara::scheme_menu {

inline constexpr ColorValue kTextBackground = MakeColorValue(255, 255, 252);
inline constexpr ColorValue kIconColumnBackground = MakeColorValue(226, 231, 242);
inline constexpr ColorValue kSelectionFrame = MakeColorValue(130, 165, 204);
inline constexpr ColorValue kSeparatorLine = MakeColorValue(197, 197, 197);
inline constexpr ColorValue kGreyedText = MakeColorValue(141, 141, 141);

inline constexpr int kIconSize = 16;
// A menu bar keeps at most this many item records; items beyond them stay as the system draws.
inline constexpr std::size_t kMaxItemRecords = 90;

enum class ItemKind { kPopupItem, kSeparator, kBarItem };

// Half of each channel of the two colours of the interface scheme.
ColorValue HighlightColor(ColorValue first, ColorValue second);

struct ItemSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ItemSize&, const ItemSize&) = default;
};

// The size to answer the platform's measuring, for a caption of this size in the menu font and
// the width of its shortcut (the text after a tab, drawn right-aligned; 0 for none).
ItemSize MeasureItem(ItemKind kind, int text_width, int text_height, int shortcut_width = 0);

struct ItemParts {
  PixelRect iconColumn;  // empty for a bar item
  PixelPoint icon;       // top-left of the 16 x 16 icon
  PixelRect text;
  PixelRect highlight;  // filled when selected, one pixel inside the item
  PixelRect separator;  // the line of a separator
  friend bool operator==(const ItemParts&, const ItemParts&) = default;
};

// The parts of an item drawn in `item`. A selected item with an icon of its own for the
// selected state draws it one pixel up and left, as if lifted.
ItemParts LayoutItem(ItemKind kind, const PixelRect& item, bool selected, bool has_selected_icon);

}  // namespace tintara::scheme_menu
