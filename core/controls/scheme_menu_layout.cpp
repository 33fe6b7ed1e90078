#include "core/controls/scheme_menu_layout.h"

#include <algorithm>

namespace tintara::scheme_menu {
namespace {

constexpr int kIconColumnWidth = kIconSize + 8;
constexpr int kTextGap = 6;       // between the icon column and the text
constexpr int kRightMargin = 18;  // room for the system's sub-menu arrow
constexpr int kVerticalPadding = 6;
constexpr int kSeparatorHeight = 5;
constexpr int kBarMargin = 6;     // left and right of a menu-bar caption
constexpr int kShortcutGap = 24;  // at least, between a caption and its shortcut

constexpr ColorValue Half(ColorValue a, ColorValue b) {
  return MakeColorValue(static_cast<std::uint8_t>((RedOf(a) + RedOf(b)) / 2),
                        static_cast<std::uint8_t>((GreenOf(a) + GreenOf(b)) / 2),
                        static_cast<std::uint8_t>((BlueOf(a) + BlueOf(b)) / 2));
}

}  // namespace

ColorValue HighlightColor(ColorValue first, ColorValue second) { return Half(first, second); }

ItemSize MeasureItem(ItemKind kind, int text_width, int text_height, int shortcut_width) {
  switch (kind) {
    case ItemKind::kSeparator: return {kIconColumnWidth, kSeparatorHeight};
    case ItemKind::kBarItem: return {text_width + 2 * kBarMargin, text_height + kVerticalPadding};
    case ItemKind::kPopupItem: break;
  }
  const int shortcut = shortcut_width > 0 ? kShortcutGap + shortcut_width : 0;
  return {kIconColumnWidth + kTextGap + text_width + shortcut + kRightMargin,
          std::max(text_height, kIconSize) + kVerticalPadding};
}

ItemParts LayoutItem(ItemKind kind, const PixelRect& item, bool selected, bool has_selected_icon) {
  ItemParts parts;
  parts.highlight = item.Inset(1);
  if (kind == ItemKind::kBarItem) {
    parts.text = {item.left + kBarMargin, item.top, item.right - kBarMargin, item.bottom};
    return parts;
  }
  parts.iconColumn = {item.left, item.top, item.left + kIconColumnWidth, item.bottom};
  if (kind == ItemKind::kSeparator) {
    const int middle = (item.top + item.bottom) / 2;
    parts.separator = {parts.iconColumn.right + kTextGap, middle, item.right, middle + 1};
    return parts;
  }
  const int lift = selected && has_selected_icon ? 1 : 0;
  parts.icon = {item.left + (kIconColumnWidth - kIconSize) / 2 - lift,
                item.top + (item.Height() - kIconSize) / 2 - lift};
  parts.text = {parts.iconColumn.right + kTextGap, item.top, item.right - kRightMargin,
                item.bottom};
  return parts;
}

}  // namespace tintara::scheme_menu
