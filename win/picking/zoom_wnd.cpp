#include "win/picking/zoom_wnd.h"

#include <utility>

#include "core/picking/area_sample.h"
#include "core/picking/zoom_wnd_model.h"
#include "resources/resource.h"
#include "win/controls/arrow_keys.h"
#include "win/picking/dpi_change.h"
#include "win/picking/pick_step.h"
#include "win/picking/screen_capture.h"
#include "win/platform/text.h"

namespace tintara {

CZoomWnd::CZoomWnd(const Settings& settings) : CDialogBase(IDD_ZOOM), settings_(settings) {}

bool CZoomWnd::Create(HWND owner, InputListener* listener) {
  listener_ = listener;
  return CDialogBase::Create(owner);
}

void CZoomWnd::Configure(int width, int factor) {
  width_ = width;
  side_ = MagnifierSourceSide(width, factor);
  image_.Create(width);
  // The next follow step places and paints the window anew.
  source_ = {};
}

void CZoomWnd::SetColor(ColorValue value) {
  // Shown from the next tick on, so the screen is still read at most once a tick. The hint
  // also changes with the sample size alone, and so does the outline with it.
  std::wstring hint = ToWide(MagnifierHint(value, settings_.ZoomHintColorFormat,
                                           SampleSizeFromSetting(settings_.SampleSize)));
  if (value != frame_ || hint != hint_ || hint_.empty()) colorChanged_ = true;
  frame_ = value;
  hint_ = std::move(hint);
}

void CZoomWnd::SetHotKeyMode(bool on) { hotKeyMode_ = on; }

void CZoomWnd::ReadFrom(const CScreenSnapshot* frozen) {
  image_.ReadFrom(frozen);
  source_ = {};  // the next follow step paints from the new source
}

void CZoomWnd::Show() {
  Follow(true);
  if (hotKeyMode_) {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    SetCapture(Handle());
  } else {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  }
  if (!timerSet_) timerSet_ = SetTimer(Handle(), kFollowTimerId, kFollowPeriodMs, nullptr) != 0;
}

void CZoomWnd::Hide() {
  if (hotKeyMode_ && GetCapture() == Handle()) ReleaseCapture();
  if (timerSet_) KillTimer(Handle(), kFollowTimerId);
  timerSet_ = false;
  ShowWindow(Handle(), SW_HIDE);
}

INT_PTR CZoomWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_TIMER: return OnTimer(static_cast<UINT_PTR>(wp));
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return SetMessageResult(TRUE);  // the picture covers every pixel
    case WM_KEYDOWN: return OnSampleStep(message, wp) || OnKeyDown(wp);
    case WM_MOUSEWHEEL: return OnSampleStep(message, wp);
    case WM_DPICHANGED: KeepPixelSizeOnDpiChange(Handle(), lp); return TRUE;
    case WM_LBUTTONDOWN: return OnInput(PickInput::kLeftButtonDown);
    case WM_RBUTTONDOWN: return OnInput(PickInput::kRightButtonDown);
  }
  return FALSE;
}

INT_PTR CZoomWnd::OnTimer(UINT_PTR id) {
  if (id != kFollowTimerId) return FALSE;
  Follow(false);
  if (hotKeyMode_) {
    // Keeps the keyboard, and the mouse if something took it away, for the whole pick.
    if (GetForegroundWindow() != Handle()) SetForegroundWindow(Handle());
    if (GetCapture() != Handle()) SetCapture(Handle());
  }
  return TRUE;
}

void CZoomWnd::Follow(bool force) {
  const ScreenPoint pointer = PointerPosition();
  if (!force && !colorChanged_ && pointer == pointer_ && !source_.IsEmpty()) return;
  colorChanged_ = false;
  pointer_ = pointer;
  source_ = MagnifierSourceRect(pointer, side_);
  const ScreenRect rect = MagnifierWindowRect(pointer, width_, MonitorRectAt(pointer));
  SetWindowPos(Handle(), nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Handle(), nullptr, FALSE);
}

INT_PTR CZoomWnd::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  // Without the screen the window keeps its last picture.
  image_.Paint(source_, frame_, hint_, font,
               MagnifierSampleOutline(width_, side_, SampleSizeFromSetting(settings_.SampleSize)));
  image_.CopyTo(dc);
  EndPaint(Handle(), &paint);
  return TRUE;
}

INT_PTR CZoomWnd::OnKeyDown(WPARAM key) {
  switch (key) {
    case VK_RETURN: return OnInput(PickInput::kEnter);
    case VK_ESCAPE: return OnInput(PickInput::kEscape);
  }
  if (const std::optional<ArrowKey> arrow = ArrowKeyOf(key)) return OnInput(PickInputOf(*arrow));
  return FALSE;
}

INT_PTR CZoomWnd::OnSampleStep(UINT message, WPARAM wp) {
  const int step = SampleStepOf(message, wp);
  if (step == 0) return FALSE;
  return OnInput(step > 0 ? PickInput::kSampleLarger : PickInput::kSampleSmaller);
}

INT_PTR CZoomWnd::OnInput(PickInput input) {
  if (!listener_) return FALSE;
  listener_->OnMagnifierInput(input);
  return TRUE;
}

}  // namespace tintara
