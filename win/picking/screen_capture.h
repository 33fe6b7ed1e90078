#pragma once
// Reading the screen. Desktop composition makes every GetPixel on the screen a round trip to
// the compositor (milliseconds each), so an update copies the one block it needs with a single
// BitBlt and reads every point from that copy.

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/app/settings.h"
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

class CScreenSnapshot;

// What one update of a pick reads at the pointer.
struct PickReading {
  ScreenPoint pointer;
  ScreenRect screen;                // the monitor that holds the pointer
  PixelBlock pixels;                // the one block copied (PickBlockRect)
  std::optional<ColorValue> color;  // none off the screen: the rest of the update still runs
};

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
  // One update's reading at `pointer`: the block and the colour the settings take from it.
  PickReading ReadPick(const Settings& settings, ScreenPoint pointer);
  // The monitors are asked for again at the next read (WM_DISPLAYCHANGE).
  void DisplayChanged() { monitors_.clear(); }
  // While `frozen` is set, every capture reads that still copy of the screen instead of the
  // screen (null: the screen again). The copy must outlive its use here.
  void ReadFrom(const CScreenSnapshot* frozen) { frozen_ = frozen; }

 private:
  bool EnsureBitmap(const ScreenRect& rect);
  void ReleaseBitmap();

  std::vector<ScreenRect> monitors_;
  const CScreenSnapshot* frozen_ = nullptr;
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

  // A memory device context holding the copy, its rectangle's top left corner at (0, 0); null
  // when the screen could not be read.
  HDC Dc() const { return copied_ ? memory_ : nullptr; }
  // The screen rectangle copied.
  const ScreenRect& Rect() const { return rect_; }
  // The copy's pixels inside `rect`, an empty block when the screen could not be read or
  // `rect` lies outside the copy. Only the pixels asked for are converted: a copy of the
  // whole screen is read a small square at a time.
  PixelBlock Read(const ScreenRect& rect) const;
  // Copies the same rectangle of the screen again into the same bitmap (making a bitmap of a
  // whole screen costs a good part of the copy itself); false when the copy failed.
  bool Retake();

 private:
  ScreenRect rect_;
  HDC screen_ = nullptr;  // kept for Retake: taking it anew costs more than a small copy
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  void* bits_ = nullptr;
  bool copied_ = false;
};

}  // namespace tintara
