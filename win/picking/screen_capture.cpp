#include "win/picking/screen_capture.h"

#include <utility>
#include <vector>

namespace tintara {

namespace {

// Releases what CaptureScreen takes, on every way out.
class ScreenCopy {
 public:
  ScreenCopy() : screen_(GetDC(nullptr)), memory_(screen_ ? CreateCompatibleDC(screen_) : nullptr) {}
  ~ScreenCopy() {
    if (memory_) DeleteDC(memory_);
    if (screen_) ReleaseDC(nullptr, screen_);
  }
  ScreenCopy(const ScreenCopy&) = delete;
  ScreenCopy& operator=(const ScreenCopy&) = delete;

  HDC Screen() const { return screen_; }
  HDC Memory() const { return memory_; }

 private:
  HDC screen_;
  HDC memory_;
};

}  // namespace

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

PixelBlock CaptureScreen(const ScreenRect& rect) {
  if (rect.IsEmpty()) return {};
  ScreenCopy copy;
  if (!copy.Memory()) return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = rect.Width();
  info.bmiHeader.biHeight = -rect.Height();  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(copy.Memory(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return {};

  const HGDIOBJ old = SelectObject(copy.Memory(), bitmap);
  const BOOL copied = BitBlt(copy.Memory(), 0, 0, rect.Width(), rect.Height(), copy.Screen(),
                             rect.left, rect.top, SRCCOPY | CAPTUREBLT);
  GdiFlush();
  std::vector<ColorValue> pixels;
  if (copied) {
    // A 32-bit DIB holds 0x00RRGGBB per pixel; colours are 0x00BBGGRR.
    const auto* source = static_cast<const std::uint32_t*>(bits);
    const std::size_t count =
        static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height());
    pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t p = source[i];
      pixels[i] = MakeColorValue(static_cast<std::uint8_t>(p >> 16),
                                 static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p));
    }
  }
  SelectObject(copy.Memory(), old);
  DeleteObject(bitmap);
  if (!copied) return {};
  return PixelBlock(rect, std::move(pixels));
}

}  // namespace tintara
