// The settings sheet, and bringing the running windows in line with what it changed.

#include "win/mainwnd/tintara_dlg.h"

#include "win/app/tintara_app.h"
#include "win/dialogs/property_sheet_with_logo_dlg.h"

namespace tintara {

void CTintaraDlg::RunSettingsSheet() {
  if (settings_open_) return;
  settings_open_ = true;
  {
    CPropertySheetWithLogoDlg sheet(settings_, app_.ColorSchemes(),
                                    [this] { return app_.RegisterPickHotKey(Handle()); },
                                    settings_page_);
    sheet.DoModal(Handle());
  }
  settings_open_ = false;
  // Whichever button closed it: an apply may have gone through before a Cancel.
  ReapplySettings();
}

void CTintaraDlg::ReapplySettings() {
  settings_.IsTopMost = !settings_.IsTopMost;
  ToggleAlwaysOnTop();
  model_.SetUndoCapacity(settings_.TotalUndoNum);
  picking_.ConfigureMagnifier();
  model_.ReloadColorFormats();
  model_.Refresh();
  // The saved-colour list writes its file as it goes.
  saved_colors_.SetDontSaveColor(settings_.DontSaveColor);
  UpdateControls();
  if (settings_.GetAroundColor == 0) around_.Hide();
  background_.LoadPicture(settings_.BackgroundPath);
  picking_.LoadPickCursor(Handle());
  // The colour scheme may have changed.
  InvalidateRect(Handle(), nullptr, FALSE);
}

}  // namespace tintara
