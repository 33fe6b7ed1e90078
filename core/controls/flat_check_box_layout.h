#pragma once
// Where CFlatCheckBox draws its parts, in client pixels from its top-left corner, and its
// colours. The box is fixed in size; only the focus frame follows the caption's width.

#include <array>

#include "core/color/color_value.h"
#include "core/controls/pixel_geometry.h"

namespace tintara::flat_check_box {

inline constexpr PixelRect kBox = {0, 0, 12, 12};
// The tick: two strokes, 2 pixels wide.
inline constexpr int kTickWidth = 2;
inline constexpr std::array<std::array<PixelPoint, 2>, 2> kTickStrokes = {{
    {{{2, 3}, {3, 8}}},
    {{{3, 9}, {9, 3}}},
}};
inline constexpr PixelPoint kCaptionOrigin = {16, 0};

inline constexpr ColorValue kUpperLeftEdgeColor = MakeColorValue(128, 128, 128);
inline constexpr ColorValue kLowerRightEdgeColor = MakeColorValue(255, 255, 255);
inline constexpr ColorValue kFocusFrameColor = MakeColorValue(153, 153, 204);
inline constexpr ColorValue kTickColor = MakeColorValue(0, 0, 0);

// The hollow frame drawn while the box has the focus, around the caption.
constexpr PixelRect FocusFrame(int captionWidth) {
  return {kCaptionOrigin.x - 1, kBox.top, captionWidth + kCaptionOrigin.x, kBox.bottom};
}

}  // namespace tintara::flat_check_box
