#include "win/mainwnd/main_tray.h"

#include "core/controls/control_messages.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {

bool CMainTray::GoToTray(HWND window) {
  // One icon at a time: the old one goes before the new one comes.
  icon_.reset();
  auto icon = std::make_unique<CTrayNotifyIcon>();
  const HICON image = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TRAY), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  if (!icon->Create(window, IDR_TRAY_MENU, LoadGbkString(IDS_MAIN_TITLE), image,
                    control_messages::kTrayIconNotify)) {
    ShowMessage(window, LoadGbkString(IDS_TRAY_ICON_FAILED), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
    return false;
  }
  icon_ = std::move(icon);
  ShowWindow(window, SW_HIDE);
  return true;
}

void CMainTray::Leave(HWND window) {
  if (icon_) icon_->Hide();
  icon_.reset();
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CMainTray::Remove() { icon_.reset(); }

void CMainTray::OnNotification(WPARAM id, LPARAM mouse, ColorValue highlight) {
  if (icon_) icon_->OnNotification(id, mouse, highlight);
}

}  // namespace tintara
