// The main window's commands: the menus, the accelerator table and the system menu all end
// here with the same ids.

#include "win/mainwnd/tintara_dlg.h"

#include "resources/resource.h"
#include "win/platform/user_message_box.h"
#include "win/platform/common_dialogs.h"

namespace tintara {

INT_PTR CTintaraDlg::OnCommand(UINT id, UINT code, HWND control) {
  // Menus and accelerators send no control window; controls always do.
  return control ? OnControlNotification(code, control) : OnMenuCommand(id);
}

INT_PTR CTintaraDlg::OnMenuCommand(UINT id) {
  switch (id) {
    // Enter and Esc reach the dialog as these two; neither closes the main window.
    case IDOK:
    case IDCANCEL: return TRUE;
    case ID_USER_GUIDE: app_.OpenHelp(); return TRUE;
    case ID_ALWAYS_ON_TOP: ToggleAlwaysOnTop(); return TRUE;
    case ID_ADVANCED_INTERFACE: ToggleAdvancedInterface(); return TRUE;
    case ID_SHOW_MAIN_MENU: ToggleMainMenu(); return TRUE;
    case ID_SHOW_AROUND_WINDOW:
      MakePickWindows();
      around_.ShowNoActivate();
      return TRUE;
    case ID_REGION_PICK: RunRegionPick(); return TRUE;
    case ID_MINIMIZE: SendMessageW(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); return TRUE;
    case ID_TRAY_SHOW_MAIN_WINDOW: ShowFromTray(); return TRUE;
    case ID_ABOUT: ShowAbout(); return TRUE;
    case ID_COLLECTION_WINDOW: collection_window_.Show(Handle()); return TRUE;
    case ID_PALETTE: TogglePalette(); return TRUE;
    case ID_COMMON_COLORS: ToggleCommonColors(); return TRUE;
    case ID_CONTRAST_CHECKER: ShowContrastWindow(); return TRUE;
    case ID_SETTINGS:
    case ID_TRAY_SETTINGS: RunSettingsSheet(); return TRUE;
    case ID_EXPORT_COLLECTION: ExportCollection(); return TRUE;
    case ID_IMPORT_COLLECTION: ImportCollection(); return TRUE;
    case ID_BACKUP: RunBackup(); return TRUE;
    case ID_MAIL_AUTHOR:
    case ID_RECOMMEND:
    case ID_UPGRADE: OpenCommandLink(id); return TRUE;
    case ID_EXIT:
    case ID_TRAY_EXIT: RunExitSequence(); return TRUE;
    case ID_CHOOSE_COLOR: ChooseColorFromSystem(); break;
    case ID_INVERT_COLOR: model_.ApplyInverse(); break;
    case ID_WEB_SAFE_COLOR: model_.ApplyWebSafe(); break;
    case ID_PRINT_COLOR: model_.ApplyPrintable(); break;
    case ID_SAVE_COLOR: model_.SaveCurrentColor(); break;
    case ID_ADD_TO_COLLECTION: model_.AddToCollection(); break;
    case ID_COPY_COLOR: value_list_.Copy(); break;
    case ID_PASTE_COLOR: value_list_.Paste(); break;
    case ID_UNDO_COLOR: model_.Undo(); break;
    case ID_REDO_COLOR: model_.Redo(); break;
    case ID_SET_UPPER_COLOR: model_.SetUpperFromCurrent(); break;
    case ID_SET_LOWER_COLOR: model_.SetLowerFromCurrent(); break;
    case ID_INVERSE_OVERLAY: InverseOverlay(); break;
    default:
      // The menu bar's group menu.
      if (const std::optional<std::string> group = menus_.MenuBarGroup(id)) {
        MakeDefaultGroup(*group);
        return TRUE;
      }
      return FALSE;
  }
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnSysCommand(WPARAM command) {
  // The system's own commands keep their low four bits to themselves; ours are below them.
  switch (command < 0xF000 ? command : command & 0xFFF0) {
    case SC_CLOSE: RunExitSequence(); return TRUE;
    case SC_MINIMIZE: return OnMinimize();
    case IDM_ABOUTBOX: ShowAbout(); return TRUE;
    case ID_SHOW_MAIN_MENU: ToggleMainMenu(); return TRUE;
  }
  return FALSE;
}

void CTintaraDlg::ChooseColorFromSystem() {
  if (const std::optional<ColorValue> chosen =
          RunColorChooser(Handle(), model_.CurrentValue(), custom_colors_)) {
    model_.ApplyNewColor(*chosen);
  }
}

void CTintaraDlg::InverseOverlay() {
  if (const std::optional<UserMessage> failure = model_.InverseOverlay()) {
    ShowUserMessage(Handle(), *failure);
  }
}

void CTintaraDlg::RunRegionPick() {
  const std::vector<ColorValue> colors = region_pick_.Run(Handle());
  if (colors.empty()) return;
  MakePickWindows();
  around_.AddColors(colors);
  around_.LayOut();
  around_.ShowNoActivate();
}

void CTintaraDlg::PreviewAroundColor(ColorValue color) {
  model_.ShowOnActiveButton(color);
  UpdateControls();
}

void CTintaraDlg::EndAroundPreview() { PreviewAroundColor(model_.CurrentValue()); }

void CTintaraDlg::TakeAroundColor(ColorValue color) {
  // While the compact colour window stands in for this one, the colour is its.
  if (compact_.IsShown()) {
    compact_.SetColor(color);
    return;
  }
  model_.ApplyNewColor(color);
  UpdateControls();
}

// "返回首选颜色" hands the colour to this window, as the palette does, also while the compact
// colour window is shown: it is not a pick's colour.
void CTintaraDlg::TakeCollectionColor(ColorValue color) { ApplyColorFromDialog(color); }

void CTintaraDlg::CollectionWindowHidden() { RebuildMenuBar(); }

}  // namespace tintara
