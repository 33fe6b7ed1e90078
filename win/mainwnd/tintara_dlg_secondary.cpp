// The main window's owned windows: the magnifier and the surroundings made hidden as the window
// shows, the compact window by the first compact pick, the palette and the common colours
// dialog by their commands (each also by the first command that needs it), and all destroyed
// in the exit sequence in one fixed order. The palette and the common colours dialog are shown
// and hidden by their commands and hand a colour back through ApplyColorFromDialog.
//
// Most runs never open some of them, and the set-up that made them all took longer than
// showing the main window itself: made on first use, the window answers every command from the
// moment it can be seen, and only what is used is paid for.

#include "win/mainwnd/tintara_dlg.h"

namespace tintara {

void CTintaraDlg::MakeOwnedWindow(const std::function<void()>& create) {
  // A new dialog may take the activation and the focus (the dialog manager hands its first
  // control the focus, hidden or not): the user goes on where they were.
  const HWND active = GetActiveWindow();
  const HWND focus = GetFocus();
  create();
  if (active && GetActiveWindow() != active) SetActiveWindow(active);
  if (focus && GetFocus() != focus) SetFocus(focus);
}

void CTintaraDlg::MakePickWindows() {
  // Once: every step of a pick asks, and a window that could not be made has been told once.
  if (pick_windows_made_) return;
  pick_windows_made_ = true;
  MakeOwnedWindow([this] {
    around_.Create(Handle());
    picking_.CreateMagnifier();
  });
}

void CTintaraDlg::MakePalette() {
  if (palette_.Handle()) return;
  MakeOwnedWindow([this] {
    palette_.Create(Handle(), [this](ColorValue color) { ApplyColorFromDialog(color); });
  });
}

void CTintaraDlg::MakeCommonColors() {
  if (common_colors_.Handle()) return;
  MakeOwnedWindow([this] {
    common_colors_.Create(Handle(), settings_.ColorFormats,
                          [this](ColorValue color) { ApplyColorFromDialog(color); });
  });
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
  MakePalette();
  if (palette_.IsShown()) {
    palette_.Hide();
    return;
  }
  palette_.LoadColor(model_.CurrentValue());
  palette_.Show();
}

void CTintaraDlg::ToggleCommonColors() {
  MakeCommonColors();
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
