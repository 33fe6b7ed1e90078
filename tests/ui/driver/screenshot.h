#pragma once
// Pictures of the program's windows, kept as PNG files next to the test results.

#include <windows.h>

#include <optional>
#include <string>

#include "driver/png_writer.h"
#include "driver/wait.h"

namespace tintara::ui {

// A picture that has not changed for this long is the window's finished painting.
inline constexpr std::chrono::milliseconds kSettleTime{300};

// The window's rectangle copied from the screen when nothing covers it, else the window as it
// draws itself (PrintWindow), else the screen after all.
std::optional<Image> CaptureWindow(HWND window);
// The window once its picture has not changed for `quiet` (it has finished painting), or
// the last capture after `timeout`.
std::optional<Image> CaptureSettledWindow(HWND window, std::chrono::milliseconds quiet,
                                          std::chrono::milliseconds timeout);
std::optional<Image> CaptureScreen();
// The client area of the window once it has settled (see CaptureSettledWindow).
std::optional<Image> CaptureSettledClient(HWND window, std::chrono::milliseconds quiet,
                                          std::chrono::milliseconds timeout);
// A pixel inside the image.
COLORREF PixelAt(const Image& image, POINT point);
// The colour of a client pixel of the window once it has settled.
std::optional<COLORREF> SettledClientPixel(HWND window, POINT point,
                                           std::chrono::milliseconds quiet,
                                           std::chrono::milliseconds timeout);

bool SavePng(const Image& image, const std::wstring& path);

// The rectangle of `child` in the client coordinates of `window`.
RECT ClientRectIn(HWND window, HWND child);
// The colour of a client pixel of the window once its picture has not changed for `quiet`.
std::optional<COLORREF> ClientPixel(HWND window, std::chrono::milliseconds quiet, POINT point);
// A settled picture of the window as a PNG file.
bool SaveWindowScreenshot(HWND window, const std::wstring& path);

}  // namespace tintara::ui
