#pragma once
// Reading the screen. Desktop composition makes every GetPixel on the screen a round trip to
// the compositor (milliseconds each), so an update copies the one block it needs with a single
// BitBlt and reads every point from that copy.

#include <windows.h>

#include <utility>

#include "core/picking/screen_area.h"

namespace tintara {

ScreenPoint PointerPosition();

// The monitor that holds `point` (the nearest one when none does), in physical pixels.
ScreenRect MonitorRectAt(ScreenPoint point);

// Copies `rect` of the screen; an empty block when the screen cannot be read (no screen
// device context, a locked desktop) or the rectangle is empty.
PixelBlock CaptureScreen(const ScreenRect& rect);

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
