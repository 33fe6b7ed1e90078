// The main window's owned windows: created hidden at the set-up and destroyed in the exit
// sequence, both in one fixed order. The palette and the common colours dialog are shown and
// hidden by their commands and hand a colour back through ApplyColorFromDialog.

#include "win/mainwnd/tintara_dlg.h"

namespace tintara {

void CTintaraDlg::CreateOwnedWindows() {
  const auto apply = [this](ColorValue color) { ApplyColorFromDialog(color); };
  compact_.Create(Handle());
  palette_.Create(Handle(), apply);
  around_.Create(Handle());
  picking_.CreateMagnifier(Handle());
  common_colors_.Create(Handle(), settings_.ColorFormats, apply);
}

void CTintaraDlg::DestroyOwnedWindows() {
  compact_.Destroy();
  // The palette stops and joins its workers as its window goes.
  palette_.Destroy();
  around_.Destroy();
  picking_.Destroy();
  common_colors_.Destroy();
  collection_window_.Close();
  contrast_.Destroy();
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

void CTintaraDlg::ShowContrastWindow() {
  contrast_.Show(Handle(), model_.TestTextColor(), model_.TestBackground(), [this] {
    model_.SwapTestColors();
    UpdateControls();
  });
}

void CTintaraDlg::ApplyColorFromDialog(ColorValue color) {
  model_.ApplyNewColor(color);
  UpdateControls();
}

}  // namespace tintara
