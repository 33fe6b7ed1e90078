#include "win/picking/color_around_wnd.h"

#include <utility>

#include "core/controls/context_menu_side.h"
#include "resources/resource.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/scheme_menu.h"
#include "win/controls/paint_tools.h"
#include "win/picking/dpi_change.h"
#include "win/picking/screen_capture.h"
#include "win/platform/clipboard_text.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr UINT_PTR kFollowTimer = 1000;
constexpr UINT kFollowPeriodMs = 100;
constexpr UINT_PTR kHoverTimer = 1001;
constexpr UINT kHoverPeriodMs = 200;

constexpr COLORREF kButtonColor = RGB(213, 93, 96);
constexpr COLORREF kCellFrame = RGB(255, 255, 255);
constexpr COLORREF kHoveredCellFrame = RGB(0, 0, 0);

// The context menu's commands (TrackPopupMenu returns them; they never reach a window).
enum ContextCommand : UINT { kCopyTitle = 1, kRemoveColor, kTakeColor };

RECT ToRect(const ScreenRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

ScreenPoint PointFromLParam(LPARAM lp) {
  // Signed: a captured pointer left of or above the client area has negative coordinates.
  return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

ScreenRect WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A title button: its letter on the button colour with a raised edge.
void DrawTitleButton(HDC dc, const ScreenRect& place, const wchar_t* letter) {
  const RECT rect = ToRect(place);
  FillSolid(dc, rect, kButtonColor);
  DrawBevel(dc, rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
  DrawCaption(dc, letter, rect, RGB(255, 255, 255), false,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

CColorAroundWnd::CColorAroundWnd(const Settings& settings, IColorAroundHost& host)
    : CDialogBase(IDD_COLOR_AROUND), settings_(settings), host_(host) {}

bool CColorAroundWnd::Create(HWND owner) {
  if (!CDialogBase::Create(owner)) return false;
  LayOut();
  return true;
}

INT_PTR CColorAroundWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return SetMessageResult(TRUE);  // the paint covers every pixel
    case WM_MOUSEMOVE: return OnMouseMove(PointFromLParam(lp));
    case WM_LBUTTONDOWN: return OnLeftButtonDown(PointFromLParam(lp));
    case WM_LBUTTONDBLCLK: return OnDoubleClick(PointFromLParam(lp));
    case WM_RBUTTONUP: return OnRightButtonUp(PointFromLParam(lp));
    case WM_TIMER: return OnTimer(wp);
    case WM_MEASUREITEM: return ReflectMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    case WM_DPICHANGED: KeepPixelSizeOnDpiChange(Handle(), lp); return TRUE;
  }
  return FALSE;
}

// ---- What the owner calls ----

void CColorAroundWnd::SampleSurroundings(const PixelBlock& block, ScreenPoint pointer,
                                         const ScreenRect& screen, bool keep) {
  const AroundPattern pattern = AroundPatternFromSetting(settings_.GetAroundColor);
  if (!Handle() || pattern == AroundPattern::kNone) return;
  if (!keep) {
    const std::vector<ColorValue> samples = SampleAround(pattern, pointer, screen, block);
    if (!samples.empty()) colors_.Add(samples);
  }
  LayOut();
}

void CColorAroundWnd::AddColors(std::span<const ColorValue> colors) { colors_.Add(colors); }

void CColorAroundWnd::SetPositionText(ScreenPoint pointer) { SetTitle(PositionTitle(pointer)); }

void CColorAroundWnd::SetTitle(std::string title) {
  title_ = std::move(title);
  // Also as the window's text, which the window has no caption to show: tools that read
  // windows (screen readers) get the title from there.
  if (Handle()) SetText(Handle(), title_);
  Repaint();
}

void CColorAroundWnd::ShowNoActivate() {
  if (!Handle()) return;
  if (!following_) {
    OnFollowTimer();
    following_ = SetTimer(Handle(), kFollowTimer, kFollowPeriodMs, nullptr) != 0;
  }
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void CColorAroundWnd::Hide() {
  if (!Handle()) return;
  KillTimer(Handle(), kFollowTimer);
  following_ = false;
  StopHoverTracking();
  ShowWindow(Handle(), SW_HIDE);
}

bool CColorAroundWnd::IsVisible() const { return Handle() && IsWindowVisible(Handle()); }

void CColorAroundWnd::LayOut() {
  if (!Handle()) return;
  layout_ = colors_.LayOut();
  SetWindowPos(Handle(), nullptr, 0, 0, layout_.width, layout_.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Repaint();
}

void CColorAroundWnd::SetMainWindowPicking(bool picking) { ownerPicking_ = picking; }

// ---- Placement ----

ScreenRect CColorAroundWnd::OwnerRect() const {
  return WindowRectOf(GetWindow(Handle(), GW_OWNER));
}

void CColorAroundWnd::OnFollowTimer() {
  const ScreenRect owner = OwnerRect();
  const ScreenRect window = WindowRectOf(Handle());
  // The screen is the monitor of the main window, beside which the window stands.
  const ScreenRect screen = MonitorRectAt({owner.left, owner.top});
  const ScreenPoint place = ownerPicking_
                                ? KeepAwayFromPointer(owner, window, PointerPosition(), screen)
                                : DockAround(owner, window.Width(), window.Height(), screen);
  if (place.x == window.left && place.y == window.top) return;
  SetWindowPos(Handle(), nullptr, place.x, place.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Mouse ----

INT_PTR CColorAroundWnd::OnMouseMove(ScreenPoint point) {
  if (const std::optional<ColorValue> color = colors_.Hover(point)) {
    selected_ = *color;
    SetTitle(HoverTitle(*color, settings_.ColorAroundTitleColorFormat));
    if (!hoverTracking_) {
      hoverTracking_ = SetTimer(Handle(), kHoverTimer, kHoverPeriodMs, nullptr) != 0;
    }
    host_.PreviewAroundColor(*color);
  } else {
    KillTimer(Handle(), kHoverTimer);
    hoverTracking_ = false;
    host_.EndAroundPreview();
    Repaint();
  }
  return TRUE;
}

INT_PTR CColorAroundWnd::OnTimer(UINT_PTR id) {
  switch (id) {
    case kFollowTimer: OnFollowTimer(); return TRUE;
    case kHoverTimer: OnHoverTimer(); return TRUE;
  }
  return FALSE;
}

void CColorAroundWnd::OnHoverTimer() {
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(Handle(), &pointer);
  RECT client{};
  GetClientRect(Handle(), &client);
  if (PtInRect(&client, pointer)) return;
  StopHoverTracking();
  host_.EndAroundPreview();
}

void CColorAroundWnd::StopHoverTracking() {
  if (!hoverTracking_) return;
  KillTimer(Handle(), kHoverTimer);
  hoverTracking_ = false;
  // No cell stays lit once the pointer has gone.
  colors_.Hover({-1, -1});
  Repaint();
}

INT_PTR CColorAroundWnd::OnLeftButtonDown(ScreenPoint point) {
  if (layout_.closeButton.Contains(point)) {
    Hide();
  } else if (layout_.clearButton.Contains(point)) {
    colors_.Clear();
    LayOut();
  }
  return TRUE;
}

INT_PTR CColorAroundWnd::OnDoubleClick(ScreenPoint point) {
  const std::optional<ColorValue> color = colors_.ColorAt(point);
  if (!color) return OnLeftButtonDown(point);  // a quick second press on a title button
  host_.TakeAroundColor(*color);
  if (settings_.AutoCopyWhenDBClkCA) {
    PutTextOnClipboard(GetWindow(Handle(), GW_OWNER),
                       AroundColorText(*color, settings_.ClipboardColorFormat));
  }
  return TRUE;
}

INT_PTR CColorAroundWnd::OnRightButtonUp(ScreenPoint point) {
  if (const std::optional<ColorValue> color = colors_.ColorAt(point)) {
    selected_ = *color;
    ShowContextMenu(point, *color);
  }
  return TRUE;
}

void CColorAroundWnd::ShowContextMenu(ScreenPoint point, ColorValue color) {
  const HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendMenuW(menu, MF_STRING, kCopyTitle, ToWide("复制到剪切板").c_str());
  AppendMenuW(menu, MF_STRING, kRemoveColor, ToWide("从窗口中删除此颜色").c_str());
  AppendMenuW(menu, MF_STRING, kTakeColor, ToWide("设为主窗口当前颜色").c_str());
  RECT client{};
  GetClientRect(Handle(), &client);
  const UINT align = MenuOpensLeftOfPoint(point.x, client.right, kAroundWindowMenuSide)
                         ? TPM_RIGHTALIGN
                         : TPM_LEFTALIGN;
  POINT at{point.x, point.y};
  ClientToScreen(Handle(), &at);
  // A pop-up menu closes on a click elsewhere only when its window is in the foreground.
  SetForegroundWindow(Handle());
  UINT chosen = 0;
  {
    const CSchemeMenu drawing(menu, host_.MenuHighlight(), false);
    chosen = static_cast<UINT>(
        TrackPopupMenu(menu, align | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0,
                       Handle(), nullptr));
  }
  DestroyMenu(menu);
  switch (chosen) {
    case kCopyTitle:
      // The title doubles '&' only to show it; the clipboard gets the colour text itself.
      PutTextOnClipboard(GetWindow(Handle(), GW_OWNER),
                         AroundColorText(color, settings_.ColorAroundTitleColorFormat));
      break;
    case kRemoveColor:
      colors_.Remove(color);
      LayOut();
      break;
    case kTakeColor: host_.TakeAroundColor(color); break;
  }
}

// ---- Paint ----

void CColorAroundWnd::Repaint() const {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

INT_PTR CColorAroundWnd::OnPaint() {
  PaintBuffered(Handle(), [this](HDC dc, const RECT& client) { Draw(dc, client); });
  return TRUE;
}

void CColorAroundWnd::Draw(HDC dc, const RECT& client) const {
  FillSolid(dc, client, GetSysColor(COLOR_3DFACE));
  // The buttons go over the text's end where the window is too narrow for both.
  const RECT band{client.left + 2, 0, client.right, kAroundTitleHeight};
  DrawCaption(dc, ToWide(title_), band, RGB(0, 0, 0), false, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  DrawTitleButton(dc, layout_.clearButton, L"C");
  DrawTitleButton(dc, layout_.closeButton, L"X");
  for (const SurroundingColors::Cell& cell : colors_.Cells()) {
    const RECT rect = ToRect(cell.rect);
    FillSolid(dc, rect, static_cast<COLORREF>(cell.color));
    const COLORREF frame = cell.hovered ? kHoveredCellFrame : kCellFrame;
    DrawBevel(dc, rect, frame, frame);
  }
}

}  // namespace tintara
