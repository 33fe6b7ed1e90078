#include "driver/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "driver/files.h"
#include "driver/wait.h"

namespace tintara::ui {
namespace {

constexpr int kBytesPerDibPixel = 4;

// Draws `width` × `height` pixels into a 32-bit top-down bitmap with `draw` and converts them.
std::optional<Image> Render(int width, int height, const std::function<bool(HDC)>& draw) {
  if (width <= 0 || height <= 0) return std::nullopt;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::optional<Image> image;
  if (memory != nullptr && bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    std::memset(bits, 0, static_cast<size_t>(width) * height * kBytesPerDibPixel);
    if (draw(memory)) {
      GdiFlush();
      Image converted{width, height, {}};
      converted.rgb.resize(static_cast<size_t>(width) * height * 3);
      const auto* source = static_cast<const std::uint8_t*>(bits);
      for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        converted.rgb[i * 3] = source[i * kBytesPerDibPixel + 2];
        converted.rgb[i * 3 + 1] = source[i * kBytesPerDibPixel + 1];
        converted.rgb[i * 3 + 2] = source[i * kBytesPerDibPixel];
      }
      image = std::move(converted);
    }
    SelectObject(memory, old);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

bool IsUniform(const Image& image) {
  for (size_t i = 3; i < image.rgb.size(); i += 3) {
    if (!std::equal(image.rgb.begin(), image.rgb.begin() + 3, image.rgb.begin() + i)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Image> CaptureWindow(HWND window) {
  RECT rect;
  if (!GetWindowRect(window, &rect)) return std::nullopt;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const auto from_screen = [&] {
    return Render(width, height, [&](HDC dc) {
      HDC screen = GetDC(nullptr);
      const bool copied = BitBlt(dc, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
      ReleaseDC(nullptr, screen);
      return copied;
    });
  };
  // The screen shows the window exactly as the user sees it, frame included (wine leaves the
  // frame black in PrintWindow), but only while nothing covers it.
  const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  if (IsWindowVisible(window) && GetAncestor(WindowFromPoint(centre), GA_ROOT) == window) {
    return from_screen();
  }
  auto printed = Render(width, height, [&](HDC dc) { return PrintWindow(window, dc, 0) != 0; });
  if (printed && !IsUniform(*printed)) return printed;
  return from_screen();
}

std::optional<Image> CaptureSettled(const std::function<std::optional<Image>()>& capture,
                                    std::chrono::milliseconds quiet,
                                    std::chrono::milliseconds timeout) {
  std::optional<Image> last = capture();
  auto unchanged_since = std::chrono::steady_clock::now();
  WaitFor(
      [&] {
        auto current = capture();
        const auto now = std::chrono::steady_clock::now();
        const bool same = current && last && current->width == last->width &&
                          current->height == last->height && current->rgb == last->rgb;
        if (!same) {
          unchanged_since = now;
          last = std::move(current);
        }
        return now - unchanged_since >= quiet;
      },
      timeout);
  return last;
}

std::optional<Image> CaptureSettledWindow(HWND window, std::chrono::milliseconds quiet,
                                          std::chrono::milliseconds timeout) {
  return CaptureSettled([window] { return CaptureWindow(window); }, quiet, timeout);
}

std::optional<Image> CaptureSettledClient(HWND window, std::chrono::milliseconds quiet,
                                          std::chrono::milliseconds timeout) {
  const std::optional<Image> image = CaptureSettledWindow(window, quiet, timeout);
  RECT frame{};
  RECT client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int left = origin.x - frame.left;
  const int top = origin.y - frame.top;
  if (!image || left < 0 || top < 0 || left + client.right > image->width ||
      top + client.bottom > image->height) {
    return std::nullopt;
  }
  Image area{client.right, client.bottom, {}};
  for (int y = 0; y < area.height; ++y) {
    const auto row = image->rgb.begin() + (static_cast<size_t>(top + y) * image->width + left) * 3;
    area.rgb.insert(area.rgb.end(), row, row + static_cast<size_t>(area.width) * 3);
  }
  return area;
}

COLORREF PixelAt(const Image& image, POINT point) {
  const size_t at = (static_cast<size_t>(point.y) * image.width + point.x) * 3;
  return RGB(image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]);
}

std::optional<COLORREF> SettledClientPixel(HWND window, POINT point,
                                           std::chrono::milliseconds quiet,
                                           std::chrono::milliseconds timeout) {
  const std::optional<Image> image = CaptureSettledClient(window, quiet, timeout);
  if (!image || point.x < 0 || point.y < 0 || point.x >= image->width || point.y >= image->height) {
    return std::nullopt;
  }
  return PixelAt(*image, point);
}

std::optional<Image> CaptureScreen() {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  return Render(width, height, [&](HDC dc) {
    HDC screen = GetDC(nullptr);
    const bool copied = BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return copied;
  });
}

bool SavePng(const Image& image, const std::wstring& path) {
  MakeDirectories(ParentDirectory(path));
  return WriteFileBytes(path, EncodePng(image));
}

bool SaveWindowScreenshot(HWND window, const std::wstring& path) {
  // The first Chinese text a window draws can stall while its glyphs load; a caret blinks
  // every 500 ms, so the quiet time stays below that.
  constexpr std::chrono::milliseconds kSettleTimeout{2000};
  const auto image = CaptureSettledWindow(window, kSettleTime, kSettleTimeout);
  return image && SavePng(*image, path);
}

RECT ClientRectIn(HWND window, HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::optional<COLORREF> ClientPixel(HWND window, std::chrono::milliseconds quiet, POINT point) {
  constexpr std::chrono::milliseconds kTimeout{10000};
  return SettledClientPixel(window, point, quiet, kTimeout);
}

}  // namespace tintara::ui
