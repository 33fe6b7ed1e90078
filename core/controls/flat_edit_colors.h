#pragma once
// The one-pixel frame of a flat edit box: a sunken pair of lines at rest, one lit colour while
// the pointer is over it or it has the focus.

#include "core/color/color_value.h"

namespace tintara::flat_edit {

inline constexpr ColorValue kUpperLeft = MakeColorValue(167, 166, 170);
inline constexpr ColorValue kLowerRight = MakeColorValue(255, 255, 255);
inline constexpr ColorValue kLit = MakeColorValue(214, 211, 206);

struct FrameColors {
  ColorValue upperLeft = 0;
  ColorValue lowerRight = 0;
  friend bool operator==(const FrameColors&, const FrameColors&) = default;
};

// `light_border` off keeps the frame at rest whatever happens.
constexpr FrameColors FrameOf(bool hot, bool focused, bool light_border) {
  if (light_border && (hot || focused)) return {kLit, kLit};
  return {kUpperLeft, kLowerRight};
}

}  // namespace tintara::flat_edit
