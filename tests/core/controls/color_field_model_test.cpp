#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/color/color_operations.h"
#include "core/controls/color_field_model.h"

namespace tintara {
namespace {

// A client area of side + 3 pixels: the field runs from 1 to side + 1 inclusive, so w = h = side.
ColorFieldModel Field(int mode, int side, int fixedValue = 0) {
  ColorFieldModel field;
  field.SetClientRect({0, 0, side + 3, side + 3});
  field.SetMode(mode);
  field.SetFixedValue(fixedValue);
  return field;
}

TEST(ColorFieldModel, RedFieldCornersAreBlackAndFullGreenAndBlue) {
  ColorFieldModel field = Field(kModeRed, 255, 77);
  const PixelRect f = field.Field();
  EXPECT_EQ(f, (PixelRect{1, 1, 256, 256}));
  EXPECT_EQ(field.ColorAt({f.right, f.top}), MakeColorValue(77, 255, 255));
  EXPECT_EQ(field.ColorAt({f.left, f.bottom}), MakeColorValue(77, 0, 0));
  EXPECT_EQ(field.ColorAt({f.right, f.bottom}), MakeColorValue(77, 0, 255));  // x gives B
  EXPECT_EQ(field.ColorAt({f.left, f.top}), MakeColorValue(77, 255, 0));      // y gives G
  EXPECT_EQ(field.ColorAt({0, 0}), 0u);
  EXPECT_EQ(field.ColorAt({f.right + 1, f.top}), 0u);
}

// The table of the mapping at the point dx = 100, dy = 50 of a 200 x 200 field.
TEST(ColorFieldModel, EachModeMapsItsTwoComponents) {
  struct Case {
    int mode;
    double x;
    double y;
  };
  const Case cases[] = {
      {kModeRed, 127, 63},           // B = 100 * 255 / 200, G = 50 * 255 / 200
      {kModeGreen, 127, 63},         // B, R
      {kModeBlue, 127, 63},          // R, G
      {kModeHue, 0.5, 0.25},         // S, V as fractions
      {kModeSaturation, 179, 0.25},  // H = 100 * 359 / 200, V
      {kModeValue, 179, 0.25},       // H, S
      {kModeLightness, -1, -65},     // a = 127 - 128, b = 63 - 128
      {kModeLabA, -1, 25},           // b, L = 50 * 100 / 200
      {kModeLabB, -1, 25},           // a, L
  };
  for (const Case& c : cases) {
    ColorFieldModel field = Field(c.mode, 200);
    const PixelRect f = field.Field();
    const auto [x, y] = field.ValuesAt({f.left + 100, f.bottom - 50});
    EXPECT_DOUBLE_EQ(x, c.x) << c.mode;
    EXPECT_DOUBLE_EQ(y, c.y) << c.mode;
  }
}

// How far a value's point may show another value: the nearest pixel is half a step away (a
// step being span / length per pixel) and the forward mapping truncates to whole units.
double Tolerance(const ComponentScale& scale, int length) {
  const double step = scale.span / length;
  return scale.fractional ? step / 2 : step / 2 + 1;
}

// Both directions for every mode and several sizes: a point's components lead back to that
// point within the pixels of one value (exactly where pixels and values match one to one), and a component
// value's point shows that value within the tolerance of the axis.
TEST(ColorFieldModel, PointsAndComponentsMapBothWaysInEveryMode) {
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    const ColorModeAxes axes = AxesOf(mode);
    const ComponentScale& xScale = ScaleOf(axes.space, axes.x);
    for (const int side : {100, 255, 359, 400}) {
      ColorFieldModel field = Field(mode, side);
      const PixelRect f = field.Field();
      // Where a value covers several pixels, its first one may be up to a value's width away.
      const auto pixels = [side](const ComponentScale& scale) {
        return scale.fractional ? 1 : std::max(1, int(std::ceil(side / scale.span)));
      };
      for (int x = f.left; x <= f.right; ++x) {
        const PixelPoint p{x, f.bottom - (x - f.left)};  // the diagonal
        const auto [xv, yv] = field.ValuesAt(p);
        const PixelPoint back = field.PointOf(xv, yv);
        ASSERT_LE(std::abs(back.x - p.x), pixels(xScale)) << mode << " " << side;
        ASSERT_LE(std::abs(back.y - p.y), pixels(ScaleOf(axes.space, axes.y)))
            << mode << " " << side;
        if (xScale.fractional || side == static_cast<int>(xScale.span)) {
          ASSERT_EQ(back.x, p.x) << mode << " " << side;
        }
      }
      const int barMaximum = xScale.fractional ? 100 : static_cast<int>(xScale.span);
      for (int units = 0; units <= barMaximum; ++units) {
        const double value = xScale.fractional ? units * 0.01 : units + xScale.offset;
        const double shown = field.ValuesAt(field.PointOf(value, 0)).first;
        ASSERT_LE(std::abs(shown - value), Tolerance(xScale, side) + 1e-9) << mode << " " << side;
      }
    }
  }
}

TEST(ColorFieldModel, HueFieldTakesSaturationAndValueWithTheHueFixed) {
  ColorFieldModel field = Field(kModeHue, 200, 240);
  const PixelRect f = field.Field();
  EXPECT_EQ(field.ColorAt({f.right, f.top}), MakeColorValue(0, 0, 255));
  EXPECT_EQ(field.ColorAt({f.left, f.top}), MakeColorValue(255, 255, 255));
  EXPECT_EQ(field.PointOf(1.0, 1.0), (PixelPoint{f.right, f.top}));
  EXPECT_EQ(field.PointOf(0.5, 0.0), (PixelPoint{f.left + 100, f.bottom}));
}

// The picture is rendered row by row with shared terms; every pixel must still be the colour
// the mapping gives at its point.
TEST(ColorFieldModel, PictureShowsTheMappedColourOfEveryPixel) {
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    for (const bool webSafe : {false, true}) {
      for (const int side : {37, 255}) {
        ColorFieldModel field = Field(mode, side, 60 + mode * 7);
        field.SetWebSafe(webSafe);
        field.SetFrameColor(0xABCDEF);
        PixelImage image;
        RenderFieldImage(field.ImageRequest(), image);
        ASSERT_EQ(image.width, side + 3);
        ASSERT_EQ(FromImagePixel(image.At(0, 0)), 0xABCDEFu);
        ASSERT_EQ(FromImagePixel(image.At(side + 2, side + 2)), 0xABCDEFu);
        const PixelRect f = field.Field();
        for (int y = f.top; y <= f.bottom; ++y) {
          for (int x = f.left; x <= f.right; ++x) {
            ASSERT_EQ(FromImagePixel(image.At(x, y)), field.ColorAt({x, y}))
                << "mode " << mode << " web-safe " << webSafe << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(ColorFieldModel, DragClampsToTheFieldAndReportsOnlyChanges) {
  ColorFieldModel field = Field(kModeBlue, 100);
  const PixelRect f = field.Field();
  EXPECT_EQ(field.Press({30, 40}), FieldNotice::kPointChanged);
  EXPECT_TRUE(field.Dragging());
  EXPECT_EQ(field.Selected(), (PixelPoint{30, 40}));
  EXPECT_EQ(field.Move({30, 40}), FieldNotice::kNone);
  EXPECT_EQ(field.Move({-20, 500}), FieldNotice::kPointChanged);
  EXPECT_EQ(field.Selected(), (PixelPoint{f.left, f.bottom}));
  field.Select({50, 50});  // ignored while dragging
  EXPECT_EQ(field.Selected(), (PixelPoint{f.left, f.bottom}));
  EXPECT_EQ(field.Release({f.right + 9, f.top}), FieldNotice::kPointChanged);
  EXPECT_EQ(field.Selected(), (PixelPoint{f.right, f.top}));
  EXPECT_EQ(field.Move({50, 50}), FieldNotice::kNone);
  field.Select({50, 50});
  EXPECT_EQ(field.MarkerRect(), (PixelRect{45, 45, 55, 55}));
}

TEST(ColorFieldModel, ArrowKeysMoveThePointerOnlyInsideTheField) {
  ColorFieldModel field = Field(kModeRed, 100);
  const PixelRect f = field.Field();
  EXPECT_FALSE(field.PointerAfterKey({50, 50}, ArrowKey::kLeft));
  field.Press({f.left, 50});
  EXPECT_FALSE(field.PointerAfterKey({f.left, 50}, ArrowKey::kLeft));
  EXPECT_EQ(field.PointerAfterKey({f.left, 50}, ArrowKey::kRight), (PixelPoint{f.left + 1, 50}));
  EXPECT_EQ(field.PointerAfterKey({f.left, 50}, ArrowKey::kUp), (PixelPoint{f.left, 49}));
}

}  // namespace
}  // namespace tintara
