// The main window in the notification area, and the about box.

#include "win/mainwnd/tintara_dlg.h"

#include "core/controls/scheme_menu_layout.h"
#include "core/mainwnd/color_scheme_list.h"
#include "win/app/tintara_app.h"
#include "win/dialogs/about_dlg.h"

namespace tintara {

INT_PTR CTintaraDlg::OnMinimize() {
  // Without the setting the window minimises as any other.
  if (!settings_.ShowTrayWhenMinimized) return FALSE;
  tray_.GoToTray(Handle());
  return TRUE;
}

INT_PTR CTintaraDlg::OnTrayNotify(WPARAM id, LPARAM mouse) {
  const ColorScheme& scheme = SchemeAt(app_.ColorSchemes(), settings_.ColorStyleSetting);
  tray_.OnNotification(id, mouse, scheme_menu::HighlightColor(scheme.first, scheme.second));
  return TRUE;
}

void CTintaraDlg::ShowFromTray() { tray_.Leave(Handle()); }

void CTintaraDlg::ShowAbout() {
  CAboutDlg about;
  about.DoModal(Handle());
}

}  // namespace tintara
