#pragma once
// The magnifier's off-screen picture: the hint band over the enlarged square of the screen,
// framed and crossed in the frame colour. Painted whole into a bitmap, then copied to the
// window in one block, so the window never shows a half-painted step.

#include <windows.h>

#include <string>

#include "core/color/color_value.h"
#include "core/picking/magnifier_geometry.h"

namespace tintara {

class CMagnifierImage {
 public:
  CMagnifierImage() = default;
  ~CMagnifierImage();
  CMagnifierImage(const CMagnifierImage&) = delete;
  CMagnifierImage& operator=(const CMagnifierImage&) = delete;

  // A new bitmap, `width` wide and width + 20 high; false when none could be made.
  bool Create(int width);

  // Paints the hint text, the screen's `source` stretched over the zoom area and the frame.
  // False, leaving the last picture, when the screen cannot be read.
  bool Paint(const ScreenRect& source, ColorValue frame, const std::wstring& hint, HFONT font);
  void CopyTo(HDC target) const;

 private:
  void Release();

  int width_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace tintara
