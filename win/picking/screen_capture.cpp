#include "win/picking/screen_capture.h"

#include <utility>
#include <vector>

#include "core/picking/pick_step.h"

namespace tintara {
namespace {

// Copies `rect` of the screen into the 32-bit DIB selected in `memory`; false when the copy
// failed.
bool CopyToBitmap(HDC memory, HDC screen, const ScreenRect& rect) {
  const bool copied = BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top,
                             SRCCOPY | CAPTUREBLT) != FALSE;
  GdiFlush();
  return copied;
}

// The DIB's pixels of `rect` as colours: the DIB holds the screen from `origin` on, 0x00RRGGBB
// per pixel; colours are 0x00BBGGRR.
PixelBlock ReadBitmap(const void* bits, int stride, ScreenPoint origin, const ScreenRect& rect) {
  const auto* source = static_cast<const std::uint32_t*>(bits) +
                       static_cast<std::size_t>(rect.top - origin.y) * stride +
                       (rect.left - origin.x);
  std::vector<ColorValue> pixels;
  pixels.reserve(static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height()));
  for (int row = 0; row < rect.Height(); ++row) {
    const std::uint32_t* line = source + static_cast<std::size_t>(row) * stride;
    for (int column = 0; column < rect.Width(); ++column) {
      const std::uint32_t p = line[column];
      pixels.push_back(MakeColorValue(static_cast<std::uint8_t>(p >> 16),
                                      static_cast<std::uint8_t>(p >> 8),
                                      static_cast<std::uint8_t>(p)));
    }
  }
  return PixelBlock(rect, std::move(pixels));
}

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM context) {
  reinterpret_cast<std::vector<ScreenRect>*>(context)->push_back(
      {rect->left, rect->top, rect->right, rect->bottom});
  return TRUE;
}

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

BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

PixelBlock CaptureScreen(const ScreenRect& rect) { return CScreenSnapshot(rect).Read(rect); }

CScreenReader::~CScreenReader() {
  ReleaseBitmap();
  if (memory_) DeleteDC(memory_);
  if (screen_) ReleaseDC(nullptr, screen_);
}

ScreenRect CScreenReader::MonitorRectAt(ScreenPoint point) {
  if (monitors_.empty()) {
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors_));
  }
  const ScreenRect monitor = MonitorAt(point, monitors_);
  return monitor.IsEmpty() ? tintara::MonitorRectAt(point) : monitor;
}

PixelBlock CScreenReader::Capture(const ScreenRect& rect) {
  if (frozen_) return frozen_->Read(rect);
  if (rect.IsEmpty() || !EnsureBitmap(rect) || !CopyToBitmap(memory_, screen_, rect)) return {};
  return ReadBitmap(bits_, width_, {rect.left, rect.top}, rect);
}

PickReading CScreenReader::ReadPick(const Settings& settings, ScreenPoint pointer) {
  PickReading reading;
  reading.pointer = pointer;
  reading.screen = MonitorRectAt(pointer);
  reading.pixels = Capture(PickBlockRect(pointer, reading.screen, settings));
  reading.color = PickedColor(reading.pixels, pointer, reading.screen, settings);
  return reading;
}

bool CScreenReader::EnsureBitmap(const ScreenRect& rect) {
  if (!screen_) screen_ = GetDC(nullptr);
  if (!memory_ && screen_) memory_ = CreateCompatibleDC(screen_);
  if (!memory_) return false;
  if (bitmap_ && rect.Width() <= width_ && rect.Height() <= height_) return true;
  ReleaseBitmap();
  const BITMAPINFO info = TopDownBitmapInfo(rect.Width(), rect.Height());
  bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  if (!bitmap_) return false;
  oldBitmap_ = SelectObject(memory_, bitmap_);
  width_ = rect.Width();
  height_ = rect.Height();
  return true;
}

void CScreenReader::ReleaseBitmap() {
  if (!bitmap_) return;
  SelectObject(memory_, oldBitmap_);
  DeleteObject(bitmap_);
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

CScreenSnapshot::CScreenSnapshot(const ScreenRect& rect) : rect_(rect) {
  if (rect.IsEmpty()) return;
  screen_ = GetDC(nullptr);
  if (!screen_) return;
  memory_ = CreateCompatibleDC(screen_);
  const BITMAPINFO info = TopDownBitmapInfo(rect.Width(), rect.Height());
  bitmap_ =
      memory_ ? CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0) : nullptr;
  if (bitmap_) {
    oldBitmap_ = SelectObject(memory_, bitmap_);
    copied_ = CopyToBitmap(memory_, screen_, rect);
  }
}

CScreenSnapshot::~CScreenSnapshot() {
  if (oldBitmap_) SelectObject(memory_, oldBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  if (memory_) DeleteDC(memory_);
  if (screen_) ReleaseDC(nullptr, screen_);
}

bool CScreenSnapshot::Retake() {
  copied_ = bitmap_ && CopyToBitmap(memory_, screen_, rect_);
  return copied_;
}

PixelBlock CScreenSnapshot::Read(const ScreenRect& rect) const {
  const ScreenRect cut = rect.Intersect(rect_);
  if (!copied_ || cut.IsEmpty()) return {};
  return ReadBitmap(bits_, rect_.Width(), {rect_.left, rect_.top}, cut);
}

}  // namespace tintara
