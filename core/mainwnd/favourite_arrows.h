#pragma once
// The "<" and ">" marks beside the favourite buttons, in client coordinates: a press inside one
// scrolls the favourites, and the paint handler draws the mark there while scrolling that way
// is possible.

#include "core/color/color_value.h"
#include "core/controls/pixel_geometry.h"

namespace tintara::favourite_arrows {

inline constexpr int kGap = 2;
inline constexpr int kReach = 9;
inline constexpr int kBottomTrim = 2;
// The brush the marks are filled with.
inline constexpr ColorValue kArrowColor = 0x0AFF0A;

// Left of favourite button 1.
constexpr PixelRect BackArrow(PixelRect firstButton) {
  return {firstButton.left - kReach, firstButton.top, firstButton.left - kGap,
          firstButton.bottom - kBottomTrim};
}

// Right of favourite button 6.
constexpr PixelRect ForwardArrow(PixelRect lastButton) {
  return {lastButton.right + kGap, lastButton.top, lastButton.right + kReach,
          lastButton.bottom - kBottomTrim};
}

}  // namespace tintara::favourite_arrows
