#include "core/color/color_spaces.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace tintara {
namespace {

int Percent(double fraction) { return DisplayRound(fraction * 100); }

TEST(DisplayRoundTest, RoundsHalvesAwayFromZeroAndTinyValuesToZero) {
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {
      {0.0, 0},         {0.001, 0},        {-0.001, 0},       {0.0011, 0}, {0.4999, 0},
      {0.5, 1},         {-0.5, -1},        {-0.4999, 0},      {2.5, 3},    {-2.5, -3},
      {1.4999, 1},      {-1.4999, -1},     {127.5, 128},      {-0.235, 0}, {-0.706, -1},
      {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayRound(c.x), c.expected) << c.x;
}

TEST(NearlyEqualTest, ToleratesOneThousandth) {
  EXPECT_TRUE(NearlyEqual(0.5, 0.5));
  EXPECT_TRUE(NearlyEqual(0.5, 0.5009));
  EXPECT_TRUE(NearlyEqual(0.5009, 0.5));
  EXPECT_FALSE(NearlyEqual(0.5, 0.502));
  EXPECT_FALSE(NearlyEqual(-0.502, -0.5));
}

TEST(RgbColorTest, PacksRedIntoTheLowByte) {
  RgbColor rgb(0x00663399);
  EXPECT_EQ(rgb, RgbColor(0x99, 0x33, 0x66));
  EXPECT_EQ(rgb.Value(), 0x00663399u);
  EXPECT_EQ(RgbColor(0xFF123456).Value(), 0x123456u);  // the top byte is not part of a colour
  EXPECT_EQ(RgbColor(), RgbColor(0, 0, 0));
}

// The colours as the component edits show them: HSV and CMYK in display percent.
struct ShownColor {
  RgbColor rgb;
  int h, s, v;
  LabColor lab;
  int c, m, y, k;
};

class ShownColorTest : public testing::TestWithParam<ShownColor> {};

TEST_P(ShownColorTest, ConvertsToEveryModel) {
  const ShownColor& e = GetParam();
  HsvColor hsv = RgbToHsv(e.rgb);
  EXPECT_EQ(hsv.H(), e.h);
  EXPECT_EQ(Percent(hsv.S()), e.s);
  EXPECT_EQ(Percent(hsv.V()), e.v);
  EXPECT_EQ(RgbToLab(e.rgb), e.lab);
  CmykColor cmyk = RgbToCmyk(e.rgb);
  EXPECT_EQ(Percent(cmyk.C()), e.c);
  EXPECT_EQ(Percent(cmyk.M()), e.m);
  EXPECT_EQ(Percent(cmyk.Y()), e.y);
  EXPECT_EQ(Percent(cmyk.K()), e.k);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ShownColorTest,
    testing::Values(ShownColor{{0, 0, 0}, 0, 0, 0, {0, 0, 0}, 50, 50, 50, 100},
                    ShownColor{{255, 255, 255}, 0, 0, 100, {100, 0, 0}, 0, 0, 0, 0},
                    ShownColor{{255, 0, 0}, 0, 100, 100, {54, 81, 70}, 0, 100, 100, 0},
                    ShownColor{{0, 255, 0}, 120, 100, 100, {88, -79, 81}, 100, 0, 100, 0},
                    ShownColor{{128, 128, 128}, 0, 0, 50, {54, 0, 0}, 25, 25, 25, 50},
                    ShownColor{{51, 153, 102}, 150, 67, 60, {56, -40, 18}, 60, 20, 40, 40}));

TEST(RgbToHsvTest, NegativeHueRoundsBeforeWrappingAround) {
  EXPECT_EQ(RgbToHsv(RgbColor(255, 0, 1)).H(), 0);    // -0.235 degrees rounds to 0
  EXPECT_EQ(RgbToHsv(RgbColor(255, 0, 3)).H(), 359);  // -0.706 degrees rounds to -1
}

TEST(RgbToHsvTest, HueOfEachSector) {
  struct Case {
    RgbColor rgb;
    int h;
  };
  const Case cases[] = {
      {{200, 200, 0}, 60},  {{0, 200, 200}, 180}, {{200, 0, 200}, 300},
      {{10, 20, 200}, 237}, {{20, 200, 10}, 117}, {{200, 10, 20}, 357},
  };
  for (const Case& c : cases) EXPECT_EQ(RgbToHsv(c.rgb).H(), c.h) << int(c.rgb.R());
}

TEST(RgbToHsvTest, BlackAndGreysHaveNoHueOrSaturation) {
  EXPECT_EQ(RgbToHsv(RgbColor(0, 0, 0)), HsvColor(0, 0.0, 0.0));
  EXPECT_EQ(RgbToHsv(RgbColor(128, 128, 128)), HsvColor(0, 0.0, 128 / 255.0));
}

struct HsvCase {
  HsvColor hsv;
  RgbColor rgb;
};

class HsvToRgbTest : public testing::TestWithParam<HsvCase> {};

TEST_P(HsvToRgbTest, FollowsTheHueSectors) { EXPECT_EQ(HsvToRgb(GetParam().hsv), GetParam().rgb); }

INSTANTIATE_TEST_SUITE_P(
    Sectors, HsvToRgbTest,
    testing::Values(HsvCase{{0, 1, 1}, {255, 0, 0}}, HsvCase{{30, 1, 1}, {255, 128, 0}},
                    HsvCase{{60, 1, 1}, {255, 255, 0}}, HsvCase{{90, 1, 1}, {128, 255, 0}},
                    HsvCase{{120, 1, 1}, {0, 255, 0}}, HsvCase{{150, 1, 1}, {0, 255, 128}},
                    HsvCase{{180, 1, 1}, {0, 255, 255}}, HsvCase{{210, 1, 1}, {0, 128, 255}},
                    HsvCase{{240, 1, 1}, {0, 0, 255}}, HsvCase{{270, 1, 1}, {128, 0, 255}},
                    HsvCase{{300, 1, 1}, {255, 0, 255}}, HsvCase{{330, 1, 1}, {255, 0, 128}},
                    HsvCase{{359, 1, 1}, {255, 0, 4}},
                    // V x 255 = 127.5 rounds up.
                    HsvCase{{0, 0, 0.5}, {128, 128, 128}},
                    // Si = 128, Vi = 204: Ch = 102.4, m = 101.6.
                    HsvCase{{200, 0.5, 0.8}, {102, 170, 204}},
                    // While the hue edit is being typed in: the blue term goes below 0 and is
                    // clamped instead of wrapping around to a large byte.
                    HsvCase{{400, 1, 1}, {255, 0, 0}}, HsvCase{{999, 0.5, 1}, {255, 127, 0}}));

TEST(LabToRgbTest, ComesBackOnlyAtBlackAndWhite) {
  struct Case {
    LabColor lab;
    RgbColor rgb;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{100, 0, 0}, {255, 255, 255}},
      {{88, -79, 81}, {17, 251, 3}},  // pure green's Lab
      {{54, 0, 0}, {56, 56, 56}},     // grey 128's Lab
  };
  for (const Case& c : cases) EXPECT_EQ(LabToRgb(c.lab), c.rgb) << c.lab.L();
}

TEST(LabToRgbTest, ClampsChannelsOutsideTheByteRange) {
  EXPECT_EQ(LabToRgb(LabColor(50, 127, -128)), RgbColor(121, 0, 255));  // G -22, B 517
  EXPECT_EQ(LabToRgb(LabColor(100, -128, 127)), RgbColor(0, 255, 0));   // R -75, G 382, B -32
}

TEST(CmykTest, HalfUnderColourRemoval) {
  EXPECT_EQ(RgbToCmyk(RgbColor(0, 0, 0)), CmykColor(0.5, 0.5, 0.5, 1.0));
  EXPECT_EQ(RgbToCmyk(RgbColor(255, 255, 255)), CmykColor(0, 0, 0, 0));
  EXPECT_EQ(CmykToRgb(RgbToCmyk(RgbColor(128, 128, 128))), RgbColor(96, 96, 96));
  EXPECT_EQ(CmykToRgb(RgbToCmyk(RgbColor(0, 0, 0))), RgbColor(0, 0, 0));
  EXPECT_EQ(CmykToRgb(CmykColor(0, 0, 0, 0)), RgbColor(255, 255, 255));
  // 50 x 50 x 255 x 0.0001 = 63.75 is truncated.
  EXPECT_EQ(CmykToRgb(CmykColor(0.5, 0.5, 0.5, 0.5)), RgbColor(63, 63, 63));
}

// Edits hand over whatever is typed before they clamp it; nothing typed may overflow or wrap.
TEST(ConversionTest, ValuesFarOutsideTheirRangeSaturate) {
  EXPECT_EQ(LabToRgb(LabColor(INT_MAX, 0, 0)), RgbColor(255, 255, 255));
  EXPECT_EQ(LabToRgb(LabColor(INT_MIN, 0, 0)), RgbColor(0, 0, 0));
  // C: -127.5 gives 0, M: 382.5 gives 255, Y: 127.5 is truncated.
  EXPECT_EQ(CmykToRgb(CmykColor(1.5, -0.5, 0.5, 0)), RgbColor(0, 255, 127));
  EXPECT_EQ(CmykToRgb(CmykColor(std::nan(""), 0, 0, 0)), RgbColor(0, 255, 255));
  EXPECT_EQ(HsvToRgb(HsvColor(0, 2.0, 2.0)), RgbColor(255, 0, 0));
  EXPECT_EQ(HsvToRgb(HsvColor(INT_MAX, 1, 1)), RgbColor(255, 0, 0));
}

}  // namespace
}  // namespace tintara
