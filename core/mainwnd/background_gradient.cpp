#include "core/mainwnd/background_gradient.h"

#include <algorithm>

#include "core/color/color_operations.h"

namespace tintara {
namespace {

constexpr int kBandNumerator = 5;
constexpr int kBandDenominator = 6;
constexpr int kStepDenominator = 384;

int Channel(int from, int to, int distance, int span) {
  return from + (to - from) * distance / span;
}

ColorValue Toward(ColorValue from, ColorValue to, int distance, int span) {
  return MakeColorValue(
      static_cast<std::uint8_t>(Channel(RedOf(from), RedOf(to), distance, span)),
      static_cast<std::uint8_t>(Channel(GreenOf(from), GreenOf(to), distance, span)),
      static_cast<std::uint8_t>(Channel(BlueOf(from), BlueOf(to), distance, span)));
}

}  // namespace

std::vector<GradientFill> BackgroundGradient(int width, const ColorScheme& scheme) {
  std::vector<GradientFill> fills;
  if (width <= 0) return fills;
  const int band = kBandNumerator * width / kBandDenominator;
  const int step = std::max(1, kBandNumerator * width / kStepDenominator);
  fills.push_back({band, width, scheme.second});
  int right = band;
  for (; right - step >= 0; right -= step) {
    const int left = right - step;
    fills.push_back({left, right, Toward(scheme.second, scheme.first, band - left, band)});
  }
  if (right > 0) fills.push_back({0, right, scheme.first});
  return fills;
}

ColorValue LabelColor(const ColorScheme& scheme) { return InvertColor(scheme.first); }

}  // namespace tintara
