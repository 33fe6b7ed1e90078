#include "win/controls/hover_polling.h"

namespace tintara {

bool PointerInside(HWND window) {
  POINT pointer{};
  RECT rect{};
  return GetCursorPos(&pointer) && GetWindowRect(window, &rect) && PtInRect(&rect, pointer);
}

void ApplyHoverAction(HWND window, HoverAction action, UINT_PTR timerId, UINT periodMs) {
  switch (action) {
    case HoverAction::kNone: return;
    case HoverAction::kStartTimer: SetTimer(window, timerId, periodMs, nullptr); break;
    case HoverAction::kStopTimer: KillTimer(window, timerId); break;
  }
  InvalidateRect(window, nullptr, FALSE);
}

bool TrackHover(HWND window, HoverTracker& hover, UINT message, WPARAM wp, UINT_PTR timerId,
                UINT periodMs) {
  if (message == WM_MOUSEMOVE) {
    ApplyHoverAction(window, hover.MouseMoved(), timerId, periodMs);
    return false;
  }
  if (message != WM_TIMER || wp != timerId) return false;
  ApplyHoverAction(window, hover.TimerTick(PointerInside(window)), timerId, periodMs);
  return true;
}

}  // namespace tintara
