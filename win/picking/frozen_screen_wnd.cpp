#include "win/picking/frozen_screen_wnd.h"

namespace tintara {
namespace {

ScreenRect VirtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

bool CFrozenScreenWnd::Freeze() {
  // Copied before the window shows, so that the copy holds the desktop as the user saw it.
  const ScreenRect desktop = VirtualScreen();
  if (snapshot_ && snapshot_->Rect() == desktop) {
    snapshot_->Retake();
  } else {
    snapshot_ = std::make_unique<CScreenSnapshot>(desktop);
  }
  if (!snapshot_->Dc()) return false;
  if (!Handle() &&
      !Create(kClassName, L"", WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
              {desktop.left, desktop.top, desktop.right, desktop.bottom}, nullptr)) {
    return false;
  }
  frozen_ = true;
  SetWindowRgn(Handle(), nullptr, FALSE);
  InvalidateRect(Handle(), nullptr, FALSE);
  SetWindowPos(Handle(), HWND_TOPMOST, desktop.left, desktop.top, desktop.Width(), desktop.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(Handle());
  return true;
}

void CFrozenScreenWnd::Thaw() {
  frozen_ = false;
  // An empty region, not a hidden window: the window shows nothing and takes no input, but
  // keeps its drawing surface. A hidden window showing again gets a new surface of the whole
  // screen, which costs as much as the copy of the screen itself.
  if (Handle()) SetWindowRgn(Handle(), CreateRectRgn(0, 0, 0, 0), TRUE);
}

LRESULT CFrozenScreenWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return TRUE;              // the copy covers every pixel
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;  // the magnifier keeps the keys
  }
  return DefaultProc(message, wp, lp);
}

LRESULT CFrozenScreenWnd::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  if (const CScreenSnapshot* shown = Snapshot(); shown && shown->Dc()) {
    const RECT& r = paint.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, shown->Dc(), r.left, r.top,
           SRCCOPY);
  }
  EndPaint(Handle(), &paint);
  return 0;
}

}  // namespace tintara
