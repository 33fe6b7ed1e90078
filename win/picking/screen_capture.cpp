#include "win/picking/screen_capture.h"

#include <utility>
#include <vector>

namespace tintara {

ScreenPoint PointerPosition() {
  POINT point{};
  GetCursorPos(&point);
  return {point.x, point.y};
}

ScreenRect MonitorRectAt(ScreenPoint point) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  const HMONITOR monitor = MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST);
  if (!monitor || !GetMonitorInfoW(monitor, &info)) {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

PixelBlock CaptureScreen(const ScreenRect& rect) { return CScreenSnapshot(rect).TakePixels(); }

CScreenSnapshot::CScreenSnapshot(const ScreenRect& rect) {
  if (rect.IsEmpty()) return;
  const HDC screen = GetDC(nullptr);
  if (!screen) return;
  memory_ = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = rect.Width();
  info.bmiHeader.biHeight = -rect.Height();  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = memory_ ? CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0)
                    : nullptr;
  if (bitmap_) {
    oldBitmap_ = SelectObject(memory_, bitmap_);
    copied_ = BitBlt(memory_, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top,
                     SRCCOPY | CAPTUREBLT) != FALSE;
    GdiFlush();
  }
  ReleaseDC(nullptr, screen);
  if (!copied_) return;
  // A 32-bit DIB holds 0x00RRGGBB per pixel; colours are 0x00BBGGRR.
  const auto* source = static_cast<const std::uint32_t*>(bits);
  const std::size_t count =
      static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height());
  std::vector<ColorValue> pixels(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = source[i];
    pixels[i] = MakeColorValue(static_cast<std::uint8_t>(p >> 16),
                               static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p));
  }
  pixels_ = PixelBlock(rect, std::move(pixels));
}

CScreenSnapshot::~CScreenSnapshot() {
  if (oldBitmap_) SelectObject(memory_, oldBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  if (memory_) DeleteDC(memory_);
}

}  // namespace tintara
