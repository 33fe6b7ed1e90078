#pragma once
// Where the magnifier sits and what it shows: a square of the screen around the pointer,
// enlarged to the side W, under a hint band of height 20, 50 pixels away from the pointer.
// "The screen" is the monitor that holds the pointer; on a single monitor that is the whole
// screen. The zoom factor is an area ratio: the source square has s * s = W * W / Z pixels.

#include <string>
#include <string_view>

#include "core/color/color_value.h"
#include "core/picking/screen_area.h"

namespace tintara {

inline constexpr int kMagnifierHintHeight = 20;
inline constexpr int kMagnifierPointerOffset = 50;

// s = trunc(sqrt(trunc(W * W / Z))), in floating point as the settings page explains the
// factor. A factor below 1 counts as 1.
int MagnifierSourceSide(int width, int factor);

// (x - s/2, y - s/2, x + s/2, y + s/2): an odd side loses one pixel, both halves truncated.
ScreenRect MagnifierSourceRect(ScreenPoint pointer, int side);

// The window, W wide and W + 20 high: left of the pointer past two thirds of the screen's
// width, above it past two thirds of its height, else right of and below it. Thirds are
// whole pixels counted from the screen's own corner; no clamping to the edges.
ScreenRect MagnifierWindowRect(ScreenPoint pointer, int width, const ScreenRect& screen);

// The picture in window coordinates: hint band, zoom area and the crosshair's two lines.
struct MagnifierPicture {
  ScreenRect hint;
  ScreenRect zoom;
  int crossX = 0;  // vertical line, across the zoom area's height
  int crossY = 0;  // horizontal line, across its width
  bool operator==(const MagnifierPicture&) const = default;
};
MagnifierPicture MagnifierPictureOf(int width);

// The hint prints the inverse of the colour handed in (callers hand in the inverse of the
// pixel, so the pixel's own colour is printed); an empty format prints the web form. A sampled
// square larger than one pixel is named after the colour, as in "#339D66 5×5".
std::string MagnifierHint(ColorValue given, std::string_view format, int sampleSize);

// The outline of the sampled square of `sampleSize` pixels around the pointer in the zoom area
// of a magnifier `width` wide showing a source square of side `side`: the ring of zoom pixels
// just outside the enlarged square's own, as a half-open rectangle in the area's coordinates
// (its outermost pixels are the ring), cut to the area. Empty for a size of 1.
ScreenRect MagnifierSampleOutline(int width, int side, int sampleSize);

}  // namespace tintara
