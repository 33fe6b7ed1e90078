#pragma once
// The main window's background: a band in the scheme's second colour on the right sixth, then
// stripes fading toward the first colour leftward, the rest in the first colour. The model
// labels ("RGB", "HSV", "Lab", "CMYK") are drawn in the inverse of the first colour so they
// stand out from the band they sit on.

#include <vector>

#include "core/color/color_value.h"
#include "core/mainwnd/color_scheme_list.h"

namespace tintara {

// One vertical band of the background, x0 included, x1 not, the full client height.
struct GradientFill {
  int x0 = 0;
  int x1 = 0;
  ColorValue color = 0;

  friend bool operator==(const GradientFill&, const GradientFill&) = default;
};

// The fills for a client area `width` pixels wide, right to left; empty for no width. With l =
// 5W/6 and step = 5W/384 (at least 1): [l, W) in the second colour; then stripes of `step`
// pixels leftward from l, each channel moved from the second toward the first colour in
// proportion to the stripe's far edge's distance from l; what is left at x = 0 in the first
// colour.
std::vector<GradientFill> BackgroundGradient(int width, const ColorScheme& scheme);

// The colour of the model labels.
ColorValue LabelColor(const ColorScheme& scheme);

}  // namespace tintara
