// The main window's modes: always on top, the advanced or simplified interface, the menu bar
// with the caption or neither, moving the window by its background, and the automatic compact
// mode on timer 200.

#include "win/mainwnd/tintara_dlg.h"

#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

// The bar as the window lays it out, its items drawn by the program; the system's size when
// the window cannot say.
int MenuBarHeight(HWND window) {
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (GetMenuBarInfo(window, OBJID_MENU, 0, &bar) && bar.rcBar.bottom > bar.rcBar.top) {
    return bar.rcBar.bottom - bar.rcBar.top;
  }
  return GetSystemMetrics(SM_CYMENU);
}

LONG_PTR WithCaption(LONG_PTR style, bool caption) {
  // Without the caption a thin border stays, so the window still has an edge.
  return caption ? style | WS_CAPTION : (style & ~WS_CAPTION) | WS_BORDER;
}

}  // namespace

void CTintaraDlg::RecordFullSize() {
  RECT window{};
  GetWindowRect(Handle(), &window);
  metrics_.fullWidth = window.right - window.left;
  metrics_.fullHeight = window.bottom - window.top;
  metrics_.captionHeight = GetSystemMetrics(SM_CYCAPTION);
}

void CTintaraDlg::ToggleAlwaysOnTop() {
  settings_.IsTopMost = !settings_.IsTopMost;
  SetWindowPos(Handle(), settings_.IsTopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  menus_.CheckInMenuBar(ID_ALWAYS_ON_TOP, settings_.IsTopMost);
}

void CTintaraDlg::ToggleAdvancedInterface() {
  settings_.ShowAdvancedOption = !settings_.ShowAdvancedOption;
  LayOut();
  if (!settings_.ShowAdvancedOption) {
    model_.InterfaceSimplified();
    UpdateControls();
  }
  menus_.CheckInMenuBar(ID_ADVANCED_INTERFACE, settings_.ShowAdvancedOption);
  InvalidateRect(Handle(), nullptr, FALSE);
}

void CTintaraDlg::ToggleMainMenu() {
  settings_.ShowMainMenu = !settings_.ShowMainMenu;
  if (settings_.ShowMainMenu) {
    for (const UINT id : {ID_ADVANCED_INTERFACE, ID_ALWAYS_ON_TOP, ID_SHOW_MAIN_MENU}) {
      menus_.CheckInMenuBar(id, main_commands::IsChecked(id, settings_));
    }
  }
  SetMenu(Handle(), settings_.ShowMainMenu ? menus_.MenuBar() : nullptr);
  CheckMenuItem(GetSystemMenu(Handle(), FALSE), ID_SHOW_MAIN_MENU,
                MF_BYCOMMAND | (settings_.ShowMainMenu ? MF_CHECKED : MF_UNCHECKED));
  LayOut();
}

void CTintaraDlg::LayOut() {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const bool menu_bar = settings_.ShowMainMenu && menus_.MenuBar();
  SetWindowLongPtrW(Handle(), GWL_STYLE, WithCaption(style, settings_.ShowMainMenu));
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  MainWindowMetrics metrics = metrics_;
  metrics.menuBarHeight = menu_bar ? MenuBarHeight(Handle()) : 0;
  const WindowSize size = LayoutSize(metrics, settings_.ShowAdvancedOption, settings_.ShowMainMenu);
  SetWindowPos(Handle(), nullptr, 0, 0, size.width, size.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const int id : kAdvancedOnlyControls) {
    ShowWindow(Item(id), settings_.ShowAdvancedOption ? SW_SHOW : SW_HIDE);
  }
  // The frame and the client area have moved against each other: everything is drawn anew.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CTintaraDlg::MoveByBackground() {
  // Only while the button is held: the system's move would wait for its release.
  if (GetKeyState(VK_LBUTTON) >= 0) return;
  // The system's own move, as a press on the caption starts it; it ends with the release.
  POINT cursor{};
  GetCursorPos(&cursor);
  ReleaseCapture();
  SendMessageW(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
}

void CTintaraDlg::OnAutoCompactTick() {
  ApplyCompactAction(auto_compact_.OnTick(OwnsForegroundWindow()));
}

bool CTintaraDlg::OwnsForegroundWindow() const {
  const HWND foreground = GetForegroundWindow();
  return foreground && (foreground == Handle() || GetParent(foreground) == Handle());
}

void CTintaraDlg::FollowAutoSimplifySetting() {
  if (settings_.AutoSimplifyWindow && !compact_timer_running_) {
    compact_timer_running_ =
        SetTimer(Handle(), AutoCompactMode::kTimerId, auto_compact_.PeriodMs(), nullptr) != 0;
    if (!compact_timer_running_) {
      ShowMessage(Handle(), LoadGbkString(IDS_TIMER_FAILED), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
    }
  } else if (!settings_.AutoSimplifyWindow && compact_timer_running_) {
    KillTimer(Handle(), AutoCompactMode::kTimerId);
    compact_timer_running_ = false;
    // Switched off while compact: the window takes its layout back at once.
    ApplyCompactAction(auto_compact_.Stop());
  }
}

void CTintaraDlg::ApplyCompactAction(AutoCompactMode::Action action) {
  switch (action) {
    case AutoCompactMode::Action::kNone: return;
    case AutoCompactMode::Action::kEnter: {
      SetWindowLongPtrW(Handle(), GWL_STYLE,
                        WithCaption(GetWindowLongPtrW(Handle(), GWL_STYLE), true));
      const WindowSize size = CompactSize(metrics_);
      SetWindowPos(Handle(), nullptr, 0, 0, size.width, size.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      if (around_.IsVisible()) around_.Hide();
      break;
    }
    case AutoCompactMode::Action::kLeave: LayOut(); break;
  }
  InvalidateRect(Handle(), nullptr, FALSE);
  // The same timer again, at the period of the new mode.
  if (compact_timer_running_) {
    SetTimer(Handle(), AutoCompactMode::kTimerId, auto_compact_.PeriodMs(), nullptr);
  }
}

}  // namespace tintara
