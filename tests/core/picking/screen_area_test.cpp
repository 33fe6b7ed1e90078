#include "core/picking/screen_area.h"

#include <climits>

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(ScreenAreaTest, BlockAroundIsCutToTheScreenIncludingMonitorsAtNegativeCoordinates) {
  struct Case {
    ScreenPoint centre;
    int radius;
    ScreenRect screen;
    ScreenRect expected;
  };
  const Case cases[] = {
      {{10, 10}, 1, {0, 0, 100, 100}, {9, 9, 12, 12}},
      {{0, 0}, 1, {0, 0, 100, 100}, {0, 0, 2, 2}},
      {{99, 99}, 4, {0, 0, 100, 100}, {95, 95, 100, 100}},
      {{-1920, -5}, 1, {-1920, -1080, 0, 0}, {-1920, -6, -1918, -3}},
      {{-1, -1}, 1, {-1920, -1080, 0, 0}, {-2, -2, 0, 0}},
      {{200, 200}, 1, {0, 0, 100, 100}, {}},  // pointer off this screen: nothing to copy
      {{INT_MAX, INT_MIN}, 4, {0, 0, 100, 100}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlockAround(c.centre, c.radius, c.screen), c.expected)
        << c.centre.x << "," << c.centre.y;
  }
}

TEST(ScreenAreaTest, PixelBlockAnswersOnlyPointsItHolds) {
  const PixelBlock block({-2, 5, 1, 7}, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(block.At({-2, 5}), 1u);
  EXPECT_EQ(block.At({0, 5}), 3u);
  EXPECT_EQ(block.At({-1, 6}), 5u);
  EXPECT_EQ(block.At({1, 5}), std::nullopt);
  EXPECT_EQ(block.At({-2, 7}), std::nullopt);
  EXPECT_EQ(block.At({-3, 5}), std::nullopt);

  // Pixels that do not fill the rectangle exactly make an empty block, never a read past them.
  const PixelBlock mismatched({0, 0, 2, 2}, {1, 2, 3});
  EXPECT_TRUE(mismatched.Rect().IsEmpty());
  EXPECT_EQ(mismatched.At({0, 0}), std::nullopt);
}

TEST(ScreenAreaTest, MonitorAtTakesTheOneHoldingThePointElseTheNearest) {
  // A primary 1280 x 1024, a taller monitor left of it reaching above, a small one to the right.
  const ScreenRect primary{0, 0, 1280, 1024};
  const ScreenRect left{-1920, -200, 0, 880};
  const ScreenRect right{1280, 0, 2080, 600};
  const std::vector<ScreenRect> monitors = {primary, left, right};
  const struct {
    ScreenPoint point;
    ScreenRect expected;
  } cases[] = {
      {{0, 0}, primary},     {{1279, 1023}, primary}, {{-1, 0}, left},
      {{-1920, -200}, left}, {{1280, 599}, right},    {{1280, 600}, primary},  // gap below
      {{2500, 300}, right},  {{-3000, -3000}, left},  {{-5, 950}, primary},    // gap: nearer
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonitorAt(c.point, monitors), c.expected) << c.point.x << "," << c.point.y;
  }
  EXPECT_TRUE(MonitorAt({0, 0}, {}).IsEmpty());
}

TEST(ScreenArea, APopUpKeepsItsPixelSizeAtThePlaceTheSystemSuggests) {
  // 300 x 200 moving from 144 to 96 dpi: the system suggests two thirds of the size.
  EXPECT_EQ(KeepPixelSize({40, 50, 340, 250}, {1300, 60, 1500, 193}),
            (ScreenRect{1300, 60, 1600, 260}));
  // And from 96 to 144, half as big again, onto a monitor left of the first.
  EXPECT_EQ(KeepPixelSize({10, 10, 42, 100}, {-900, 5, -852, 140}),
            (ScreenRect{-900, 5, -868, 95}));
}

}  // namespace
}  // namespace tintara
