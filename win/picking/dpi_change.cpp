#include "win/picking/dpi_change.h"

#include "core/picking/screen_area.h"

namespace tintara {

void KeepPixelSizeOnDpiChange(HWND window, LPARAM suggested_rect) {
  const auto* suggested = reinterpret_cast<const RECT*>(suggested_rect);
  RECT current{};
  if (!suggested || !GetWindowRect(window, &current)) return;
  const ScreenRect kept =
      KeepPixelSize({current.left, current.top, current.right, current.bottom},
                    {suggested->left, suggested->top, suggested->right, suggested->bottom});
  SetWindowPos(window, nullptr, kept.left, kept.top, kept.Width(), kept.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tintara
