#pragma once
// Reading the screen. Desktop composition makes every GetPixel on the screen a round trip to
// the compositor (milliseconds each), so an update copies the one block it needs with a single
// BitBlt and reads every point from that copy.

#include <windows.h>

#include <vector>

#include "core/picking/screen_area.h"

namespace tintara {

ScreenPoint PointerPosition();

// The monitor that holds `point` (the nearest one when none does), in physical pixels.
ScreenRect MonitorRectAt(ScreenPoint point);

// Copies `rect` of the screen; an empty block when the screen cannot be read (no screen
// device context, a locked desktop) or the rectangle is empty.
PixelBlock CaptureScreen(const ScreenRect& rect);

// The reads of a running pick, many a second: what each one needs is kept between them (the
// screen's device context, the memory bitmap, the monitors' rectangles), since setting it up
// costs more than the copy itself (asking for a monitor's rectangle alone takes a quarter of
// a millisecond under wine). Same results as MonitorRectAt and CaptureScreen.
class CScreenReader {
 public:
  CScreenReader() = default;
  ~CScreenReader();
  CScreenReader(const CScreenReader&) = delete;
  CScreenReader& operator=(const CScreenReader&) = delete;

  ScreenRect MonitorRectAt(ScreenPoint point);
  PixelBlock Capture(const ScreenRect& rect);
  // The monitors are asked for again at the next read (WM_DISPLAYCHANGE).
  void DisplayChanged() { monitors_.clear(); }

 private:
  bool EnsureBitmap(const ScreenRect& rect);
  void ReleaseBitmap();

  std::vector<ScreenRect> monitors_;
  HDC screen_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  void* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tintara
