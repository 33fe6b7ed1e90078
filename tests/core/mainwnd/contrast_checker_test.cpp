#include "core/mainwnd/contrast_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tintara {
namespace {

// The guidelines' formula written out again, in long double and with the older threshold
// 0.03928 of WCAG 2.0, which no 8-bit channel tells apart from 2.2's 0.04045.
long double ReferenceLuminance(ColorValue color) {
  const auto linear = [](unsigned channel) {
    const long double c = channel / 255.0L;
    return c <= 0.03928L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L);
  };
  return 0.2126L * linear(color & 0xFF) + 0.7152L * linear(color >> 8 & 0xFF) +
         0.0722L * linear(color >> 16 & 0xFF);
}

long double ReferenceRatio(ColorValue a, ColorValue b) {
  const long double la = ReferenceLuminance(a), lb = ReferenceLuminance(b);
  return (std::fmax(la, lb) + 0.05L) / (std::fmin(la, lb) + 0.05L);
}

ColorValue Web(unsigned rrggbb) {
  return MakeColorValue(static_cast<std::uint8_t>(rrggbb >> 16),
                        static_cast<std::uint8_t>(rrggbb >> 8), static_cast<std::uint8_t>(rrggbb));
}

TEST(ContrastChecker, WellKnownPairsHaveTheirPublishedRatios) {
  struct Case {
    unsigned text, background;
    const char* ratio;
  } cases[] = {
      {0x000000, 0xFFFFFF, "21.00:1"}, {0x777777, 0xFFFFFF, "4.48:1"},
      {0x767676, 0xFFFFFF, "4.54:1"},  // the lightest grey on white that passes AA
      {0x595959, 0xFFFFFF, "7.00:1"},  // ... and AAA
      {0x949494, 0xFFFFFF, "3.03:1"},  {0xFF0000, 0xFFFFFF, "4.00:1"},
      {0x0000FF, 0xFFFFFF, "8.59:1"},  {0x00FF00, 0x000000, "15.30:1"},
      {0xFFFF00, 0xFFFFFF, "1.07:1"},  {0xFFFFFF, 0xFFFFFF, "1.00:1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RatioText(ContrastRatio(Web(c.text), Web(c.background))), c.ratio) << c.ratio;
    // The order of the two colours does not matter.
    EXPECT_EQ(RatioText(ContrastRatio(Web(c.background), Web(c.text))), c.ratio) << c.ratio;
  }
}

TEST(ContrastChecker, RatiosAgreeWithAnIndependentComputation) {
  std::mt19937 random(19);
  for (int i = 0; i < 16; ++i) {
    const ColorValue a = random() & kMaxColorValue, b = random() & kMaxColorValue;
    const long double expected = ReferenceRatio(a, b);
    EXPECT_NEAR(ContrastRatio(a, b), static_cast<double>(expected), 1e-9) << a << " " << b;
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1",
                  static_cast<double>(std::round(expected * 100) / 100));
    EXPECT_EQ(RatioText(ContrastRatio(a, b)), text);
    const ContrastMarks marks = MarksOf(ContrastRatio(a, b));
    EXPECT_EQ(marks, (ContrastMarks{expected >= 4.5L, expected >= 7.0L, expected >= 3.0L,
                                    expected >= 4.5L}));
  }
}

TEST(ContrastChecker, MarksCompareTheRatioBeforeItIsRounded) {
  const struct {
    double ratio;
    ContrastMarks marks;
    const char* shown;
  } cases[] = {
      {2.999, {false, false, false, false}, "3.00:1"}, {3.0, {false, false, true, false}, "3.00:1"},
      {4.499, {false, false, true, false}, "4.50:1"},  {4.5, {true, false, true, true}, "4.50:1"},
      {6.999, {true, false, true, true}, "7.00:1"},    {7.0, {true, true, true, true}, "7.00:1"},
      {4.125, {false, false, true, false}, "4.13:1"},  // a half (exact in binary) goes up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarksOf(c.ratio), c.marks) << c.ratio;
    EXPECT_EQ(RatioText(c.ratio), c.shown) << c.ratio;
  }
}

TEST(ContrastChecker, TheWindowsLinesAndTheCopiedText) {
  const ContrastReport report = DescribeContrast(Web(0x777777), Web(0xFFFFFF));
  EXPECT_EQ(report,
            (ContrastReport{"对比度：4.48:1（文字 #777777，背景 #FFFFFF）",
                            "普通文字：AA 未通过，AAA 未通过", "大号文字：AA 通过，AAA 未通过"}));
  EXPECT_EQ(ContrastCopyText(report),
            "对比度：4.48:1（文字 #777777，背景 #FFFFFF）\r\n普通文字：AA 未通过，AAA 未通过\r\n"
            "大号文字：AA 通过，AAA 未通过\r\n");
  EXPECT_EQ(DescribeContrast(Web(0x595959), Web(0xFFFFFF)).normalLine,
            "普通文字：AA 通过，AAA 通过");
  EXPECT_EQ(ContrastTooltipLine(Web(0x949494), Web(0xFFFFFF)),
            "对比度：3.03:1（普通文字 AA 未通过，大号文字 AA 通过）");
}

}  // namespace
}  // namespace tintara
