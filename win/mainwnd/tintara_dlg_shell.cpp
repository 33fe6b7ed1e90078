// The main window in the notification area, and the about box.

#include "win/mainwnd/tintara_dlg.h"

#include "win/dialogs/about_dlg.h"

namespace tintara {

INT_PTR CTintaraDlg::OnMinimize() {
  // Without the setting the window minimises as any other.
  if (!settings_.ShowTrayWhenMinimized) return FALSE;
  around_.Hide();
  tray_.GoToTray(Handle());
  return TRUE;
}

INT_PTR CTintaraDlg::OnTrayNotify(WPARAM id, LPARAM mouse) {
  tray_.OnNotification(id, mouse, MenuHighlight());
  return TRUE;
}

INT_PTR CTintaraDlg::OnShowWindow(bool shown) {
  // Shown by other means than the tray menu (a second copy of the program raises the first):
  // the icon that stood for the hidden window goes with it.
  if (shown) tray_.Remove();
  return FALSE;
}

void CTintaraDlg::ShowFromTray() { tray_.Leave(Handle()); }

void CTintaraDlg::ShowAbout() {
  CAboutDlg about;
  about.DoModal(Handle());
}

}  // namespace tintara
