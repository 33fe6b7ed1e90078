#include "core/mainwnd/contrast_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/color/color_spaces.h"
#include "core/color/format_template.h"

namespace tintara {
namespace {

constexpr double kNormalAA = 4.5;
constexpr double kNormalAAA = 7.0;
constexpr double kLargeAA = 3.0;
constexpr double kLargeAAA = 4.5;
constexpr std::string_view kWebColorFormat = "#%HR%HG%HB";
constexpr std::string_view kPassed = "通过";
constexpr std::string_view kFailed = "未通过";

std::string_view Mark(bool passed) { return passed ? kPassed : kFailed; }

std::string MarksLine(std::string_view head, bool aa, bool aaa) {
  return std::string(head) + "AA " + std::string(Mark(aa)) + "，AAA " + std::string(Mark(aaa));
}

}  // namespace

// The guidelines decode sRGB with its own curve and threshold, the one Lab is computed from.
double RelativeLuminance(ColorValue color) {
  return 0.2126 * SrgbToLinear(RedOf(color)) + 0.7152 * SrgbToLinear(GreenOf(color)) +
         0.0722 * SrgbToLinear(BlueOf(color));
}

double ContrastRatio(ColorValue a, ColorValue b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastMarks MarksOf(double ratio) {
  return {ratio >= kNormalAA, ratio >= kNormalAAA, ratio >= kLargeAA, ratio >= kLargeAAA};
}

std::string RatioText(double ratio) {
  char text[16];
  // Ratios are positive, so std::round's halves away from zero are the display rounding's.
  std::snprintf(text, sizeof text, "%.2f:1", std::round(ratio * 100.0) / 100.0);
  return text;
}

ContrastReport DescribeContrast(ColorValue text, ColorValue background) {
  const double ratio = ContrastRatio(text, background);
  const ContrastMarks marks = MarksOf(ratio);
  return {"对比度：" + RatioText(ratio) + "（文字 " + RenderColor(text, kWebColorFormat) +
              "，背景 " + RenderColor(background, kWebColorFormat) + "）",
          MarksLine("普通文字：", marks.normalAA, marks.normalAAA),
          MarksLine("大号文字：", marks.largeAA, marks.largeAAA)};
}

std::string ContrastCopyText(const ContrastReport& report) {
  return report.ratioLine + "\r\n" + report.normalLine + "\r\n" + report.largeLine + "\r\n";
}

std::string ContrastTooltipLine(ColorValue text, ColorValue background) {
  const double ratio = ContrastRatio(text, background);
  const ContrastMarks marks = MarksOf(ratio);
  return "对比度：" + RatioText(ratio) + "（普通文字 AA " + std::string(Mark(marks.normalAA)) +
         "，大号文字 AA " + std::string(Mark(marks.largeAA)) + "）";
}

}  // namespace tintara
