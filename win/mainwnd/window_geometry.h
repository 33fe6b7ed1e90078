#pragma once
// Between the platform's rectangles and the core's pixel geometry.

#include <windows.h>

#include "core/controls/pixel_geometry.h"

namespace tintara {

// A child window's rectangle in its parent's client coordinates.
PixelRect ClientRectOf(HWND child, HWND parent);

inline RECT ToRect(const PixelRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline PixelPoint PointFromLParam(LPARAM lp) {
  // Signed: a point left of or above the client area has negative coordinates.
  return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

}  // namespace tintara
