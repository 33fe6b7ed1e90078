// The balloon window's outline and text rectangle, and picture sizes in pixels.

#include <gtest/gtest.h>

#include "core/shell/balloon_geometry.h"
#include "core/shell/picture_size.h"

namespace tintara {
namespace {

struct TextRectCase {
  int width;
  int height;
  PixelRect expected;
};

TEST(BalloonGeometryTest, TextRectIsInscribedInTheEllipseRightOfThePointer) {
  const TextRectCase cases[] = {
      {210, 100, {40, 15, 180, 85}},
      // w = 91: dx = 32 (32.17 cut), w/2 = 45; odd sizes halve downwards.
      {101, 51, {23, 7, 87, 43}},
      {10, 0, {10, 0, 10, 0}},
  };
  for (const TextRectCase& c : cases) {
    EXPECT_EQ(balloon::TextRect(c.width, c.height), c.expected) << c.width << " x " << c.height;
  }
}

TEST(BalloonGeometryTest, PointerSitsOnTheLeftAroundTheMiddle) {
  const balloon::Outline outline = balloon::OutlineOf(210, 100);
  EXPECT_EQ(outline.ellipse, (PixelRect{10, 0, 210, 100}));
  EXPECT_EQ(outline.pointer[0], (PixelPoint{0, 40}));
  EXPECT_EQ(outline.pointer[1], (PixelPoint{15, 45}));
  EXPECT_EQ(outline.pointer[2], (PixelPoint{15, 55}));
}

TEST(PictureSizeTest, HimetricBecomesPixelsRoundedToNearest) {
  struct Case {
    std::int32_t himetric;
    int dpi;
    int pixels;
  };
  const Case cases[] = {
      {2540, 96, 96},   {0, 96, 0},
      {26, 96, 1},  // 0.98 up
      {13, 96, 0},  // 0.49 down
      {2540, 120, 120}, {5080, 144, 288},
      {-2540, 96, -96}, {2147483647, 96, 81164736},  // no overflow on the way
      {10, 127, 1},     {-10, 127, -1},              // halves away from zero
      {2540, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture::HimetricToPixels(c.himetric, c.dpi), c.pixels)
        << c.himetric << " at " << c.dpi << " dpi";
  }
}

}  // namespace
}  // namespace tintara
