#include "win/picking/compact_color_dlg.h"

#include <algorithm>
#include <utility>

#include "core/controls/context_menu_side.h"
#include "core/picking/area_sample.h"
#include "resources/resource.h"
#include "win/controls/arrow_keys.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"
#include "win/controls/scheme_menu.h"
#include "win/picking/dpi_change.h"
#include "win/picking/pick_step.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr UINT_PTR kPickTimer = 102;
constexpr UINT kPickPeriodMs = 50;
// The painted text's size; the dialog font is too small for a window meant to be read at a
// glance.
constexpr int kTextPoints = 12;

ScreenRect ToScreenRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

std::optional<CompactInput> InputOfKey(WPARAM key) {
  switch (key) {
    case VK_RETURN: return CompactInput::kEnter;
    case VK_ESCAPE: return CompactInput::kEscape;
  }
  if (const std::optional<ArrowKey> arrow = ArrowKeyOf(key)) return CompactInputOf(*arrow);
  return std::nullopt;
}

}  // namespace

CCompactColorDlg::CCompactColorDlg(Settings& settings, const std::vector<ColorScheme>& schemes,
                                   std::function<void()> closed)
    : CDialogBase(IDD_COMPACT_COLOR),
      settings_(settings),
      schemes_(schemes),
      closed_(std::move(closed)),
      placement_({settings.ColorWindowLeft, settings.ColorWindowTop,
                  settings.ColorWindowLeft + settings.ColorWindowWidth,
                  settings.ColorWindowTop + settings.ColorWindowHeight}),
      zoom_(settings),
      around_(settings, *this),
      accelerators_(LoadAcceleratorsW(GetModuleHandleW(nullptr),
                                      MAKEINTRESOURCEW(IDR_COMPACT_ACCELERATORS))) {}

CCompactColorDlg::~CCompactColorDlg() {
  Destroy();
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

INT_PTR CCompactColorDlg::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_DESTROY: return OnDestroy();
    case WM_COMMAND: return OnCommand(LOWORD(wp));
    case WM_TIMER: return OnTimer(static_cast<UINT_PTR>(wp));
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return OnEraseBackground();
    case WM_SIZE: return OnSize();
    case WM_LBUTTONDOWN: return OnMouseButton(CompactInput::kLeftPress);
    case WM_RBUTTONDOWN: return OnMouseButton(CompactInput::kRightPress);
    case WM_RBUTTONUP: return OnRightButtonUp();
    case WM_CONTEXTMENU: return OnContextMenu(lp);
    case WM_MEASUREITEM: return ReflectMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    case WM_DISPLAYCHANGE: return OnDisplayChange();
    case WM_DPICHANGED: KeepPixelSizeOnDpiChange(Handle(), lp); return TRUE;
  }
  return FALSE;
}

// ---- Lifetime ----

INT_PTR CCompactColorDlg::OnInitDialog() {
  SetWindowTextW(Handle(), LoadWideString(IDS_COMPACT_TITLE).c_str());
  font_ = CreateSongtiFont(kTextPoints);
  // The stored size, centred on the primary screen; a pick then moves it beside the pointer.
  // A hand-edited size is kept between the smallest the sizing border allows and the desktop.
  const auto fit = [](int stored, int smallest_metric, int desktop_metric) {
    const int smallest = GetSystemMetrics(smallest_metric);
    return std::clamp(stored, smallest, std::max(smallest, GetSystemMetrics(desktop_metric)));
  };
  const int width = fit(settings_.ColorWindowWidth, SM_CXMINTRACK, SM_CXVIRTUALSCREEN);
  const int tall = fit(settings_.ColorWindowHeight, SM_CYMINTRACK, SM_CYVIRTUALSCREEN);
  SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - tall) / 2, width, tall,
               SWP_NOZORDER | SWP_NOACTIVATE);
  zoom_.Create(Handle());
  around_.Create(Handle());
  return FALSE;  // no control takes the focus: the window itself has the keys
}

INT_PTR CCompactColorDlg::OnDestroy() {
  StopPicking();
  SaveRect();
  if (font_) DeleteObject(font_);
  font_ = nullptr;
  return TRUE;
}

void CCompactColorDlg::SaveRect() {
  if (!Handle()) return;
  placement_.Keep(WindowRect());
  const ScreenRect& rect = placement_.Stored();
  settings_.ColorWindowLeft = rect.left;
  settings_.ColorWindowTop = rect.top;
  settings_.ColorWindowWidth = rect.Width();
  settings_.ColorWindowHeight = rect.Height();
}

// ---- Colours and picking ----

ColorValue CCompactColorDlg::SetColor(ColorValue value) {
  const ColorValue previous = state_.SetColor(value);
  Repaint();
  return previous;
}

void CCompactColorDlg::ShowAndPick() {
  if (!Handle()) return;
  // Beside the pointer from the start: the first read must not see the window itself.
  const ScreenPoint pointer = PointerPosition();
  MoveBesidePointer(pointer, screen_.MonitorRectAt(pointer));
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  StartPick();
}

void CCompactColorDlg::StartPick() {
  if (picking_) return;
  LeaveFullScreen();
  state_.SaveEdited();
  SetCapture(Handle());
  picking_ = true;
  zoom_.Configure(settings_.ZoomWidth, settings_.ZoomSize);
  zoom_.SetHotKeyMode(false);
  zoom_.Show();
  around_.SetMainWindowPicking(true);
  if (settings_.GetAroundColor != 0) around_.ShowNoActivate();
  if (!SetTimer(Handle(), kPickTimer, kPickPeriodMs, nullptr)) {
    // The pick still runs, standing still; the keys and presses end it.
    ShowMessage(Handle(), LoadGbkString(IDS_TIMER_FAILED), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
  }
}

void CCompactColorDlg::MoveBesidePointer(ScreenPoint pointer, const ScreenRect& screen) {
  const ScreenRect window = WindowRect();
  const ScreenPoint corner =
      FollowPointerPosition(pointer, window.Width(), window.Height(), screen);
  SetWindowPos(Handle(), nullptr, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCompactColorDlg::PickStep() {
  // The mouse may be taken away by a mode cancelled elsewhere (a focus change the system
  // reports late); while the window keeps the foreground, the pick takes it back.
  if (GetCapture() != Handle() && GetForegroundWindow() == Handle()) SetCapture(Handle());
  const ScreenPoint pointer = PointerPosition();
  const ScreenRect screen = screen_.MonitorRectAt(pointer);
  MoveBesidePointer(pointer, screen);
  const PickReading read = screen_.ReadPick(settings_, pointer);
  ShowPickReading(read, zoom_, around_, true);
  if (state_.TakePick(pointer, read.color)) Repaint();
}

void CCompactColorDlg::StopPicking() {
  if (picking_) KillTimer(Handle(), kPickTimer);
  picking_ = false;
  if (GetCapture() == Handle()) ReleaseCapture();
  zoom_.Hide();
  around_.SetMainWindowPicking(false);
}

void CCompactColorDlg::EndPick(bool restore) {
  if (!picking_) return;
  StopPicking();
  if (restore) {
    state_.RestoreSaved();
    around_.Hide();
    Repaint();
  }
  if (settings_.AutoMvCursorAfterGettingColor && IsWindowVisible(Handle())) {
    const ScreenRect rect = WindowRect();
    SetCursorPos(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
  }
}

void CCompactColorDlg::Close() {
  LeaveFullScreen();
  ShowWindow(Handle(), SW_HIDE);
  StopPicking();
  around_.Hide();
  if (closed_) closed_();
}

// ---- Keys, presses and commands ----

bool CCompactColorDlg::FilterMessage(MSG& message) {
  if (!Handle() || message.hwnd != Handle()) return false;
  if (accelerators_ && TranslateAcceleratorW(Handle(), accelerators_, &message)) return true;
  if (const int step = SampleStepOf(message.message, message.wParam)) {
    Respond(step > 0 ? CompactInput::kSampleLarger : CompactInput::kSampleSmaller);
    return true;
  }
  if (message.message != WM_KEYDOWN) return false;
  const std::optional<CompactInput> input = InputOfKey(message.wParam);
  if (!input) return false;
  Respond(*input);
  return true;
}

CompactAction CCompactColorDlg::Respond(CompactInput input) {
  const CompactResponse response = RespondToCompactInput(input, picking_, placement_.FullScreen(),
                                                         settings_.ExchangeEnterAndESCWhenGetColor);
  switch (response.action) {
    case CompactAction::kNone: break;
    case CompactAction::kKeep: EndPick(false); break;
    case CompactAction::kRestore: EndPick(true); break;
    case CompactAction::kLeaveFullScreen: LeaveFullScreen(); break;
    case CompactAction::kHide: Close(); break;
    case CompactAction::kMovePointer: {
      const ScreenPoint pointer = PointerPosition();
      SetCursorPos(pointer.x + response.step.x, pointer.y + response.step.y);
      break;
    }
    case CompactAction::kStepSample:
      settings_.SampleSize = StepSampleSize(settings_.SampleSize, response.sampleSteps);
      PickStep();  // the new square's colour at once
      break;
    case CompactAction::kDragWindow:
      // The body drags the window as a caption bar would.
      ReleaseCapture();
      SendMessageW(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
      break;
  }
  return response.action;
}

INT_PTR CCompactColorDlg::OnMouseButton(CompactInput input) {
  const CompactAction action = Respond(input);
  if (input == CompactInput::kRightPress) {
    right_press_ended_pick_ = action == CompactAction::kRestore;
  }
  return TRUE;
}

INT_PTR CCompactColorDlg::OnRightButtonUp() {
  // Handled, the release makes no context menu; otherwise the default handling makes one.
  return std::exchange(right_press_ended_pick_, false) ? TRUE : FALSE;
}

INT_PTR CCompactColorDlg::OnContextMenu(LPARAM screen_point) {
  if (picking_) return TRUE;
  RECT client{};
  GetClientRect(Handle(), &client);
  POINT at{static_cast<short>(LOWORD(screen_point)), static_cast<short>(HIWORD(screen_point))};
  if (screen_point == -1) {
    // From the keyboard: the menu opens in the middle of the window.
    at = {client.right / 2, client.bottom / 2};
    ClientToScreen(Handle(), &at);
  }
  POINT inside = at;
  ScreenToClient(Handle(), &inside);
  const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_COMPACT_MENU));
  if (!menu) return TRUE;
  const HMENU popup = GetSubMenu(menu, 0);
  ModifyMenuW(popup, ID_COMPACT_TOGGLE_TARGET, MF_BYCOMMAND | MF_STRING, ID_COMPACT_TOGGLE_TARGET,
              ToWide(EditTargetMenuLabel(state_.EditsText())).c_str());
  CheckMenuItem(popup, ID_COMPACT_FULL_SCREEN,
                MF_BYCOMMAND | (placement_.FullScreen() ? MF_CHECKED : MF_UNCHECKED));
  const UINT align = MenuOpensLeftOfPoint(inside.x, client.right, kCompactWindowMenuSide)
                         ? TPM_RIGHTALIGN
                         : TPM_LEFTALIGN;
  {
    const CSchemeMenu drawing(popup, MenuHighlight(), false);
    TrackPopupMenu(popup, align | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
  }
  DestroyMenu(menu);
  return TRUE;
}

ColorValue CCompactColorDlg::MenuHighlight() const {
  const ColorScheme& scheme = SchemeAt(schemes_, settings_.ColorStyleSetting);
  return scheme_menu::HighlightColor(scheme.first, scheme.second);
}

INT_PTR CCompactColorDlg::OnCommand(UINT id) {
  switch (id) {
    case ID_COMPACT_CONTINUE_PICK: StartPick(); return TRUE;
    case ID_COMPACT_CHOOSE_COLOR: ChooseColor(); return TRUE;
    case ID_COMPACT_SWAP_COLORS: state_.SwapColors(); break;
    case ID_COMPACT_TOGGLE_TARGET: state_.ToggleEditTarget(); break;
    case ID_COMPACT_WEB_SAFE_COLOR: state_.ApplyWebSafe(); break;
    case ID_COMPACT_PRINT_COLOR: state_.ApplyPrintable(); break;
    case ID_COMPACT_FULL_SCREEN: ToggleFullScreen(); return TRUE;
    case ID_COMPACT_SHOW_VALUES: ShowValues(); return TRUE;
    case ID_COMPACT_RETURN_TEXT: state_.ReturnTextColor(); [[fallthrough]];
    case ID_COMPACT_RETURN_BACKGROUND: Close(); return TRUE;
    case ID_EXIT:
      // The main window's exit, posted: its exit sequence destroys this window.
      EndPick(false);
      PostMessageW(GetWindow(Handle(), GW_OWNER), WM_COMMAND, ID_EXIT, 0);
      return TRUE;
    // Enter and Esc as the dialog manager sends them: the keys are handled before.
    case IDOK:
    case IDCANCEL: return TRUE;
    default: return FALSE;
  }
  Repaint();
  return TRUE;
}

void CCompactColorDlg::ChooseColor() {
  // A modal box cannot have the mouse while the pick holds it.
  EndPick(false);
  if (const std::optional<ColorValue> chosen =
          RunColorChooser(Handle(), state_.EditedColor(), custom_colors_)) {
    state_.SaveEdited();
    SetColor(*chosen);
  }
}

void CCompactColorDlg::ShowValues() {
  EndPick(false);
  ShowMessage(Handle(), CompactColorValuesText(state_), IDS_INFORMATION_TITLE,
              MB_OK | MB_ICONINFORMATION);
}

// ---- Full screen ----

void CCompactColorDlg::ToggleFullScreen() {
  if (placement_.FullScreen()) {
    LeaveFullScreen();
    return;
  }
  EndPick(false);
  MoveTo(placement_.EnterFullScreen(WindowRect(), screen_.MonitorRectAt(PointerPosition())));
  SaveRect();
}

void CCompactColorDlg::LeaveFullScreen() {
  if (placement_.FullScreen()) MoveTo(placement_.LeaveFullScreen());
}

ScreenRect CCompactColorDlg::WindowRect() const {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  return ToScreenRect(rect);
}

void CCompactColorDlg::MoveTo(const ScreenRect& rect) {
  SetWindowPos(Handle(), nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Paint ----

INT_PTR CCompactColorDlg::OnTimer(UINT_PTR id) {
  if (id != kPickTimer) return FALSE;
  if (picking_) PickStep();
  return TRUE;
}

void CCompactColorDlg::Repaint() {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

INT_PTR CCompactColorDlg::OnDisplayChange() {
  screen_.DisplayChanged();
  return FALSE;
}

INT_PTR CCompactColorDlg::OnSize() {
  Repaint();
  return TRUE;
}

INT_PTR CCompactColorDlg::OnEraseBackground() {
  // The paint handler covers every pixel from its off-screen bitmap.
  return SetMessageResult(TRUE);
}

INT_PTR CCompactColorDlg::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  RECT client{};
  GetClientRect(Handle(), &client);
  {
    COffscreenPainter buffer(dc, client);
    const HDC target = buffer.Dc();
    FillSolid(target, client, ToColorRef(state_.BackgroundColor()));
    const HGDIOBJ old_font = font_ ? SelectObject(target, font_) : nullptr;
    const std::wstring text = ToWide(CompactColorText(state_));
    constexpr UINT kFormat = DT_CENTER | DT_NOPREFIX;
    // DrawText centres single lines only: the block of lines is centred by its measured height.
    RECT measured = client;
    DrawTextW(target, text.c_str(), static_cast<int>(text.size()), &measured,
              kFormat | DT_CALCRECT);
    RECT place = client;
    place.top = (client.bottom - (measured.bottom - measured.top)) / 2;
    DrawCaption(target, text, place, ToColorRef(state_.TextColor()), false, kFormat);
    if (old_font) SelectObject(target, old_font);
  }
  EndPaint(Handle(), &paint);
  return TRUE;
}

}  // namespace tintara
