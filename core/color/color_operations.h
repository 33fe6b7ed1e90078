#pragma once
// The colour commands "取反颜色", "取安全色" and "取打印色", and the blend of two colours behind the
// overlay.

#include "core/color/color_value.h"

namespace tintara {

ColorValue InvertColor(ColorValue value);

// Each channel moves to the nearer multiple of 51 (a remainder of 26 or more rounds up).
ColorValue WebSafeSnap(ColorValue value);
bool IsWebSafe(ColorValue value);

// R 255 becomes 244, G is clamped to 42..196, B to 1..200.
ColorValue PrintClamp(ColorValue value);
// False only when R is 255, G lies outside 42..196 and B outside 1..200 together.
bool IsPrintable(ColorValue value);

// rate < 0 gives `first`, rate > 100 gives `second`; otherwise each channel is
// (1 - f) * first + f * second truncated, with f = rate times the single-precision 0.01, so
// rate 100 still gives 254 where first is 0 and second 255.
ColorValue BlendColors(ColorValue first, ColorValue second, int rate);

}  // namespace tintara
