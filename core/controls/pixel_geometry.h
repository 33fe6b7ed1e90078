#pragma once
// Client-area geometry of the drawn controls, in pixels, with the platform's conventions: a
// rectangle holds its left and top edges but not its right and bottom ones.

namespace tintara {

struct PixelPoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Contains(PixelPoint p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr PixelRect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace tintara
