#pragma once
// The picking pop-ups' answer to WM_DPICHANGED (per-monitor DPI awareness): they keep their
// pixel size and take the place the system suggests (KeepPixelSize says why).

#include <windows.h>

namespace tintara {

// Moves `window` to the top left of the suggested rectangle (the message's lParam) at its
// own size.
void KeepPixelSizeOnDpiChange(HWND window, LPARAM suggested_rect);

}  // namespace tintara
