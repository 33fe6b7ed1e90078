#include <gtest/gtest.h>

#include "core/color/color_operations.h"
#include "core/color/color_spaces.h"
#include "core/controls/color_bar_model.h"

namespace tintara {
namespace {

ColorBarModel VerticalBar(int mode, int height, SpaceComponents fixed = {}) {
  ColorBarModel bar;
  bar.SetClientRect({0, 0, 20, height});
  bar.SetMode(mode);
  bar.SetFixedComponents(fixed);
  return bar;
}

TEST(ColorBarModel, EachModeTakesTheRangeOfItsComponent) {
  const int maxima[kColorModeCount] = {255, 255, 255, 359, 100, 100, 100, 255, 255};
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    ColorBarModel bar = VerticalBar(mode, 300);
    EXPECT_EQ(bar.Minimum(), 0) << mode;
    EXPECT_EQ(bar.Maximum(), maxima[mode]) << mode;
  }
}

TEST(ColorBarModel, VerticalRedBarShows255AtTheTopAnd0AtTheBottom) {
  ColorBarModel bar = VerticalBar(kModeRed, 260, {0, 40, 90});
  EXPECT_EQ(bar.Lo(), 1);
  EXPECT_EQ(bar.Hi(), 258);
  EXPECT_EQ(bar.ValueAt(bar.Lo()), 255);
  EXPECT_EQ(bar.ValueAt(bar.Hi()), 0);
  PixelImage image;
  RenderBarImage(bar.ImageRequest(), image);
  EXPECT_EQ(FromImagePixel(image.At(10, bar.Lo())), MakeColorValue(255, 40, 90));
  EXPECT_EQ(FromImagePixel(image.At(10, bar.Hi())), MakeColorValue(0, 40, 90));
}

TEST(ColorBarModel, HorizontalStripRunsFromLeftPlusOneToRightMinusOne) {
  ColorBarModel bar;
  bar.SetOrientation(BarOrientation::kHorizontal);
  bar.SetClientRect({0, 0, 300, 20});
  EXPECT_EQ(bar.Lo(), 1);
  EXPECT_EQ(bar.Hi(), 299);
  EXPECT_EQ(bar.ValueAt(1), 255);
  EXPECT_EQ(bar.ValueAt(299), 0);
}

TEST(ColorBarModel, RangeWithMaximumBelowMinimumKeepsTheOldRange) {
  ColorBarModel bar = VerticalBar(kModeHue, 300);
  bar.SetValue(300);
  EXPECT_FALSE(bar.SetRange(50, 10));
  EXPECT_EQ(bar.Minimum(), 0);
  EXPECT_EQ(bar.Maximum(), 359);
  EXPECT_TRUE(bar.SetRange(10, 200));
  EXPECT_EQ(bar.Value(), 200);
  EXPECT_FALSE(bar.SetMarkerHalfSize(0));
  EXPECT_EQ(bar.MarkerHalfSize(), ColorBarModel::kDefaultMarkerHalfSize);
}

// Both directions for every mode: on a strip at least as long as the range every value keeps
// its own position, on a shorter one every position keeps its value.
TEST(ColorBarModel, ValueAndPositionMapBothWaysInEveryMode) {
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    for (const int height : {60, 150, 259, 400, 800}) {
      ColorBarModel bar = VerticalBar(mode, height);
      const int length = bar.Hi() - bar.Lo();
      const int range = bar.Maximum() - bar.Minimum();
      for (int v = bar.Minimum(); v <= bar.Maximum(); ++v) {
        const int p = bar.PositionOf(v);
        ASSERT_GE(p, bar.Lo());
        ASSERT_LE(p, bar.Hi());
        if (length >= range) {
          ASSERT_EQ(bar.ValueAt(p), v) << "mode " << mode << " height " << height;
        }
      }
      for (int p = bar.Lo(); p <= bar.Hi(); ++p) {
        if (length <= range) {
          ASSERT_EQ(bar.PositionOf(bar.ValueAt(p)), p) << "mode " << mode << " height " << height;
        }
      }
    }
  }
}

TEST(ColorBarModel, DragPutsTheMarkerUnderThePointerWithinTheStrip) {
  ColorBarModel bar = VerticalBar(kModeGreen, 260);
  ASSERT_TRUE(bar.SetValue(10));
  EXPECT_EQ(bar.Press({5, 100}), SliderNotice::kChanged);
  EXPECT_TRUE(bar.Dragging());
  EXPECT_EQ(bar.Value(), bar.ValueAt(100));
  EXPECT_FALSE(bar.SetValue(10));  // ignored while dragging
  EXPECT_EQ(bar.Move({5, -40}), SliderNotice::kMoved);
  EXPECT_EQ(bar.Value(), 255);
  EXPECT_EQ(bar.MarkerRect().top, bar.Lo() - bar.MarkerHalfSize());
  EXPECT_EQ(bar.Release({5, 900}), SliderNotice::kChanged);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.MarkerRect().bottom, bar.Hi() + bar.MarkerHalfSize());
  EXPECT_FALSE(bar.Dragging());
  EXPECT_EQ(bar.Move({5, 50}), SliderNotice::kNone);
  EXPECT_EQ(bar.Release({5, 50}), SliderNotice::kNone);
}

TEST(ColorBarModel, ArrowKeysMoveThePointerAlongTheAxisOnlyWhileDragging) {
  ColorBarModel bar = VerticalBar(kModeRed, 260);
  EXPECT_FALSE(bar.PointerAfterKey({5, 50}, ArrowKey::kUp));
  bar.Press({5, 50});
  EXPECT_EQ(bar.PointerAfterKey({5, 50}, ArrowKey::kUp), (PixelPoint{5, 49}));
  EXPECT_EQ(bar.PointerAfterKey({5, 50}, ArrowKey::kDown), (PixelPoint{5, 51}));
  EXPECT_FALSE(bar.PointerAfterKey({5, 50}, ArrowKey::kLeft));
}

TEST(ColorBarModel, StripColoursVaryTheBarComponentOfTheFixedColour) {
  struct Case {
    int mode;
    SpaceComponents fixed;
    int value;
    ColorValue expected;
  };
  const Case cases[] = {
      {kModeBlue, {10, 20, 0}, 30, MakeColorValue(10, 20, 30)},
      {kModeHue, {0, 1.0, 1.0}, 120, MakeColorValue(0, 255, 0)},
      {kModeSaturation, {0, 0, 1.0}, 0, MakeColorValue(255, 255, 255)},
      {kModeValue, {0, 1.0, 0}, 0, MakeColorValue(0, 0, 0)},
      {kModeLightness, {0, 0, 0}, 100, LabToRgb(LabColor(100, 0, 0)).Value()},
      {kModeLabA, {50, 0, 20}, 128 + 60, LabToRgb(LabColor(50, 60, 20)).Value()},
      {kModeLabB, {50, -30, 0}, 0, LabToRgb(LabColor(50, -30, -128)).Value()},
  };
  for (const Case& c : cases) {
    ColorBarModel bar = VerticalBar(c.mode, 300, c.fixed);
    EXPECT_EQ(bar.ColorOfValue(c.value), c.expected) << c.mode;
    bar.SetWebSafe(true);
    EXPECT_EQ(bar.ColorOfValue(c.value), WebSafeSnap(c.expected)) << c.mode;
  }
}

TEST(ColorBarModel, PictureIsTheFrameAndOneLinePerPosition) {
  for (const bool webSafe : {false, true}) {
    ColorBarModel bar = VerticalBar(kModeHue, 200, {0, 0.8, 0.6});
    bar.SetWebSafe(webSafe);
    bar.SetBorderColor(0x123456);
    PixelImage image;
    RenderBarImage(bar.ImageRequest(), image);
    ASSERT_EQ(image.width, 20);
    ASSERT_EQ(image.height, 200);
    EXPECT_EQ(FromImagePixel(image.At(0, 0)), 0x123456u);
    EXPECT_EQ(FromImagePixel(image.At(19, 100)), 0x123456u);
    EXPECT_EQ(FromImagePixel(image.At(10, 199)), 0x123456u);
    for (int p = bar.Lo(); p <= bar.Hi(); ++p) {
      const ColorValue expected = bar.ColorOfValue(bar.ValueAt(p));
      ASSERT_EQ(FromImagePixel(image.At(1, p)), expected) << p;
      ASSERT_EQ(FromImagePixel(image.At(18, p)), expected) << p;
      if (webSafe) {
        ASSERT_TRUE(IsWebSafe(expected));
      }
    }
  }
}

}  // namespace
}  // namespace tintara
