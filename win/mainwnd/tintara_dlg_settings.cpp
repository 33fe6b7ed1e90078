// The settings sheet; ReapplySettings (tintara_dlg_reapply.cpp) brings the running window in
// line with what it changed.

#include "win/mainwnd/tintara_dlg.h"

#include "win/dialogs/property_sheet_with_logo_dlg.h"

namespace tintara {

void CTintaraDlg::RunSettingsSheet() {
  if (settings_open_) return;
  settings_open_ = true;
  {
    CPropertySheetWithLogoDlg sheet(
        settings_, app_.ColorSchemes(), [this] { return app_.RegisterPickHotKey(Handle()); },
        settings_page_);
    sheet.DoModal(Handle());
  }
  settings_open_ = false;
  // Whichever button closed it: an apply may have gone through before a Cancel.
  ReapplySettings();
}

}  // namespace tintara
