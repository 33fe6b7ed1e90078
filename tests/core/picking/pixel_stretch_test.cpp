#include "core/picking/pixel_stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tintara {
namespace {

// A source whose pixel (x, y) holds 100 * y + x, so every target pixel names its source.
std::vector<std::uint32_t> Numbered(int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint32_t>(100 * y + x));
  }
  return pixels;
}

TEST(PixelStretchTest, EachTargetPixelTakesTheSourcePixelItFallsOn) {
  const struct {
    int sw, sh, tw, th;
  } cases[] = {{2, 2, 4, 4},       {3, 2, 7, 5}, {50, 50, 100, 100},
               {18, 18, 100, 100}, {5, 5, 5, 5}, {6, 3, 4, 2}};
  for (const auto& c : cases) {
    std::vector<std::uint32_t> source = Numbered(c.sw, c.sh);
    // A wider target row than needed: pixels beyond the width must stay untouched.
    const int stride = c.tw + 3;
    std::vector<std::uint32_t> target(static_cast<std::size_t>(stride * c.th), 0xDEADu);
    StretchNearest({source.data(), c.sw, c.sh, c.sw}, {target.data(), c.tw, c.th, stride});
    for (int y = 0; y < c.th; ++y) {
      for (int x = 0; x < stride; ++x) {
        const std::uint32_t got = target[static_cast<std::size_t>(y * stride + x)];
        const std::uint32_t want =
            x < c.tw ? static_cast<std::uint32_t>(100 * (y * c.sh / c.th) + x * c.sw / c.tw)
                     : 0xDEADu;
        ASSERT_EQ(got, want) << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th << " at " << x
                             << "," << y;
      }
    }
  }
}

TEST(PixelStretchTest, TwiceTheSizeDoublesEveryPixel) {
  std::vector<std::uint32_t> source = {1, 2, 3, 4};
  std::vector<std::uint32_t> target(16);
  StretchNearest({source.data(), 2, 2, 2}, {target.data(), 4, 4, 4});
  EXPECT_EQ(target, (std::vector<std::uint32_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(PixelStretchTest, FrameAndCrossAreOnePixelWide) {
  // A 5 x 4 area inside rows of 6: the cross at column 2, row 1.
  std::vector<std::uint32_t> pixels(6 * 4, 0);
  DrawFrameAndCross({pixels.data(), 5, 4, 6}, 2, 1, 9);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{9, 9, 9, 9, 9, 0,  //
                                                9, 9, 9, 9, 9, 0,  //
                                                9, 0, 9, 0, 9, 0,  //
                                                9, 9, 9, 9, 9, 0}));
  // A cross outside the area draws only the frame.
  std::vector<std::uint32_t> small(9, 0);
  DrawFrameAndCross({small.data(), 3, 3, 3}, 5, -1, 1);
  EXPECT_EQ(small, (std::vector<std::uint32_t>{1, 1, 1, 1, 0, 1, 1, 1, 1}));
}

TEST(PixelStretchTest, AnOutlineIsItsRectanglesOutermostPixelsCutToTheArea) {
  std::vector<std::uint32_t> pixels(5 * 4, 0);
  DrawOutline({pixels.data(), 5, 4, 5}, 1, 0, 4, 3, 7);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0, 7, 7, 7, 0,  //
                                                0, 7, 0, 7, 0,  //
                                                0, 7, 7, 7, 0,  //
                                                0, 0, 0, 0, 0}));
  std::vector<std::uint32_t> cut(3 * 3, 0);
  DrawOutline({cut.data(), 3, 3, 3}, -2, 1, 9, 9, 1);
  EXPECT_EQ(cut, (std::vector<std::uint32_t>{0, 0, 0, 1, 1, 1, 1, 1, 1}));
  DrawOutline({cut.data(), 3, 3, 3}, 2, 2, 2, 3, 5);
  EXPECT_EQ(cut, (std::vector<std::uint32_t>{0, 0, 0, 1, 1, 1, 1, 1, 1})) << "empty: nothing";
}

TEST(PixelStretchTest, AnEmptySideChangesNothing) {
  std::vector<std::uint32_t> source = {1};
  std::vector<std::uint32_t> target = {7, 7};
  StretchNearest({source.data(), 0, 1, 1}, {target.data(), 2, 1, 2});
  StretchNearest({source.data(), 1, 1, 1}, {target.data(), 2, 0, 2});
  EXPECT_EQ(target, (std::vector<std::uint32_t>{7, 7}));
}

}  // namespace
}  // namespace tintara
