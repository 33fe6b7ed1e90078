#pragma once
// Reading the screen. Desktop composition makes every GetPixel on the screen a round trip to
// the compositor (milliseconds each), so an update copies the one block it needs with a single
// BitBlt and reads every point from that copy.

#include <windows.h>

#include <utility>
#include <vector>

#include "core/picking/screen_area.h"

namespace tintara {

ScreenPoint PointerPosition();

// The monitor that holds `point` (the nearest one when none does), in physical pixels.
ScreenRect MonitorRectAt(ScreenPoint point);

// Copies `rect` of the screen; an empty block when the screen cannot be read (no screen
// device context, a locked desktop) or the rectangle is empty.
PixelBlock CaptureScreen(const ScreenRect& rect);

// The header of a 32-bit top-down DIB, w by h: the form every copy of the screen is made in
// (under wine a copy into a device-dependent bitmap costs twice as much).
BITMAPINFO TopDownBitmapInfo(int width, int height);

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

// A copy of a screen rectangle kept both as a bitmap to paint from and as pixels to read.
class CScreenSnapshot {
 public:
  explicit CScreenSnapshot(const ScreenRect& rect);
  ~CScreenSnapshot();
  CScreenSnapshot(const CScreenSnapshot&) = delete;
  CScreenSnapshot& operator=(const CScreenSnapshot&) = delete;

  // A memory device context holding the copy at (0, 0); null when the screen could not be
  // read.
  HDC Dc() const { return copied_ ? memory_ : nullptr; }
  // The copy's pixels, an empty block when the screen could not be read.
  const PixelBlock& Pixels() const { return pixels_; }
  PixelBlock TakePixels() { return std::move(pixels_); }

 private:
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  bool copied_ = false;
  PixelBlock pixels_;
};

}  // namespace tintara
