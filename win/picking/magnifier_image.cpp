#include "win/picking/magnifier_image.h"

#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

constexpr COLORREF kHintFill = RGB(100, 200, 100);
constexpr COLORREF kHintFrame = RGB(200, 100, 200);

RECT ToRect(const ScreenRect& r) { return {r.left, r.top, r.right, r.bottom}; }

class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

CMagnifierImage::~CMagnifierImage() { Release(); }

void CMagnifierImage::Release() {
  if (!dc_) return;
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
}

bool CMagnifierImage::Create(int width) {
  Release();
  width_ = width;
  const ScreenDc screen;
  if (!screen.Get() || width <= 0) return false;
  dc_ = CreateCompatibleDC(screen.Get());
  bitmap_ = dc_ ? CreateCompatibleBitmap(screen.Get(), width, width + kMagnifierHintHeight)
                : nullptr;
  if (!bitmap_) {
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    return false;
  }
  oldBitmap_ = SelectObject(dc_, bitmap_);
  SetBkMode(dc_, TRANSPARENT);
  SetStretchBltMode(dc_, COLORONCOLOR);  // a plain copy of each source pixel
  return true;
}

bool CMagnifierImage::Paint(const ScreenRect& source, ColorValue frame, const std::wstring& hint,
                            HFONT font) {
  const ScreenDc screen;
  if (!dc_ || !screen.Get()) return false;
  const MagnifierPicture picture = MagnifierPictureOf(width_);

  RECT hintRect = ToRect(picture.hint);
  FillSolid(dc_, hintRect, kHintFill);
  DrawBevel(dc_, hintRect, kHintFrame, kHintFrame);
  const HGDIOBJ oldFont = font ? SelectObject(dc_, font) : nullptr;
  DrawTextW(dc_, hint.c_str(), static_cast<int>(hint.size()), &hintRect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (oldFont) SelectObject(dc_, oldFont);

  const RECT zoom = ToRect(picture.zoom);
  FillSolid(dc_, zoom, GetSysColor(COLOR_BTNFACE));
  StretchBlt(dc_, zoom.left, zoom.top, zoom.right - zoom.left, zoom.bottom - zoom.top,
             screen.Get(), source.left, source.top, source.Width(), source.Height(),
             SRCCOPY | CAPTUREBLT);

  const HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(frame));
  const HGDIOBJ oldPen = SelectObject(dc_, pen);
  const HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(NULL_BRUSH));
  Rectangle(dc_, zoom.left, zoom.top, zoom.right, zoom.bottom);
  MoveToEx(dc_, zoom.left, picture.crossY, nullptr);
  LineTo(dc_, zoom.right, picture.crossY);
  MoveToEx(dc_, picture.crossX, zoom.top, nullptr);
  LineTo(dc_, picture.crossX, zoom.bottom);
  SelectObject(dc_, oldBrush);
  SelectObject(dc_, oldPen);
  DeleteObject(pen);
  return true;
}

void CMagnifierImage::CopyTo(HDC target) const {
  if (dc_) BitBlt(target, 0, 0, width_, width_ + kMagnifierHintHeight, dc_, 0, 0, SRCCOPY);
}

}  // namespace tintara
