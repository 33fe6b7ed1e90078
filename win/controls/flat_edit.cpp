#include "win/controls/flat_edit.h"

#include "core/controls/flat_edit_colors.h"
#include "win/controls/hover_polling.h"
#include "win/controls/paint_tools.h"

namespace tintara {

bool CFlatEdit::Attach(HWND dialog, int id, bool light_border) {
  if (!CControlBase::Attach(dialog, id)) return false;
  light_border_ = light_border;
  const HWND window = Handle();
  // One pixel of frame (WS_BORDER) that this class paints, in place of the sunken edge.
  SetWindowLongPtrW(window, GWL_EXSTYLE,
                    GetWindowLongPtrW(window, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
  SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | WS_BORDER);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

void CFlatEdit::DrawFrame() const {
  const HWND window = Handle();
  const HDC dc = GetWindowDC(window);
  if (!dc) return;
  RECT rect{};
  GetWindowRect(window, &rect);
  OffsetRect(&rect, -rect.left, -rect.top);
  const flat_edit::FrameColors colors =
      flat_edit::FrameOf(hover_.Hot(), GetFocus() == window, light_border_);
  DrawBevel(dc, rect, ToColorRef(colors.upperLeft), ToColorRef(colors.lowerRight));
  ReleaseDC(window, dc);
}

LRESULT CFlatEdit::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  // The hover tracker repaints the client area only; the frame follows it here.
  const bool tick = TrackHover(Handle(), hover_, message, wp, HoverTracker::kTextTimerId,
                               HoverTracker::kTextTimerPeriodMs);
  if (tick || message == WM_MOUSEMOVE) DrawFrame();
  if (tick) return 0;
  const LRESULT result = DefaultProc(message, wp, lp);
  switch (message) {
    case WM_NCPAINT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: DrawFrame(); break;
  }
  return result;
}

}  // namespace tintara
