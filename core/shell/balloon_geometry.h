#pragma once
// The outline of the balloon window: an ellipse that leaves a strip on the left for a small
// pointer, and the rectangle inside the ellipse that holds its text.

#include <array>

#include "core/controls/pixel_geometry.h"

namespace tintara::balloon {

// The pointer takes this much of the client width on the left.
inline constexpr int kPointerWidth = 10;

struct Outline {
  PixelRect ellipse;                  // bounding rectangle of the ellipse
  std::array<PixelPoint, 3> pointer;  // the triangle on the ellipse's left
};

// For a client area of `width` x `height` pixels.
Outline OutlineOf(int width, int height);

// The rectangle inscribed in the ellipse: half sizes of the ellipse's times sqrt(1/2), cut to
// whole pixels, around the ellipse's centre.
PixelRect TextRect(int width, int height);

}  // namespace tintara::balloon
