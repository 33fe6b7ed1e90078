#pragma once
// Painting into a bitmap and copying it to the window in one go, so a control that fills,
// frames and writes over itself never shows the steps (no flicker). The buffer's device
// context takes the target's coordinates: callers draw at the same places as on the window.

#include <windows.h>

#include <functional>

namespace tintara {

class COffscreenPainter {
 public:
  COffscreenPainter(HDC target, const RECT& area);
  // Copies the picture to the target.
  ~COffscreenPainter();
  COffscreenPainter(const COffscreenPainter&) = delete;
  COffscreenPainter& operator=(const COffscreenPainter&) = delete;

  // The target itself when no bitmap could be made: then painting flickers but still happens.
  HDC Dc() const { return memory_ ? memory_ : target_; }

 private:
  HDC target_;
  RECT area_;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

// A whole WM_PAINT of `window`: `draw` paints the client area into a buffer (with the window's
// font selected), which is then copied to the window.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& client)>& draw);

}  // namespace tintara
