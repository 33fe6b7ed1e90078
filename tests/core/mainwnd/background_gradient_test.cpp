#include "core/mainwnd/background_gradient.h"

#include <gtest/gtest.h>

#include "core/app/settings.h"

namespace tintara {
namespace {

constexpr ColorValue Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return MakeColorValue(r, g, b);
}

// "蓝色": first RGB(0, 119, 236), second RGB(251, 255, 243).
const ColorScheme kBlue{"蓝色", Rgb(0, 119, 236), Rgb(251, 255, 243)};

TEST(BackgroundGradient, BandThenStripesThenTheFirstColour) {
  // W = 400: l = 333, step = 2000 / 384 = 5; 66 stripes reach x = 3, the rest is the first colour.
  const std::vector<GradientFill> fills = BackgroundGradient(400, kBlue);
  ASSERT_EQ(fills.size(), 1u + 66u + 1u);
  EXPECT_EQ(fills.front(), (GradientFill{333, 400, kBlue.second}));
  // Far edge 5 from l: 251 - 251 * 5 / 333, 255 - 136 * 5 / 333, 243 - 7 * 5 / 333, truncated.
  EXPECT_EQ(fills[1], (GradientFill{328, 333, Rgb(248, 253, 243)}));
  EXPECT_EQ(fills[66], (GradientFill{3, 8, Rgb(3, 121, 237)}));  // far edge 330 from l
  EXPECT_EQ(fills.back(), (GradientFill{0, 3, kBlue.first}));
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_EQ(fills[i].x1, fills[i - 1].x0);
}

TEST(BackgroundGradient, ExactStripesEndInTheFirstColour) {
  // W = 384: l = 320, step = 5, 64 stripes; the last reaches x = 0 at the full distance.
  const std::vector<GradientFill> fills = BackgroundGradient(384, kBlue);
  ASSERT_EQ(fills.size(), 65u);
  EXPECT_EQ(fills.back(), (GradientFill{0, 5, kBlue.first}));
}

TEST(BackgroundGradient, NarrowWindowsStillGetWholeFills) {
  EXPECT_TRUE(BackgroundGradient(0, kBlue).empty());
  EXPECT_EQ(BackgroundGradient(5, kBlue).front(), (GradientFill{4, 5, kBlue.second}));
  EXPECT_EQ(BackgroundGradient(5, kBlue).size(), 5u);  // step at least 1
  EXPECT_EQ(BackgroundGradient(1, kBlue), (std::vector<GradientFill>{{0, 1, kBlue.second}}));
}

TEST(BackgroundGradient, LabelsUseTheInverseOfTheFirstColour) {
  EXPECT_EQ(LabelColor(kBlue), Rgb(255, 136, 19));
}

TEST(ColorSchemeList, DefaultListFollowsTheNeutralScheme) {
  const std::vector<ColorScheme> schemes = ParseColorSchemes(Settings{}.OptionColorStyleSetting);
  ASSERT_EQ(schemes.size(), 9u);
  EXPECT_EQ(schemes[0], (ColorScheme{"无", 15459040, 15459040}));
  EXPECT_EQ(schemes[1], (ColorScheme{"红色", Rgb(222, 0, 0), Rgb(251, 255, 243)}));
  EXPECT_EQ(SchemeAt(schemes, Settings{}.ColorStyleSetting), kBlue);
  EXPECT_EQ(schemes[8].name, "自定义");
}

TEST(ColorSchemeList, BadPiecesAreSkippedAndBadIndicesGiveTheNeutralScheme) {
  // "亅" is 0x81 0x7C in GBK: its trail byte is '|' and must not split the entry.
  const std::vector<ColorScheme> schemes =
      ParseColorSchemes("a:1|b:2|c:-5:2|亅:3:4||d:5:6:7|e:99999999999:1");
  ASSERT_EQ(schemes.size(), 3u);
  EXPECT_EQ(schemes[1], (ColorScheme{"亅", 3, 4}));
  EXPECT_EQ(schemes[2], (ColorScheme{"d", 5, 7}));  // colour 1 is "5:6", read as 5
  EXPECT_EQ(SchemeAt(schemes, 3).name, "无");
  EXPECT_EQ(SchemeAt(schemes, -1).name, "无");
  EXPECT_EQ(ParseColorSchemes("").size(), 1u);
}

TEST(ColorSchemeList, WritingBackKeepsTheEntriesAfterTheNeutralOne) {
  EXPECT_EQ(FormatColorSchemes(ParseColorSchemes(Settings{}.OptionColorStyleSetting)),
            Settings{}.OptionColorStyleSetting);
  // Pieces that did not read are gone, colours are written as plain numbers.
  EXPECT_EQ(FormatColorSchemes(ParseColorSchemes("x:1|亅: 007:4|c:-5:2")), "亅:7:4");
  EXPECT_EQ(FormatColorSchemes(ParseColorSchemes("bad")), "");
}

}  // namespace
}  // namespace tintara
