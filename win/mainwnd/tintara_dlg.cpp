#include "win/mainwnd/tintara_dlg.h"

#include "resources/resource.h"
#include "win/app/tintara_app.h"
#include "win/app/text.h"

namespace tintara {
namespace {

// The window's top-left corner in screen coordinates. A minimised window reports a parking
// position far off screen, so its restored position is taken instead.
POINT ScreenPosition(HWND window) {
  RECT rect{};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (IsIconic(window) && GetWindowPlacement(window, &placement)) {
    // Workspace coordinates: relative to the work area, which a task bar at the top or the
    // left moves away from the screen's corner.
    rect = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
      OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
    }
  } else {
    GetWindowRect(window, &rect);
  }
  return {rect.left, rect.top};
}

}  // namespace

CTintaraDlg::CTintaraDlg(CTintaraApp& app)
    : CDialogBase(IDD_TINTARA_DIALOG),
      app_(app),
      settings_(app.GetSettings()),
      accelerators_(LoadAcceleratorsW(GetModuleHandleW(nullptr),
                                      MAKEINTRESOURCEW(IDR_MAIN_ACCELERATORS))) {}

INT_PTR CTintaraDlg::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
    case WM_SYSCOMMAND: return OnSysCommand(wp);
    case WM_CLOSE: return OnClose();
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION: return OnEndSession(wp != FALSE);
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    case WM_MEASUREITEM: return ReflectMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      return ReflectCtlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
  }
  return FALSE;
}

bool CTintaraDlg::PreTranslateMessage(MSG& message) {
  // Accelerators go first, before any other key handling of the window and its controls.
  const bool ours = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
  return ours && accelerators_ && TranslateAcceleratorW(Handle(), accelerators_, &message);
}

// ---- Set-up and lifetime ----

INT_PTR CTintaraDlg::OnInitDialog() {
  AddSystemMenuItems();
  SetIcons(IDI_TINTARA);
  SetWindowTextW(Handle(), LoadWideString(IDS_MAIN_TITLE).c_str());
  app_.RegisterPickHotKey(Handle());
  MoveToStoredPosition();
  app_.MarkMainWindowReady();
  ShowFirstRunHint();
  return TRUE;
}

void CTintaraDlg::AddSystemMenuItems() {
  const HMENU menu = GetSystemMenu(Handle(), FALSE);
  const std::wstring about = LoadWideString(IDS_ABOUTBOX);
  if (!menu || about.empty()) return;
  const UINT main_menu_check = settings_.ShowMainMenu ? MF_CHECKED : MF_UNCHECKED;
  InsertMenuW(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, IDM_ABOUTBOX, about.c_str());
  InsertMenuW(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING | main_menu_check, ID_SHOW_MAIN_MENU,
              LoadWideString(IDS_SHOW_MAIN_MENU).c_str());
  InsertMenuW(menu, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

void CTintaraDlg::MoveToStoredPosition() {
  // Even off screen: the settings say where the user left the window.
  SetWindowPos(Handle(), nullptr, settings_.WindowLeft, settings_.WindowTop, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTintaraDlg::ShowFirstRunHint() {
  if (!settings_.IsFirstRun) return;
  // The hint talks about the window, so the window is shown behind it.
  ShowWindow(Handle(), SW_SHOWNORMAL);
  ShowMessage(Handle(), LoadGbkString(IDS_FIRST_RUN_HINT), IDS_INFORMATION_TITLE,
              MB_OK | MB_ICONINFORMATION);
  settings_.IsFirstRun = false;
}

INT_PTR CTintaraDlg::OnClose() {
  RunExitSequence();
  return TRUE;
}

INT_PTR CTintaraDlg::OnQueryEndSession() {
  // Never hold up a log-off or a shut-down; the save comes with WM_ENDSESSION.
  return SetMessageResult(TRUE);
}

INT_PTR CTintaraDlg::OnEndSession(bool ending) {
  // The process may be ended at any moment after this returns: save as a normal exit would,
  // without asking and without a message box nobody would see.
  if (ending && !session_saved_) {
    session_saved_ = true;
    SaveState();
    app_.SaveSettingsAndCollection();
  }
  return SetMessageResult(0);
}

void CTintaraDlg::RunExitSequence() {
  if (asking_to_exit_) return;
  if (settings_.ConfirmBeforeExit) {
    asking_to_exit_ = true;
    const int answer = ShowMessage(Handle(), LoadGbkString(IDS_CONFIRM_EXIT),
                                   IDS_INFORMATION_TITLE,
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    asking_to_exit_ = false;
    if (answer != IDYES) return;
  }
  SaveState();
  EndDialog(IDOK);
}

void CTintaraDlg::SaveState() {
  const POINT position = ScreenPosition(Handle());
  settings_.WindowLeft = position.x;
  settings_.WindowTop = position.y;
}

// ---- Commands ----

INT_PTR CTintaraDlg::OnCommand(UINT id, UINT, HWND) {
  switch (id) {
    // Enter and Esc reach the dialog as these two; neither closes the main window.
    case IDOK:
    case IDCANCEL: return TRUE;
    case ID_USER_GUIDE: app_.OpenHelp(); return TRUE;
    case ID_EXIT:
    case ID_TRAY_EXIT: RunExitSequence(); return TRUE;
  }
  return FALSE;
}

INT_PTR CTintaraDlg::OnSysCommand(WPARAM command) {
  // The low four bits of a system command are the system's own.
  switch (command & 0xFFF0) {
    case SC_CLOSE: RunExitSequence(); return TRUE;
  }
  return FALSE;
}

}  // namespace tintara
