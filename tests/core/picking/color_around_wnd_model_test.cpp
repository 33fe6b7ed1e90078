#include "core/picking/color_around_wnd_model.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tintara {
namespace {

// A block covering `rect` whose every pixel's colour names its position: 0x00YYYXXX over the
// rectangle's own origin, so an expected list can be written as points.
PixelBlock PositionBlock(const ScreenRect& rect) {
  std::vector<ColorValue> pixels;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      pixels.push_back(static_cast<ColorValue>(((y - rect.top) << 12) | (x - rect.left)));
    }
  }
  return PixelBlock(rect, std::move(pixels));
}

ColorValue At(const ScreenRect& rect, int x, int y) {
  return static_cast<ColorValue>(((y - rect.top) << 12) | (x - rect.left));
}

TEST(SurroundingColorsTest, PatternsSampleTheirPointsInOrderAndStopAtTheScreenEdge) {
  const ScreenRect primary{0, 0, 100, 80};
  const ScreenRect left_monitor{-1920, -200, 0, 880};
  struct Case {
    int setting;
    ScreenPoint pointer;
    ScreenRect screen;
    std::vector<ScreenPoint> expected;
  };
  const Case cases[] = {
      {1,
       {10, 10},
       primary,
       {{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 11}, {11, 9}, {11, 10}, {11, 11}}},
      {1, {0, 0}, primary, {{0, 1}, {1, 0}, {1, 1}}},
      {1, {99, 40}, primary, {{98, 39}, {98, 40}, {98, 41}, {99, 39}, {99, 41}}},
      {1, {99, 79}, primary, {{98, 78}, {98, 79}, {99, 78}}},
      {2, {2, 5}, primary, {{1, 5}, {0, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {2, {97, 5}, primary, {{96, 5}, {95, 5}, {94, 5}, {93, 5}, {98, 5}, {99, 5}}},
      {3, {5, 1}, primary, {{5, 0}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}},
      {3, {5, 78}, primary, {{5, 77}, {5, 76}, {5, 75}, {5, 74}, {5, 79}}},
      // The same edges on a monitor left of and above the primary one.
      {1, {-1920, -200}, left_monitor, {{-1920, -199}, {-1919, -200}, {-1919, -199}}},
      {1, {-1, 10}, left_monitor, {{-2, 9}, {-2, 10}, {-2, 11}, {-1, 9}, {-1, 11}}},
      {2,
       {-1918, 0},
       left_monitor,
       {{-1919, 0}, {-1920, 0}, {-1917, 0}, {-1916, 0}, {-1915, 0}, {-1914, 0}}},
      {3, {-5, 878}, left_monitor, {{-5, 877}, {-5, 876}, {-5, 875}, {-5, 874}, {-5, 879}}},
      {0, {10, 10}, primary, {}},
      {7, {10, 10}, primary, {}},
  };
  for (const Case& c : cases) {
    const AroundPattern pattern = AroundPatternFromSetting(c.setting);
    const PixelBlock block = PositionBlock(BlockAround(c.pointer, AroundRadius(pattern), c.screen));
    std::vector<ColorValue> expected;
    for (const ScreenPoint p : c.expected) expected.push_back(At(block.Rect(), p.x, p.y));
    EXPECT_EQ(SampleAround(pattern, c.pointer, c.screen, block), expected)
        << "mode " << c.setting << " at " << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(SurroundingColorsTest, PointsTheCopiedBlockDoesNotHoldHaveNoColour) {
  const ScreenRect screen{0, 0, 100, 100};
  // Only the row above the pointer was copied.
  const PixelBlock row({9, 9, 12, 10}, {1, 2, 3});
  EXPECT_EQ(SampleAround(AroundPattern::kNeighbours, {10, 10}, screen, row),
            (std::vector<ColorValue>{1, 2, 3}));
  EXPECT_TRUE(SampleAround(AroundPattern::kNeighbours, {10, 10}, screen, PixelBlock{}).empty());
}

TEST(SurroundingColorsTest, LayoutFollowsTheCellCount) {
  struct Case {
    std::size_t count;
    int width;
    int height;
  };
  const Case cases[] = {{0, 27, 27},   {1, 32, 58},     {2, 32, 88},
                        {10, 32, 328}, {11, 62, 328},   {20, 62, 328},
                        {21, 92, 328}, {100, 302, 328}, {150, 302, 328}};
  for (const Case& c : cases) {
    const AroundLayout layout = LayOutAround(c.count);
    EXPECT_EQ(layout.width, c.width) << c.count;
    EXPECT_EQ(layout.height, c.height) << c.count;
    EXPECT_EQ(layout.cells.size(), std::min<std::size_t>(c.count, 100)) << c.count;
    // 2 pixels from the right of the client area (2 narrower than the window), 3 from its top.
    EXPECT_EQ(layout.closeButton, (ScreenRect{c.width - 22, 3, c.width - 4, 21})) << c.count;
    EXPECT_EQ(layout.clearButton, (ScreenRect{c.width - 44, 3, c.width - 26, 21})) << c.count;
  }
  const AroundLayout eleven = LayOutAround(11);
  EXPECT_EQ(eleven.cells[0], (ScreenRect{0, 26, 30, 56}));
  EXPECT_EQ(eleven.cells[9], (ScreenRect{0, 296, 30, 326}));
  EXPECT_EQ(eleven.cells[10], (ScreenRect{30, 26, 60, 56}));
}

TEST(SurroundingColorsTest, AddKeepsDistinctColoursOldestFirstAndAtMostAHundred) {
  SurroundingColors list;
  // A one-colour area seen again and again adds its colour once.
  for (int i = 0; i < 5; ++i) list.Add(std::vector<ColorValue>{7, 7, 7});
  EXPECT_EQ(list.Colors(), (std::vector<ColorValue>{7}));

  list.Add(std::vector<ColorValue>{8, 7, 9, 8});
  EXPECT_EQ(list.Colors(), (std::vector<ColorValue>{7, 8, 9}));

  // Short lists (checked one by one) and long ones (checked against a bit set) agree:
  // {1, 2, 3} then 2 .. length + 1 gives 1 .. length + 1, of which the newest hundred stay.
  struct Case {
    ColorValue length;
    ColorValue first;
  };
  for (const Case c : {Case{98, 1}, Case{5000, 4902}}) {
    SurroundingColors filled;
    filled.Add(std::vector<ColorValue>{1, 2, 3});
    std::vector<ColorValue> more(c.length);
    std::iota(more.begin(), more.end(), ColorValue{2});
    filled.Add(more);
    std::vector<ColorValue> expected(c.length + 2 - c.first);
    std::iota(expected.begin(), expected.end(), c.first);
    EXPECT_EQ(filled.Colors(), expected) << c.length;
  }

  // The 101st new colour drops the oldest.
  SurroundingColors hundred;
  std::vector<ColorValue> colours(100);
  std::iota(colours.begin(), colours.end(), ColorValue{0});
  hundred.Add(colours);
  EXPECT_EQ(hundred.Count(), 100u);
  hundred.Add(std::vector<ColorValue>{500});
  const std::vector<ColorValue> kept = hundred.Colors();
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.front(), 1u);
  EXPECT_EQ(kept.back(), 500u);
  EXPECT_EQ(hundred.LayOut().width, 302);
}

TEST(SurroundingColorsTest, CellsAnswerHoverAndFollowRemovalAndClear) {
  SurroundingColors list;
  list.Add(std::vector<ColorValue>{0x10, 0x20, 0x30});
  list.LayOut();
  EXPECT_EQ(list.Hover({5, 60}), 0x20u);  // second cell: rows 56..85
  std::vector<SurroundingColors::Cell> cells = list.Cells();
  EXPECT_FALSE(cells[0].hovered);
  EXPECT_TRUE(cells[1].hovered);
  EXPECT_EQ(list.Hover({5, 10}), std::nullopt);  // the title band
  cells = list.Cells();
  EXPECT_FALSE(cells[1].hovered);
  EXPECT_EQ(list.ColorAt({29, 115}), 0x30u);
  EXPECT_EQ(list.ColorAt({30, 115}), std::nullopt);

  EXPECT_TRUE(list.Remove(0x20));
  EXPECT_FALSE(list.Remove(0x20));
  EXPECT_EQ(list.Colors(), (std::vector<ColorValue>{0x10, 0x30}));
  EXPECT_EQ(list.LayOut().height, 88);
  EXPECT_EQ(list.ColorAt({5, 60}), 0x30u);
  list.Clear();
  EXPECT_TRUE(list.Cells().empty());
  EXPECT_EQ(list.LayOut().width, 27);
}

TEST(SurroundingColorsTest, TitlesShowThePositionOrTheColourWithAmpersandsDoubled) {
  EXPECT_EQ(PositionTitle({12, -340}), "X=12,Y=-340");
  EXPECT_EQ(HoverTitle(0x3366CC, ""), "#CC6633");
  EXPECT_EQ(AroundColorText(0x3366CC, "%R&%G"), "204&102");
  EXPECT_EQ(HoverTitle(0x3366CC, "%R&%G&&%B"), "204&&102&&&&51");
  // A GBK character around the '&' stays whole.
  EXPECT_EQ(HoverTitle(0x000001, "\xBA\xEC&%R"), "\xBA\xEC&&1");
}

TEST(SurroundingColorsTest, DockingAndKeepAwayChooseTheSideByTwoThirdsOfTheScreen) {
  const ScreenRect screen{0, 0, 1200, 900};
  const ScreenRect left_monitor{-1200, -900, 0, 0};
  struct DockCase {
    ScreenRect main;
    ScreenRect screen;
    ScreenPoint expected;
  };
  const DockCase docks[] = {
      {{100, 100, 500, 300}, screen, {501, 100}},
      {{500, 100, 800, 300}, screen, {801, 100}},  // right edge 800 == 2*1200/3: right
      {{500, 100, 801, 300}, screen, {500 - 62 - 1, 100}},
      {{100, 600, 500, 800}, screen, {501, 600}},  // top 600 == 2*900/3: level
      {{100, 601, 500, 800}, screen, {501, 601 - 328}},
      {{-1100, -800, -900, -700}, left_monitor, {-899, -800}},
      {{-500, -200, -300, -100}, left_monitor, {-500 - 62 - 1, -200 - 328}},
  };
  for (const DockCase& c : docks) {
    EXPECT_EQ(DockAround(c.main, 62, 328, c.screen), c.expected) << c.main.left;
  }

  const ScreenRect main{300, 100, 500, 300};
  const ScreenRect window{501, 50, 563, 378};
  struct AwayCase {
    ScreenRect main;
    ScreenPoint pointer;
    ScreenPoint expected;
  };
  const AwayCase aways[] = {
      {main, {520, 60}, {237, 50}},                 // in R: to L
      {main, {240, 60}, {501, 50}},                 // in L: to R
      {main, {10, 10}, {501, 50}},                  // elsewhere, main window on the left: R
      {{700, 100, 900, 300}, {10, 10}, {637, 50}},  // elsewhere, beyond two thirds: L
  };
  for (const AwayCase& c : aways) {
    EXPECT_EQ(KeepAwayFromPointer(c.main, window, c.pointer, screen), c.expected)
        << c.pointer.x << "," << c.pointer.y;
  }
}

}  // namespace
}  // namespace tintara
