#include "core/color/overlay.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/color/rgb_color.h"

namespace tintara {
namespace {

ColorValue Rgb(int r, int g, int b) { return RgbColor(r, g, b).Value(); }

const ColorValue kWhite = Rgb(255, 255, 255);
const ColorValue kBlack = Rgb(0, 0, 0);

TEST(OverlayResultTest, BlendsLowerIntoUpperByTheOpacity) {
  EXPECT_EQ(OverlayResult(kBlack, kWhite, 50), Rgb(127, 127, 127));
  EXPECT_EQ(OverlayResult(kBlack, kWhite, 0), Rgb(254, 254, 254));  // f is just below 1
  EXPECT_EQ(OverlayResult(kBlack, kWhite, 100), kBlack);
  EXPECT_EQ(OverlayResult(kBlack, kWhite, 75), Rgb(63, 63, 63));
}

// Transparencies outside 0..100 come from hand-edited settings: w = 100 - t must not overflow
// for any of them (UBSan stops the test if it does).
TEST(OverlayResultTest, TransparenciesOutsideTheRangeGiveOneOfTheTwoColours) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const ColorValue lower = Rgb(10, 20, 30), upper = Rgb(200, 150, 100);
  const struct {
    int transparency;
    ColorValue expected;
  } cases[] = {
      {101, lower},       {102, lower},        {kMax, lower},       {kMax - 99, lower},
      {-1, upper},        {-2, upper},         {kMin, upper},       {kMin + 1, upper},
      {kMin + 99, upper}, {kMin + 100, upper}, {kMin + 101, upper}, {100, lower},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OverlayResult(lower, upper, c.transparency), c.expected) << c.transparency;
  }
}

struct InverseCase {
  ColorValue upper, lower, current;
  std::optional<int> transparency;
};

class InverseOverlayTest : public testing::TestWithParam<InverseCase> {};

TEST_P(InverseOverlayTest, FindsTheTransparency) {
  const InverseCase& c = GetParam();
  EXPECT_EQ(InverseOverlayTransparency(c.upper, c.lower, c.current), c.transparency);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InverseOverlayTest,
    testing::Values(
        // w = 25.098 rounds to 25.
        InverseCase{kWhite, kBlack, Rgb(64, 64, 64), 75},
        InverseCase{kWhite, kBlack, Rgb(127, 127, 127), 50},  // 49.8 rounds half up
        InverseCase{kWhite, kBlack, kWhite, 0}, InverseCase{kWhite, kBlack, kBlack, 100},
        InverseCase{Rgb(9, 9, 9), Rgb(9, 9, 9), Rgb(9, 9, 9), 50},
        InverseCase{Rgb(9, 9, 9), Rgb(9, 9, 9), Rgb(9, 9, 8), std::nullopt},
        // Only red differs: green and blue are not looked at.
        InverseCase{Rgb(255, 0, 0), kBlack, Rgb(128, 200, 50), 50},
        InverseCase{Rgb(200, 100, 0), kBlack, Rgb(100, 60, 0), std::nullopt},
        InverseCase{Rgb(200, 100, 0), kBlack, Rgb(100, 50, 77), 50},
        InverseCase{Rgb(0, 200, 100), kBlack, Rgb(0, 101, 51), 49},  // 50.5 and 51 both give 51
        // A share outside 0..100 is no transparency the rate field can hold.
        InverseCase{Rgb(100, 0, 0), kBlack, Rgb(200, 0, 0), std::nullopt},
        InverseCase{Rgb(100, 0, 0), Rgb(50, 0, 0), Rgb(0, 0, 0), std::nullopt},
        InverseCase{Rgb(100, 100, 0), Rgb(50, 50, 0), Rgb(0, 0, 0), std::nullopt},
        InverseCase{Rgb(100, 100, 0), kBlack, Rgb(200, 200, 0), std::nullopt},
        // Lower above upper: the share is still (X - L) / (U - L).
        InverseCase{kBlack, kWhite, Rgb(64, 64, 64), 25}));

TEST(InverseOverlayTest, FailureTextNamesTheThreeColours) {
  EXPECT_EQ(InverseOverlayFailureText(Rgb(200, 100, 0), kBlack, Rgb(100, 60, 0)),
            "对不起，无法根据：\n\n上层色（RGB(200,100,0)），下层色（RGB(0,0,0)）\n\n来叠加出："
            "\n\n当前颜色（RGB(100,60,0)）。");
}

}  // namespace
}  // namespace tintara
