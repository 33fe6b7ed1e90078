#pragma once
// Screen coordinates and a copied block of screen pixels. Every pick reads the screen once per
// update, as one block around the pointer, and answers each point it needs from that copy: a
// point outside the block (off the screen, or not copied) has no colour.

#include <optional>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Half-open: left <= x < right, top <= y < bottom. May lie at negative coordinates (a monitor
// left of or above the primary one).
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(ScreenPoint p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // The part of this rectangle inside `other`; empty when they do not meet.
  ScreenRect Intersect(const ScreenRect& other) const;
  bool operator==(const ScreenRect&) const = default;
};

// The square of side 2 * radius + 1 centred on `centre`, cut to `screen`.
ScreenRect BlockAround(ScreenPoint centre, int radius, const ScreenRect& screen);

// Of the monitors' rectangles, the one that holds `point`, else the nearest one (a pointer
// can sit in a gap between monitors of different sizes); empty without monitors.
ScreenRect MonitorAt(ScreenPoint point, const std::vector<ScreenRect>& monitors);

// Where a picking pop-up goes when the system moves it to a monitor of another scale: to the
// place the system suggests, at its own pixel size. The pop-ups show screen pixels one to one
// (the magnifier's cells, the surrounding colours' cells, the compact window's stored size),
// so scaling them would change what they show, not only how big it looks.
ScreenRect KeepPixelSize(const ScreenRect& current, const ScreenRect& suggested);

// Pixels copied from the screen: row by row from rect.top, each row rect.Width() colours.
class PixelBlock {
 public:
  PixelBlock() = default;
  PixelBlock(ScreenRect rect, std::vector<ColorValue> pixels);

  const ScreenRect& Rect() const { return rect_; }
  std::optional<ColorValue> At(ScreenPoint p) const;
  const std::vector<ColorValue>& Pixels() const { return pixels_; }

 private:
  ScreenRect rect_;
  std::vector<ColorValue> pixels_;
};

}  // namespace tintara
