#include "win/controls/drag_control.h"

#include <windowsx.h>

namespace tintara {
namespace {

PixelPoint PointOf(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

}  // namespace

LRESULT CDragControl::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE: OnResized(); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(PointOf(lp));
    case WM_MOUSEMOVE: return OnMouseMove(PointOf(lp));
    case WM_LBUTTONUP: return OnButtonUp(PointOf(lp));
    case WM_CAPTURECHANGED: return OnCaptureChanged(reinterpret_cast<HWND>(lp));
    case WM_KEYDOWN: return OnKeyDown(wp, lp);
    case WM_SETCURSOR: return OnSetCursor(wp, lp);
    case WM_GETDLGCODE: return DefaultProc(message, wp, lp) | DLGC_WANTARROWS;
  }
  return OnOtherMessage(message, wp, lp);
}

LRESULT CDragControl::OnOtherMessage(UINT message, WPARAM wp, LPARAM lp) {
  return DefaultProc(message, wp, lp);
}

void CDragControl::Repaint() const {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

PixelPoint CDragControl::PointerInClient() const {
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(Handle(), &pointer);
  return {pointer.x, pointer.y};
}

}  // namespace tintara
