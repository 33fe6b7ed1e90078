#include "win/picking/zoom_wnd_image.h"

#include "win/controls/paint_tools.h"
#include "core/picking/pixel_stretch.h"
#include "win/picking/screen_capture.h"

namespace tintara {
namespace {

constexpr COLORREF kHintFill = RGB(100, 200, 100);
constexpr COLORREF kHintFrame = RGB(200, 100, 200);

RECT ToRect(const ScreenRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

std::uint32_t* CMagnifierImage::Words(const Bitmap& bitmap) {
  return static_cast<std::uint32_t*>(bitmap.bits);
}

CMagnifierImage::Bitmap::~Bitmap() { Release(); }

bool CMagnifierImage::Bitmap::Create(HDC screen, int w, int h) {
  Release();
  dc = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownBitmapInfo(w, h);
  bitmap = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (!bitmap) {
    Release();
    return false;
  }
  old = SelectObject(dc, bitmap);
  width = w;
  height = h;
  return true;
}

void CMagnifierImage::Bitmap::Release() {
  if (bitmap) {
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  if (dc) DeleteDC(dc);
  dc = nullptr;
  bitmap = nullptr;
  bits = nullptr;
  width = height = 0;
}

CMagnifierImage::~CMagnifierImage() {
  image_.Release();
  source_.Release();
  if (screen_) ReleaseDC(nullptr, screen_);
}

bool CMagnifierImage::HoldSource(int w, int h) {
  if (source_.dc && w <= source_.width && h <= source_.height) return true;
  return w > 0 && h > 0 && source_.Create(screen_, w, h);
}

bool CMagnifierImage::HoldScreen() {
  if (!screen_) screen_ = GetDC(nullptr);
  return screen_ != nullptr;
}

bool CMagnifierImage::Create(int width) {
  image_.Release();
  width_ = width;
  if (!HoldScreen() || width <= 0 || !image_.Create(screen_, width, width + kMagnifierHintHeight)) {
    return false;
  }
  SetBkMode(image_.dc, TRANSPARENT);
  SetStretchBltMode(image_.dc, COLORONCOLOR);  // a plain copy of each source pixel
  paintedHint_.clear();
  paintedHint_.push_back(L'\0');  // no text looks like this: the first paint draws the band
  return true;
}

bool CMagnifierImage::Paint(const ScreenRect& source, ColorValue frame, const std::wstring& hint,
                            HFONT font, const ScreenRect& outline) {
  const HDC dc = image_.dc;
  if (!dc || !HoldScreen()) return false;
  const MagnifierPicture picture = MagnifierPictureOf(width_);

  if (hint != paintedHint_) {
    // The band stays in the picture until the text changes. Framed as the frame colour
    // under the fill one pixel in.
    RECT hintRect = ToRect(picture.hint);
    FillSolid(dc, hintRect, kHintFrame);
    const RECT inside = {hintRect.left + 1, hintRect.top + 1, hintRect.right - 1,
                         hintRect.bottom - 1};
    FillSolid(dc, inside, kHintFill);
    const HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    DrawTextW(dc, hint.c_str(), static_cast<int>(hint.size()), &hintRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (oldFont) SelectObject(dc, oldFont);
    paintedHint_ = hint;
  }

  // The square is copied from the screen as it is; the enlargement, the frame and the
  // crosshair are then made in the bitmaps' memory, which costs a fraction of the GDI calls
  // that would do the same under wine. The stretch covers the whole zoom area; the button
  // face shows only where no copy could be made.
  const RECT zoom = ToRect(picture.zoom);
  const PixelRows area = {Words(image_) + zoom.top * width_ + zoom.left, zoom.right - zoom.left,
                          zoom.bottom - zoom.top, width_};
  const bool copied = CopySource(source);
  if (!copied) FillSolid(dc, zoom, GetSysColor(COLOR_BTNFACE));
  GdiFlush();  // every drawing call above is in the memory before it is touched
  if (copied) {
    StretchNearest({Words(source_), source.Width(), source.Height(), source_.width}, area);
  }
  // The DIB holds 0x00RRGGBB.
  const std::uint32_t ink = static_cast<std::uint32_t>(RedOf(frame)) << 16 |
                            static_cast<std::uint32_t>(GreenOf(frame)) << 8 | BlueOf(frame);
  DrawFrameAndCross(area, picture.crossX - zoom.left, picture.crossY - zoom.top, ink);
  DrawOutline(area, outline.left, outline.top, outline.right, outline.bottom, ink);
  return true;
}

bool CMagnifierImage::CopySource(const ScreenRect& source) {
  if (!HoldSource(source.Width(), source.Height())) return false;
  if (!frozen_) {
    return BitBlt(source_.dc, 0, 0, source.Width(), source.Height(), screen_, source.left,
                  source.top, SRCCOPY | CAPTUREBLT) != FALSE;
  }
  const HDC still = frozen_->Dc();
  if (!still) return false;
  // Off the still copy (past the desktop's edge) the square is black, as the screen gives.
  PatBlt(source_.dc, 0, 0, source.Width(), source.Height(), BLACKNESS);
  const ScreenRect& at = frozen_->Rect();
  return BitBlt(source_.dc, 0, 0, source.Width(), source.Height(), still, source.left - at.left,
                source.top - at.top, SRCCOPY) != FALSE;
}

void CMagnifierImage::CopyTo(HDC target) const {
  if (image_.dc) {
    BitBlt(target, 0, 0, width_, width_ + kMagnifierHintHeight, image_.dc, 0, 0, SRCCOPY);
  }
}

}  // namespace tintara
