#pragma once
// The contrast of the test area's text colour on its background colour, as the Web Content
// Accessibility Guidelines 2.2 measure it: the relative luminance L of each sRGB colour, and
// (L1 + 0.05) / (L2 + 0.05) with the lighter one above. Text passes level AA at 4.5 and AAA at
// 7; large text (18 points, or 14 points bold) at 3 and 4.5. The window "对比度 - Huemira",
// the test area's tooltip and the copied text all say it in the words below.

#include <string>
#include <string_view>

#include "core/color/color_value.h"

namespace tintara {

// 0 for black to 1 for white.
double RelativeLuminance(ColorValue color);
// From 1 (the same luminance) to 21 (black and white), whichever colour is the lighter.
double ContrastRatio(ColorValue a, ColorValue b);

struct ContrastMarks {
  bool normalAA = false;
  bool normalAAA = false;
  bool largeAA = false;
  bool largeAAA = false;

  friend bool operator==(const ContrastMarks&, const ContrastMarks&) = default;
};

// The guidelines compare the ratio itself: 4.499 fails AA, although it is shown as 4.50.
ContrastMarks MarksOf(double ratio);

// The ratio with two decimals, halves away from zero: "4.48:1".
std::string RatioText(double ratio);

// What the window shows, line by line (GBK):
//   "对比度：4.48:1（文字 #777777，背景 #FFFFFF）"
//   "普通文字：AA 未通过，AAA 未通过"
//   "大号文字：AA 通过，AAA 未通过"
struct ContrastReport {
  std::string ratioLine;
  std::string normalLine;
  std::string largeLine;

  friend bool operator==(const ContrastReport&, const ContrastReport&) = default;
};
ContrastReport DescribeContrast(ColorValue text, ColorValue background);

// "复制": the three lines, each ending in CR LF.
std::string ContrastCopyText(const ContrastReport& report);

// The line the test area's tooltip gets below its own text:
// "对比度：4.48:1（普通文字 AA 未通过，大号文字 AA 通过）".
std::string ContrastTooltipLine(ColorValue text, ColorValue background);

// The window's samples: a line of normal text and one of large text in the two colours.
inline constexpr std::string_view kNormalSampleText = "普通文字 Aa";
inline constexpr std::string_view kLargeSampleText = "大号文字 Aa";

}  // namespace tintara
