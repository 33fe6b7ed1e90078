#include "win/shell/tray_ressurection_wnd.h"

namespace tintara {

bool CTrayRessurectionWnd::Create() {
  taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  return CPlainWindow::Create(L"Tintara.TrayRessurectionWnd", L"Resurrection Notification Window");
}

LRESULT CTrayRessurectionWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (taskbar_created_ && message == taskbar_created_) {
    on_taskbar_created_();
    return 0;
  }
  return CPlainWindow::HandleMessage(message, wp, lp);
}

}  // namespace tintara
