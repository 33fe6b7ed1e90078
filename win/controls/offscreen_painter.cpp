#include "win/controls/offscreen_painter.h"

#include "win/controls/paint_tools.h"

namespace tintara {

COffscreenPainter::COffscreenPainter(HDC target, const RECT& area) : target_(target), area_(area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  memory_ = CreateCompatibleDC(target);
  bitmap_ = memory_ ? CreateCompatibleBitmap(target, width, height) : nullptr;
  if (!bitmap_) {
    if (memory_) DeleteDC(memory_);
    memory_ = nullptr;
    return;
  }
  oldBitmap_ = SelectObject(memory_, bitmap_);
  SetViewportOrgEx(memory_, -area.left, -area.top, nullptr);
  // Text and lines come out as they would on the target.
  SelectObject(memory_, GetCurrentObject(target, OBJ_FONT));
}

COffscreenPainter::~COffscreenPainter() {
  if (!memory_) return;
  BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
         memory_, area_.left, area_.top, SRCCOPY);
  SelectObject(memory_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(memory_);
}

void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& client)>& draw) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client{};
  GetClientRect(window, &client);
  {
    COffscreenPainter buffer(dc, client);
    CWindowFontSelection font(buffer.Dc(), window);
    draw(buffer.Dc(), client);
  }
  EndPaint(window, &paint);
}

}  // namespace tintara
