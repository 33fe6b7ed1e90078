#include "core/color/current_color.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(CurrentColorTest, DefaultIsBlackInEveryModel) {
  CurrentColor color;
  EXPECT_EQ(color.Value(), 0u);
  EXPECT_EQ(color.Hsv(), HsvColor());
  EXPECT_EQ(color.Lab(), LabColor());
  EXPECT_EQ(color.Cmyk(), CmykColor(0.5, 0.5, 0.5, 1.0));
}

TEST(CurrentColorTest, SetDerivesEveryModelFromRgb) {
  CurrentColor color;
  color.Set(RgbColor(51, 153, 102).Value());
  EXPECT_EQ(color.Rgb(), RgbColor(51, 153, 102));
  EXPECT_EQ(color.Hsv(), RgbToHsv(color.Rgb()));
  EXPECT_EQ(color.Hsv().H(), 150);
  EXPECT_EQ(color.Lab(), LabColor(56, -40, 18));
  EXPECT_EQ(color.Cmyk(), RgbToCmyk(color.Rgb()));
}

TEST(CurrentColorTest, DeriveFromRgbAfterAChannelEdit) {
  CurrentColor color(RgbColor(51, 153, 102).Value());
  color.Rgb().SetR(255);
  color.DeriveFrom(ColorModel::kRgb);
  EXPECT_EQ(color.Value(), RgbColor(255, 153, 102).Value());
  EXPECT_EQ(color.Hsv(), RgbToHsv(RgbColor(255, 153, 102)));
  EXPECT_EQ(color.Lab(), RgbToLab(RgbColor(255, 153, 102)));
  EXPECT_EQ(color.Cmyk(), RgbToCmyk(RgbColor(255, 153, 102)));
}

TEST(CurrentColorTest, DeriveFromHsvKeepsTheTypedHsv) {
  CurrentColor color;
  // A grey has no hue of its own: the typed hue stays although the RGB bytes cannot tell it.
  color.Hsv() = HsvColor(200, 0.0, 0.5);
  color.DeriveFrom(ColorModel::kHsv);
  EXPECT_EQ(color.Rgb(), RgbColor(128, 128, 128));
  EXPECT_EQ(color.Hsv(), HsvColor(200, 0.0, 0.5));
  EXPECT_EQ(color.Lab(), LabColor(54, 0, 0));
  EXPECT_EQ(color.Cmyk(), RgbToCmyk(RgbColor(128, 128, 128)));
}

TEST(CurrentColorTest, DeriveFromLabGoesThroughRgbBytes) {
  CurrentColor color;
  color.Lab() = LabColor(88, -79, 81);
  color.DeriveFrom(ColorModel::kLab);
  EXPECT_EQ(color.Rgb(), RgbColor(17, 251, 3));
  EXPECT_EQ(color.Lab(), LabColor(88, -79, 81));
  EXPECT_EQ(color.Hsv(), RgbToHsv(RgbColor(17, 251, 3)));
  EXPECT_EQ(color.Cmyk(), RgbToCmyk(RgbColor(17, 251, 3)));
}

TEST(CurrentColorTest, DeriveFromCmykGoesThroughRgbBytes) {
  CurrentColor color;
  color.Cmyk() = RgbToCmyk(RgbColor(128, 128, 128));
  CmykColor typed = color.Cmyk();
  color.DeriveFrom(ColorModel::kCmyk);
  EXPECT_EQ(color.Rgb(), RgbColor(96, 96, 96));
  EXPECT_EQ(color.Cmyk(), typed);
  EXPECT_EQ(color.Hsv(), RgbToHsv(RgbColor(96, 96, 96)));
  EXPECT_EQ(color.Lab(), RgbToLab(RgbColor(96, 96, 96)));
}

}  // namespace
}  // namespace tintara
