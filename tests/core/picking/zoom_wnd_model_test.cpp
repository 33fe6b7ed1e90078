#include "core/picking/zoom_wnd_model.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(MagnifierGeometryTest, SourceSideFromWidthAndAreaFactor) {
  const struct {
    int width, factor, side;
  } cases[] = {
      {100, 4, 50},  {100, 1, 100}, {100, 30, 18},  // sqrt(333)
      {40, 30, 7},                                  // sqrt(53)
      {300, 1, 300}, {300, 30, 54},                 // sqrt(3000)
      {99, 2, 70},                                  // trunc(4900.5) = 4900 = 70 * 70
      {101, 2, 71},                                 // sqrt(5100) = 71.4
      {100, 0, 100},                                // a factor below 1 counts as 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MagnifierSourceSide(c.width, c.factor), c.side) << c.width << "/" << c.factor;
  }
}

TEST(MagnifierGeometryTest, SourceRectHalvesAreTruncated) {
  EXPECT_EQ(MagnifierSourceRect({100, 200}, 50), (ScreenRect{75, 175, 125, 225}));
  const ScreenRect odd = MagnifierSourceRect({100, 200}, 7);
  EXPECT_EQ(odd, (ScreenRect{97, 197, 103, 203}));
  EXPECT_EQ(odd.Width(), 6);
  EXPECT_EQ(MagnifierSourceRect({-1000, -3}, 18), (ScreenRect{-1009, -12, -991, 6}));
}

TEST(MagnifierGeometryTest, PlacementFlipsPastTwoThirdsOfTheScreenThePointerIsOn) {
  const ScreenRect primary{0, 0, 1280, 1024};  // thirds at x 853, y 682
  // Left of the primary, a monitor whose corner is (-1920, -200): thirds at x -640, y 520.
  const ScreenRect left{-1920, -200, 0, 880};
  const struct {
    ScreenPoint pointer;
    const ScreenRect& screen;
    ScreenRect expected;
  } cases[] = {
      {{853, 682}, primary, {903, 732, 1003, 852}},  // exactly at two thirds: right, below
      {{854, 682}, primary, {704, 732, 804, 852}},   // one further: left
      {{853, 683}, primary, {903, 533, 1003, 653}},  // above: W + 20 high, ending 30 above
      {{0, 0}, primary, {50, 50, 150, 170}},
      {{1279, 1023}, primary, {1129, 873, 1229, 993}},
      {{-640, 520}, left, {-590, 570, -490, 690}},
      {{-639, 521}, left, {-789, 371, -689, 491}},
      {{-1920, -200}, left, {-1870, -150, -1770, -30}},
  };
  for (const auto& c : cases) {
    const ScreenRect rect = MagnifierWindowRect(c.pointer, 100, c.screen);
    EXPECT_EQ(rect, c.expected) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(rect.Width(), 100);
    EXPECT_EQ(rect.Height(), 120);
  }
}

TEST(MagnifierGeometryTest, PictureLayoutAndHint) {
  EXPECT_EQ(MagnifierPictureOf(100),
            (MagnifierPicture{{0, 0, 100, 20}, {0, 20, 100, 120}, 50, 70}));
  EXPECT_EQ(MagnifierPictureOf(41), (MagnifierPicture{{0, 0, 41, 20}, {0, 20, 41, 61}, 20, 40}));
  // Handed the inverse of RGB(51, 157, 102), the hint prints the colour itself.
  const ColorValue inverse = MakeColorValue(204, 98, 153);
  EXPECT_EQ(MagnifierHint(inverse, "", 1), "#339D66");
  EXPECT_EQ(MagnifierHint(inverse, "%R,%G,%B", 1), "51,157,102");
  EXPECT_EQ(MagnifierHint(inverse, "", 5), "#339D66 5×5") << "a sampled square is named";
  EXPECT_EQ(MagnifierHint(inverse, "%R", 21), "51 21×21");
}

TEST(MagnifierGeometryTest, TheSampleOutlineRingsExactlyTheEnlargedSquare) {
  struct Case {
    int width;
    int factor;
    int sampleSize;
  };
  const Case cases[] = {{100, 4, 3},  {100, 4, 21}, {300, 30, 5}, {41, 3, 7},
                        {100, 1, 15}, {40, 30, 21}, {120, 7, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "/" << c.factor << " size " << c.sampleSize);
    const int side = MagnifierSourceSide(c.width, c.factor);
    const int sourceWidth = MagnifierSourceRect({0, 0}, side).Width();
    const ScreenRect ring = MagnifierSampleOutline(c.width, side, c.sampleSize);
    EXPECT_EQ(ring.left, ring.top);
    EXPECT_EQ(ring.right, ring.bottom) << "the square is centred on the crosshair alike";
    // Which source column the stretch shows on zoom column x.
    const auto shown = [&](int x) { return x * sourceWidth / c.width; };
    const int first = side / 2 - c.sampleSize / 2;
    const int last = side / 2 + c.sampleSize / 2;
    for (int x = 0; x < c.width; ++x) {
      const bool sampled = shown(x) >= first && shown(x) <= last;
      const bool inside = x > ring.left && x < ring.right - 1;
      const bool onRing = x == ring.left || x == ring.right - 1;
      if (sampled) {
        // Only a square wider than the picture runs under the ring at the area's edges.
        EXPECT_TRUE(inside || (onRing && (x == 0 || x == c.width - 1))) << x;
      } else {
        EXPECT_FALSE(inside) << x;
      }
    }
    EXPECT_GE(ring.left, 0);
    EXPECT_LE(ring.right, c.width);
  }
  EXPECT_TRUE(MagnifierSampleOutline(100, 50, 1).IsEmpty()) << "one pixel: the crosshair alone";
}

}  // namespace
}  // namespace tintara
