#include "win/shell/tray_timer_wnd.h"

namespace tintara {

bool CTrayTimerWnd::Start(std::vector<HICON> icons, UINT period_ms) {
  if (icons.empty()) return false;
  if (!Handle() && !Create(L"Tintara.TrayTimerWnd", L"Tray Animation Window")) return false;
  icons_ = std::move(icons);
  next_ = 0;
  return SetTimer(Handle(), kTimerId, period_ms, nullptr) != 0;
}

LRESULT CTrayTimerWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_TIMER && wp == kTimerId && !icons_.empty()) {
    show_(icons_[next_]);
    next_ = (next_ + 1) % icons_.size();
    return 0;
  }
  return CHiddenWindow::HandleMessage(message, wp, lp);
}

}  // namespace tintara
