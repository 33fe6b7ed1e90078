// The main window's palette and common colours dialog: created hidden at the set-up, shown and
// hidden by their commands, destroyed in the exit sequence. Both hand a colour back through
// ApplyColorFromDialog.

#include "win/mainwnd/tintara_dlg.h"

namespace tintara {

void CTintaraDlg::CreateSecondaryDialogs() {
  const auto apply = [this](ColorValue color) { ApplyColorFromDialog(color); };
  palette_.Create(Handle(), apply);
  common_colors_.Create(Handle(), settings_.ColorFormats, apply);
}

void CTintaraDlg::DestroySecondaryDialogs() {
  // The palette stops and joins its workers as its window goes.
  palette_.Destroy();
  common_colors_.Destroy();
}

void CTintaraDlg::TogglePalette() {
  if (palette_.IsShown()) {
    palette_.Hide();
    return;
  }
  palette_.LoadColor(model_.CurrentValue());
  palette_.Show();
}

void CTintaraDlg::ToggleCommonColors() {
  if (common_colors_.IsShown()) {
    common_colors_.Hide();
  } else {
    common_colors_.Show();
  }
}

void CTintaraDlg::ApplyColorFromDialog(ColorValue color) {
  model_.ApplyNewColor(color);
  UpdateControls();
}

}  // namespace tintara
