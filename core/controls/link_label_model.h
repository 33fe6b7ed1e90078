#pragma once
// A static text that behaves as a web link: its colours for the pointer over it and for a link
// opened once, and the rectangle it takes when it fits itself to its caption.

#include "core/color/color_value.h"
#include "core/controls/pixel_geometry.h"

namespace tintara::link_label {

inline constexpr ColorValue kLinkColor = MakeColorValue(0, 0, 255);
inline constexpr ColorValue kHotColor = MakeColorValue(255, 0, 0);
inline constexpr ColorValue kVisitedColor = MakeColorValue(255, 0, 255);

// While hot, the hot colour; else the visited colour once opened; else the link colour.
ColorValue CaptionColor(bool hot, bool visited);

enum class Align { kLeft, kCenter, kRight };

// The control's rectangle resized to `width` x `height` (the caption's size): the vertical
// centre held when the caption is vertically centred, else the top; the horizontal centre for
// centred text, the right edge for right-aligned text, else the left edge.
PixelRect FitToText(const PixelRect& control, int width, int height, Align align,
                    bool vertically_centred);

}  // namespace tintara::link_label
