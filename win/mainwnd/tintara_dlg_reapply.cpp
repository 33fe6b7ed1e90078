// What the settings sheet leaves behind: every setting it may have changed applied to the
// running window, whichever button closed it.

#include "win/mainwnd/tintara_dlg.h"

namespace tintara {

void CTintaraDlg::ReapplySettings() {
  // Each mode as at set-up: the flag inverted, then its toggle run once.
  settings_.ShowAdvancedOption = !settings_.ShowAdvancedOption;
  ToggleAdvancedInterface();
  settings_.IsTopMost = !settings_.IsTopMost;
  ToggleAlwaysOnTop();
  model_.SetUndoCapacity(settings_.TotalUndoNum);
  picking_.ConfigureMagnifier();
  model_.ReloadColorFormats();
  model_.Refresh();
  // The saved-colour list writes its file as it goes.
  saved_colors_.SetDontSaveColor(settings_.DontSaveColor);
  UpdateControls();
  FollowAutoSimplifySetting();
  if (!settings_.GetAroundColor) around_.Hide();
  background_.LoadPicture(settings_.BackgroundPath);
  picking_.LoadPickCursor(Handle());
  // With the groups and the scheme of now.
  RebuildMenuBar();
  settings_.ShowMainMenu = !settings_.ShowMainMenu;
  ToggleMainMenu();
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace tintara
