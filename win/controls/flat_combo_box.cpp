#include "win/controls/flat_combo_box.h"

#include <iterator>

#include "win/controls/hover_polling.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

constexpr int kArrowHalfWidth = 3;

void DrawOuterEdge(HDC dc, const RECT& rect, ComboOuterEdge edge) {
  switch (edge) {
    case ComboOuterEdge::kFace: FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE)); return;
    case ComboOuterEdge::kActiveCaption:
      FrameRect(dc, &rect, GetSysColorBrush(COLOR_ACTIVECAPTION));
      return;
    case ComboOuterEdge::kRaised:
      DrawBevel(dc, rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
      return;
  }
}

void DrawDropArrow(HDC dc, const RECT& button, bool enabled) {
  const int x = (button.left + button.right) / 2;
  const int y = (button.top + button.bottom) / 2 - 1;
  const COLORREF color = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const POINT arrow[] = {
      {x - kArrowHalfWidth, y}, {x + kArrowHalfWidth, y}, {x, y + kArrowHalfWidth}};
  DrawPolygon(dc, arrow, static_cast<int>(std::size(arrow)), color, color);
}

void DrawDropButton(HDC dc, RECT button, ComboDropButton look, bool enabled) {
  FillSolid(dc, button, GetSysColor(COLOR_BTNFACE));
  RECT arrow = button;
  switch (look) {
    case ComboDropButton::kFlat: break;
    case ComboDropButton::kRaised:
      DrawBevel(dc, button, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
      break;
    case ComboDropButton::kSunken:
      DrawBevel(dc, button, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
      OffsetRect(&arrow, 1, 1);
      break;
  }
  DrawDropArrow(dc, arrow, enabled);
}

}  // namespace

bool CFlatComboBox::HasFocus() const {
  const HWND focus = GetFocus();
  return focus && (focus == Handle() || IsChild(Handle(), focus));
}

void CFlatComboBox::Apply(HoverAction action) {
  ApplyHoverAction(Handle(), action, kHoverTimerId, kHoverTimerPeriodMs);
}

void CFlatComboBox::DrawFrame() const {
  const HDC dc = GetDC(Handle());
  if (!dc) return;
  RECT rect{};
  GetClientRect(Handle(), &rect);
  const bool enabled = IsWindowEnabled(Handle()) != FALSE;
  const FlatComboBoxLook look = state_.Look(HasFocus(), enabled);
  DrawOuterEdge(dc, rect, look.outer);
  InflateRect(&rect, -1, -1);
  FrameRect(dc, &rect, GetSysColorBrush(look.innerHighlight ? COLOR_3DHILIGHT : COLOR_BTNFACE));
  InflateRect(&rect, -1, -1);
  rect.left = rect.right - GetSystemMetrics(SM_CXHTHUMB);
  DrawDropButton(dc, rect, look.dropButton, enabled);
  ReleaseDC(Handle(), dc);
}

LRESULT CFlatComboBox::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT: {
      const LRESULT result = DefaultProc(message, wp, lp);
      DrawFrame();
      return result;
    }
    case WM_MOUSEMOVE:
      // The button-up of a press that opened the list went to the list, not here.
      if (state_.Pressed() && !(wp & MK_LBUTTON)) state_.Release();
      Apply(state_.MouseMoved());
      break;
    case WM_TIMER: return OnTimer(wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      state_.Press();
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case WM_LBUTTONUP: Apply(state_.Release()); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: InvalidateRect(Handle(), nullptr, FALSE); break;
  }
  return DefaultProc(message, wp, lp);
}

LRESULT CFlatComboBox::OnTimer(WPARAM id, LPARAM lp) {
  if (id != kHoverTimerId) return DefaultProc(WM_TIMER, id, lp);
  Apply(state_.TimerTick(PointerInside(Handle())));
  return 0;
}

}  // namespace tintara
