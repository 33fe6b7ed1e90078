#include "win/mainwnd/picking_mode.h"

#include <optional>
#include <utility>

#include "core/app/file_system.h"
#include "core/picking/pick_cursor.h"
#include "resources/resource.h"
#include "win/controls/arrow_keys.h"
#include "win/picking/pick_step.h"
#include "win/picking/screen_capture.h"
#include "win/platform/clipboard_text.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

// The styles a pick knows are the cursor resources' numbers.
static_assert(kDefaultPickCursor == IDC_CURSOR_CROSS &&
              kPickCursorStyles[0].value == IDC_CURSOR_PEN &&
              kPickCursorStyles[1].value == IDC_CURSOR_WHEEL &&
              kPickCursorStyles[2].value == IDC_CURSOR_CIRCLE &&
              kPickCursorStyles[3].value == IDC_CURSOR_HAND &&
              kPickCursorStyles[4].value == IDC_CURSOR_PIPETTE);

}  // namespace

CPickingMode::CPickingMode(Settings& settings, MainWindowModel& model,
                           const CGetColorButtons& buttons, CColorAroundWnd& around,
                           CCompactColorDlg& compact, std::function<void()> updateControls,
                           std::function<void()> makeWindows)
    : settings_(settings),
      model_(model),
      buttons_(buttons),
      around_(around),
      compact_(compact),
      updateControls_(std::move(updateControls)),
      makeWindows_(std::move(makeWindows)),
      machine_(settings),
      zoom_(settings) {}

CPickingMode::~CPickingMode() { ReleaseCursor(); }

void CPickingMode::LoadPickCursor(HWND main) {
  ReleaseCursor();
  const std::string& file = settings_.UserCursorFile;
  const PickCursorChoice choice = ChoosePickCursor(settings_.CursorStyleOfGettingColor, file,
                                                   !file.empty() && fs::Exists(file));
  if (choice.message) ShowMessage(main, *choice.message, IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
  if (choice.clearUserFile) settings_.UserCursorFile.clear();
  if (!choice.file.empty()) {
    // Whatever the file holds, the loader only reads its headers and refuses what is no
    // cursor; the built-in cursor stands in then.
    cursor_ = static_cast<HCURSOR>(LoadImageW(nullptr, ToWide(choice.file).c_str(), IMAGE_CURSOR, 0,
                                              0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  }
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const int resource : {choice.resource, kDefaultPickCursor}) {
    if (cursor_) break;
    cursor_ = static_cast<HCURSOR>(
        LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  }
}

void CPickingMode::ReleaseCursor() {
  if (cursor_) ::DestroyCursor(cursor_);
  cursor_ = nullptr;
}

void CPickingMode::CreateMagnifier() {
  if (zoom_.Handle()) return;
  zoom_.Create(main_, this);
  ConfigureMagnifier();
}

void CPickingMode::ConfigureMagnifier() {
  zoom_.Configure(settings_.ZoomWidth, settings_.ZoomSize);
}

void CPickingMode::Destroy() {
  machine_.Abandon();
  ThawScreen();
  zoom_.Destroy();
  ReleaseCursor();
}

bool CPickingMode::MainShown() const { return IsWindowVisible(main_) && !IsIconic(main_); }

bool CPickingMode::DealWithLBtnDown(const MSG& message) {
  const int button = buttons_.NumberOf(message.hwnd);
  return Carry(machine_.OnLeftButtonDown(button, model_.ActiveButton(), MainShown()), button);
}

bool CPickingMode::OnKeyDown(WPARAM key) {
  std::optional<PickInput> input;
  switch (key) {
    case VK_RETURN: input = PickInput::kEnter; break;
    case VK_ESCAPE: input = PickInput::kEscape; break;
    case VK_SPACE: input = PickInput::kSpace; break;
  }
  if (const std::optional<ArrowKey> arrow = ArrowKeyOf(key)) input = PickInputOf(*arrow);
  return input && Carry(machine_.OnMainWindowInput(*input, MainShown()));
}

bool CPickingMode::OnMouse(UINT message) {
  switch (message) {
    case WM_LBUTTONUP:
      return Carry(machine_.OnMainWindowInput(PickInput::kLeftButtonUp, MainShown()));
    case WM_RBUTTONDOWN:
      return Carry(machine_.OnMainWindowInput(PickInput::kRightButtonDown, MainShown()));
    case WM_MOUSEMOVE: return Carry(machine_.OnMainWindowInput(PickInput::kMouseMove, MainShown()));
  }
  return false;
}

bool CPickingMode::OnSampleStep(const MSG& message) {
  const int step = SampleStepOf(message.message, message.wParam);
  if (step == 0) return false;
  const PickInput input = step > 0 ? PickInput::kSampleLarger : PickInput::kSampleSmaller;
  return Carry(machine_.OnMainWindowInput(input, MainShown()));
}

void CPickingMode::OnCaptureChanged(HWND newCapture) {
  if (newCapture == main_ || showingBox_) return;
  Carry(machine_.OnMainWindowInput(PickInput::kCaptureLost, MainShown()));
}

void CPickingMode::OnHotKey(int id) {
  if (id == pick_ids::kHotKey) Carry(machine_.OnHotKey(MainShown()));
}

bool CPickingMode::OnTimer(UINT_PTR id) {
  switch (id) {
    case pick_ids::kPickTimer: Carry(machine_.OnPickTimer()); return true;
    case pick_ids::kHotKeyTimer: Carry(machine_.OnHotKeyTimer()); return true;
  }
  return false;
}

void CPickingMode::OnMagnifierInput(PickInput input) {
  Carry(machine_.OnMagnifierInput(input, MainShown()));
}

bool CPickingMode::Carry(const PickResult& result, int button) {
  // The windows a pick shows are made by the first event that does anything.
  if (!result.actions.empty()) makeWindows_();
  bool changed = false;
  for (const PickAction action : result.actions) changed |= CarryOut(action, button);
  // The surroundings keep out of the pointer's way while the main window picks.
  around_.SetMainWindowPicking(machine_.Picking() && !settings_.HideWindowWhenGetColor);
  if (changed) updateControls_();
  return result.handled;
}

bool CPickingMode::CarryOut(PickAction action, int button) {
  switch (action) {
    case PickAction::kHideMainWindow: ShowWindow(main_, SW_HIDE); break;
    case PickAction::kShowCompactWindow:
      // Made by the first compact pick, which shows and activates it at once.
      compact_.Create(main_);
      compact_.SetColor(model_.CurrentValue());
      compact_.ShowAndPick();
      break;
    case PickAction::kStartCompactWatch:
      StartTimer(pick_ids::kPickTimer, pick_ids::kCompactWatchPeriodMs);
      break;
    case PickAction::kActivateMainWindow:
      if (GetActiveWindow() != main_) SetForegroundWindow(main_);
      break;
    case PickAction::kShowMagnifier:
      zoom_.SetHotKeyMode(false);
      zoom_.Show();
      break;
    case PickAction::kCaptureMouse: SetCapture(main_); break;
    case PickAction::kSetPickCursor: SetCursor(cursor_); break;
    case PickAction::kStartPickTimer:
      StartTimer(pick_ids::kPickTimer, pick_ids::kPickPeriodMs);
      break;
    case PickAction::kFreezeScreen: FreezeScreen(); break;
    case PickAction::kShowHotKeyMagnifier:
      zoom_.SetHotKeyMode(true);
      zoom_.Show();
      // Shown again, it may stay where it was in the z-order: under the frozen desktop.
      if (frozen_.Snapshot()) {
        SetWindowPos(zoom_.Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
      break;
    case PickAction::kStartHotKeyTimer:
      StartTimer(pick_ids::kHotKeyTimer, pick_ids::kHotKeyPeriodMs);
      break;
    case PickAction::kHideMagnifier: zoom_.Hide(); break;
    case PickAction::kKillPickTimer: KillTimer(main_, pick_ids::kPickTimer); break;
    case PickAction::kKillHotKeyTimer: KillTimer(main_, pick_ids::kHotKeyTimer); break;
    case PickAction::kThawScreen: ThawScreen(); break;
    case PickAction::kReleaseMouse:
      if (GetCapture() == main_) ReleaseCapture();
      break;
    case PickAction::kPushColor: model_.PushCurrentColor(); break;
    case PickAction::kStepBack: model_.Undo(); return true;
    case PickAction::kCopyColor: PutTextOnClipboard(main_, model_.ClipboardText()); break;
    case PickAction::kAutoMovePointer: MovePointerToActiveButton(); break;
    case PickAction::kShowMainWindow: ShowMainWindowAgain(); break;
    case PickAction::kUpdate: PickUpdate(true); return true;
    case PickAction::kUpdateKeepAround: PickUpdate(false); return true;
    case PickAction::kPointerLeft: MovePointer(-1, 0); break;
    case PickAction::kPointerUp: MovePointer(0, -1); break;
    case PickAction::kPointerRight: MovePointer(1, 0); break;
    case PickAction::kPointerDown: MovePointer(0, 1); break;
    case PickAction::kSwitchButton: model_.SwitchToGetColorButton(button); return true;
    case PickAction::kHideAroundWindow:
      if (around_.IsVisible()) around_.Hide();
      break;
    case PickAction::kSampleAround: SampleAround(false); break;
    case PickAction::kShowAroundWindow: around_.ShowNoActivate(); break;
    case PickAction::kKeepAround: SampleAround(true); break;
    case PickAction::kLayOutAround: around_.LayOut(); break;
    // Like an accepted pick, a compact one leaves one entry in the active button's history.
    case PickAction::kTakeCompactColor: model_.ApplyNewColor(compact_.ReturnedColor()); return true;
  }
  return false;
}

void CPickingMode::SampleAround(bool keep) {
  const PickReading read = screen_.ReadPick(settings_, PointerPosition());
  around_.SampleSurroundings(read.pixels, read.pointer, read.screen, keep);
}

void CPickingMode::PickUpdate(bool resampleAround) {
  const PickReading read = screen_.ReadPick(settings_, PointerPosition());
  ShowPickReading(read, zoom_, around_, resampleAround);
  if (!read.color) return;
  model_.Refresh(*read.color);
  model_.ShowOnActiveButton(*read.color);
}

void CPickingMode::FreezeScreen() {
  // A screen that cannot be copied leaves the pick live.
  if (!frozen_.Freeze()) return;
  screen_.ReadFrom(frozen_.Snapshot());
  zoom_.ReadFrom(frozen_.Snapshot());
  // The surroundings, when shown, stay in sight over the frozen desktop.
  if (around_.IsVisible()) {
    SetWindowPos(around_.Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void CPickingMode::ThawScreen() {
  if (!frozen_.Snapshot()) return;
  screen_.ReadFrom(nullptr);
  zoom_.ReadFrom(nullptr);
  frozen_.Thaw();
  if (around_.Handle()) {
    SetWindowPos(around_.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void CPickingMode::StartTimer(unsigned id, unsigned periodMs) {
  if (SetTimer(main_, id, periodMs, nullptr)) return;
  machine_.TimerFailed(id);
  showingBox_ = true;
  ShowMessage(main_, LoadGbkString(IDS_TIMER_FAILED), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
  showingBox_ = false;
}

void CPickingMode::MovePointer(int dx, int dy) const {
  POINT point{};
  if (GetCursorPos(&point)) SetCursorPos(point.x + dx, point.y + dy);
}

void CPickingMode::MovePointerToActiveButton() const {
  RECT rect{};
  if (!GetWindowRect(buttons_.HandleOf(model_.ActiveButton()), &rect)) return;
  SetCursorPos(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
}

void CPickingMode::ShowMainWindowAgain() const {
  ShowWindow(main_, SW_SHOW);
  SetWindowPos(main_, settings_.IsTopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace tintara
