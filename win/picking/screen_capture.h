#pragma once
// Reading the screen. Desktop composition makes every GetPixel on the screen a round trip to
// the compositor (milliseconds each), so an update copies the one block it needs with a single
// BitBlt and reads every point from that copy.

#include <windows.h>

#include "core/picking/screen_area.h"

namespace tintara {

ScreenPoint PointerPosition();

// The monitor that holds `point` (the nearest one when none does), in physical pixels.
ScreenRect MonitorRectAt(ScreenPoint point);

// Copies `rect` of the screen; an empty block when the screen cannot be read (no screen
// device context, a locked desktop) or the rectangle is empty.
PixelBlock CaptureScreen(const ScreenRect& rect);

}  // namespace tintara
