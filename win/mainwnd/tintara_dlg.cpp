#include "win/mainwnd/tintara_dlg.h"

#include "core/app/file_system.h"
#include "core/controls/control_messages.h"
#include "core/mainwnd/color_scheme_list.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

// The saved colours live in the working directory, as the settings do. Held as a full path:
// a file dialog may change the current directory while the program runs.
fs::Path SavedColorsPath() { return fs::CurrentDirectory() / kSavedColorsFileName; }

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

CTintaraDlg::CTintaraDlg(IMainWindowHost& app)
    : CDialogBase(IDD_TINTARA_DIALOG),
      app_(app),
      settings_(app.GetSettings()),
      saved_colors_(SavedColorsPath(), settings_.DontSaveColor),
      model_(settings_, saved_colors_, app.GetCollection()),
      accelerators_(
          LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAIN_ACCELERATORS))),
      get_color_buttons_(model_),
      favourites_(model_),
      components_(model_),
      value_list_(model_),
      test_area_(model_),
      overlay_(model_),
      compact_(settings_, app.ColorSchemes(), [this] { picking_.CompactPickEnded(); }),
      around_(settings_, *this),
      region_pick_(settings_, app.ColorSchemes()),
      picking_(
          settings_, model_, get_color_buttons_, around_, compact_, [this] { UpdateControls(); },
          [this] { MakePickWindows(); }),
      collection_window_(settings_, app.GetCollection(), *this) {}

CTintaraDlg::~CTintaraDlg() {
  // The settings sheet may have changed it; the saved-colour list writes its file as it goes.
  saved_colors_.SetDontSaveColor(settings_.DontSaveColor);
}

INT_PTR CTintaraDlg::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
    case WM_SYSCOMMAND: return OnSysCommand(wp);
    case WM_CONTEXTMENU: return OnContextMenu(lp);
    case WM_TIMER: return OnTimer(static_cast<UINT_PTR>(wp));
    case kMakePickWindowsMessage: MakePickWindows(); return TRUE;
    case WM_CLOSE: return OnClose();
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION: return OnEndSession(wp != FALSE);
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return OnEraseBackground();
    case WM_HOTKEY: return OnHotKey(wp);
    case WM_DISPLAYCHANGE: return OnDisplayChange();
    case WM_CAPTURECHANGED: return OnCaptureChanged(reinterpret_cast<HWND>(lp));
    // A quick second press in a favourite mark scrolls again, though it comes as a double-click.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLeftButtonDown(lp);
    case control_messages::kIntegerEditChanged: return OnIntegerEdit(reinterpret_cast<HWND>(wp));
    case control_messages::kPercentEditChanged: return OnPercentEdit(reinterpret_cast<HWND>(wp));
    case control_messages::kSliderMoved:
    case control_messages::kSliderChanged: return OnSlider();
    case control_messages::kTrayIconNotify: return OnTrayNotify(wp, lp);
    case WM_SHOWWINDOW: return OnShowWindow(wp != FALSE);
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

// ---- Set-up and lifetime ----

INT_PTR CTintaraDlg::OnInitDialog() {
  AddSystemMenuItems();
  SetIcons(IDI_TINTARA);
  picking_.Attach(Handle());
  picking_.LoadPickCursor(Handle());
  SetWindowTextW(Handle(), LoadWideString(IDS_MAIN_TITLE).c_str());
  RecordFullSize();
  BuildMenuBar();
  AttachControls();
  background_.LoadPicture(settings_.BackgroundPath);
  model_.SetUp();
  UpdateControls();
  FollowAutoSimplifySetting();
  ApplyStoredModes();
  app_.RegisterPickHotKey(Handle());
  MoveToStoredPosition();
  tooltips_.Create(Handle());
  // The owned windows are made by the commands and picks that first need them, so the window
  // answers every command from the moment it shows. The magnifier and the surroundings are
  // made beforehand as well, as soon as the window shows: made by a press on a button, while
  // the mouse is held, they can cost the pick its capture under wine.
  if (!PostMessageW(Handle(), kMakePickWindowsMessage, 0, 0)) MakePickWindows();
  set_up_ = true;
  app_.MarkMainWindowReady();
  ShowFirstRunHint();
  return TRUE;
}

void CTintaraDlg::ApplyStoredModes() {
  settings_.IsTopMost = !settings_.IsTopMost;
  ToggleAlwaysOnTop();
  settings_.ShowAdvancedOption = !settings_.ShowAdvancedOption;
  ToggleAdvancedInterface();
  settings_.ShowMainMenu = !settings_.ShowMainMenu;
  ToggleMainMenu();
}

void CTintaraDlg::AttachControls() {
  components_.Attach(Handle());
  background_.Attach(Handle());
  favourites_.Attach(Handle());
  test_area_.Attach(Handle());
  get_color_buttons_.Attach(Handle());
  overlay_.Attach(Handle());
  value_list_.Attach(Handle());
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

INT_PTR CTintaraDlg::OnTimer(UINT_PTR id) {
  if (id == AutoCompactMode::kTimerId) {
    OnAutoCompactTick();
    return TRUE;
  }
  return picking_.OnTimer(id);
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
    picking_.Destroy();
    SaveState();
    app_.SaveSettingsAndCollection();
    saved_colors_.SetDontSaveColor(settings_.DontSaveColor);
    if (!settings_.DontSaveColor) saved_colors_.Save();
  }
  return SetMessageResult(0);
}

void CTintaraDlg::RunExitSequence() {
  if (asking_to_exit_) return;
  if (settings_.ConfirmBeforeExit) {
    asking_to_exit_ = true;
    const int answer = ShowMessage(Handle(), LoadGbkString(IDS_CONFIRM_EXIT), IDS_INFORMATION_TITLE,
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    asking_to_exit_ = false;
    if (answer != IDYES) return;
  }
  SaveState();
  tray_.Remove();
  SetMenu(Handle(), nullptr);
  menus_.DestroyMenuBar();
  DestroyOwnedWindows();
  if (compact_timer_running_) KillTimer(Handle(), AutoCompactMode::kTimerId);
  compact_timer_running_ = false;
  // A region pick still open ends as cancelled; its modal loop runs this one, which could not
  // end before it.
  region_pick_.EndDialog(IDCANCEL);
  EndDialog(IDOK);
}

void CTintaraDlg::SaveState() {
  const POINT position = ScreenPosition(Handle());
  model_.SaveState(position.x, position.y);
  compact_.SaveRect();
}

// ---- Paint ----

INT_PTR CTintaraDlg::OnPaint() {
  const bool compact = auto_compact_.Compact();
  background_.Paint(
      SchemeAt(app_.ColorSchemes(), settings_.ColorStyleSetting),
      compact ? CMainBackground::Marks{}
              : CMainBackground::Marks{favourites_.BackArrow(), favourites_.ForwardArrow()},
      compact);
  ClipControls();
  return TRUE;
}

void CTintaraDlg::ClipControls() {
  // The controls paint themselves over the background; after the first paint the window leaves
  // their area alone, or every repaint of the background would flash through them. Not before:
  // showing a window that clips its children makes the system draw the frames of all fifty
  // controls there and then, before the window can answer anything, where it otherwise draws
  // each as the control paints. The first paint is under controls that all paint after it.
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  if (!(style & WS_CLIPCHILDREN)) SetWindowLongPtrW(Handle(), GWL_STYLE, style | WS_CLIPCHILDREN);
}

INT_PTR CTintaraDlg::OnEraseBackground() {
  // The paint handler covers every pixel from its off-screen bitmap.
  return SetMessageResult(TRUE);
}

}  // namespace tintara
