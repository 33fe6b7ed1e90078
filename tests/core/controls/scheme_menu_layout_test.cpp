// Where the drawn menus put an item's icon, text, selection and separator line.

#include <gtest/gtest.h>

#include "core/controls/scheme_menu_layout.h"

namespace tintara::scheme_menu {
namespace {

TEST(SchemeMenuLayoutTest, HighlightIsTheSchemeColoursHalfAndHalf) {
  struct Case {
    ColorValue first, second, expected;
  };
  const Case cases[] = {
      {MakeColorValue(0, 0, 0), MakeColorValue(255, 255, 255), MakeColorValue(127, 127, 127)},
      {MakeColorValue(222, 0, 0), MakeColorValue(251, 255, 243), MakeColorValue(236, 127, 121)},
      {MakeColorValue(10, 20, 30), MakeColorValue(10, 20, 30), MakeColorValue(10, 20, 30)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HighlightColor(c.first, c.second), c.expected) << std::hex << c.first;
    EXPECT_EQ(HighlightColor(c.second, c.first), c.expected) << std::hex << c.first;
  }
}

TEST(SchemeMenuLayoutTest, MeasureLeavesRoomForIconTextAndArrow) {
  const ItemSize popup = MeasureItem(ItemKind::kPopupItem, 100, 12);
  const ItemSize bar = MeasureItem(ItemKind::kBarItem, 100, 12);
  const ItemSize separator = MeasureItem(ItemKind::kSeparator, 100, 12);
  EXPECT_GT(popup.width, 100 + kIconSize);
  EXPECT_GE(popup.height, kIconSize + 2);  // the icon and the selection frame around it
  EXPECT_GE(MeasureItem(ItemKind::kPopupItem, 100, 30).height, 30);
  EXPECT_GT(bar.width, 100);
  EXPECT_LT(bar.width, popup.width);  // no icon column in the bar
  EXPECT_LT(separator.height, popup.height);
}

TEST(SchemeMenuLayoutTest, AShortcutGetsAColumnOfItsOwnBesideTheCaption) {
  const ItemSize plain = MeasureItem(ItemKind::kPopupItem, 100, 12);
  const ItemSize with_key = MeasureItem(ItemKind::kPopupItem, 100, 12, 40);
  // Room for the key and a clear gap before it, so the keys of a menu line up apart from the
  // widest caption.
  EXPECT_GE(with_key.width, plain.width + 40 + 12);
  EXPECT_EQ(with_key.height, plain.height);
  EXPECT_EQ(MeasureItem(ItemKind::kPopupItem, 100, 12, 0), plain);
}

TEST(SchemeMenuLayoutTest, PartsStayInsideTheItem) {
  const PixelRect item{0, 20, 150, 42};
  for (const ItemKind kind : {ItemKind::kPopupItem, ItemKind::kBarItem, ItemKind::kSeparator}) {
    const ItemParts parts = LayoutItem(kind, item, true, true);
    EXPECT_EQ(parts.highlight, (PixelRect{1, 21, 149, 41}));
    EXPECT_GE(parts.text.left, item.left);
    EXPECT_LE(parts.text.right, item.right);
  }
  const ItemParts popup = LayoutItem(ItemKind::kPopupItem, item, false, true);
  EXPECT_EQ(popup.iconColumn.left, 0);
  EXPECT_GE(popup.text.left, popup.iconColumn.right);
  EXPECT_GE(popup.icon.x, 0);
  EXPECT_LE(popup.icon.x + kIconSize, popup.iconColumn.right);
  EXPECT_EQ(popup.icon.y, 20 + (22 - kIconSize) / 2);
  const ItemParts line = LayoutItem(ItemKind::kSeparator, item, false, false);
  EXPECT_EQ(line.separator.Height(), 1);
  EXPECT_EQ(line.separator.top, 31);
}

TEST(SchemeMenuLayoutTest, SelectedIconLiftsOnlyWhenItHasASelectedForm) {
  const PixelRect item{0, 0, 150, 22};
  const PixelPoint rest = LayoutItem(ItemKind::kPopupItem, item, false, true).icon;
  const PixelPoint lifted = LayoutItem(ItemKind::kPopupItem, item, true, true).icon;
  const PixelPoint plain = LayoutItem(ItemKind::kPopupItem, item, true, false).icon;
  EXPECT_EQ(lifted, (PixelPoint{rest.x - 1, rest.y - 1}));
  EXPECT_EQ(plain, rest);
}

}  // namespace
}  // namespace tintara::scheme_menu
