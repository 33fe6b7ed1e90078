#pragma once
// The magnifier's off-screen picture: the hint band over the enlarged square of the screen,
// framed and crossed in the frame colour. Painted whole into a bitmap, then copied to the
// window in one block, so the window never shows a half-painted step.

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/color/color_value.h"
#include "core/picking/zoom_wnd_model.h"
#include "win/picking/screen_capture.h"

namespace tintara {

class CMagnifierImage {
 public:
  CMagnifierImage() = default;
  ~CMagnifierImage();
  CMagnifierImage(const CMagnifierImage&) = delete;
  CMagnifierImage& operator=(const CMagnifierImage&) = delete;

  // A new bitmap, `width` wide and width + 20 high; false when none could be made.
  bool Create(int width);

  // Paints the hint text, the screen's `source` stretched over the zoom area, the frame and
  // `outline` (zoom-area coordinates, none when empty) in the frame colour. False, leaving the
  // last picture, when the screen cannot be read.
  bool Paint(const ScreenRect& source, ColorValue frame, const std::wstring& hint, HFONT font,
             const ScreenRect& outline);
  void CopyTo(HDC target) const;
  // While `frozen` is set, the square is copied from that still copy of the screen instead of
  // the screen (null: the screen again). The copy must outlive its use here.
  void ReadFrom(const CScreenSnapshot* frozen) { frozen_ = frozen; }

 private:
  // A bitmap selected into a memory device context of its own.
  struct Bitmap {
    ~Bitmap();
    bool Create(HDC screen, int w, int h);
    void Release();
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;  // 32-bit top-down rows, `width` pixels each
    int width = 0;
    int height = 0;
  };

  // The screen's device context, kept from the first paint on: taking it anew costs more
  // than the stretch itself.
  bool HoldScreen();
  // The copy of the screen's square, at least w by h.
  bool HoldSource(int w, int h);
  static std::uint32_t* Words(const Bitmap& bitmap);

  // The square's copy from the screen, or from the still copy; false when none could be made.
  bool CopySource(const ScreenRect& source);

  int width_ = 0;
  const CScreenSnapshot* frozen_ = nullptr;
  HDC screen_ = nullptr;
  Bitmap image_;
  Bitmap source_;
  std::wstring paintedHint_;  // the text the band in the picture shows
};

}  // namespace tintara
