#include "win/controls/color_button.h"

#include <algorithm>
#include <iterator>

#include "win/platform/text.h"
#include "win/controls/hover_polling.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The mark is a triangle in the top-left corner, a third of the button's shorter side, inside
// the edges but never so small that it reads as dirt.
constexpr int kMarkInset = 2;
constexpr int kMarkMinimumSize = 4;
constexpr int kMarkSizeDivisor = 3;

void DrawButtonEdge(HDC dc, const RECT& rect, ButtonEdge edge) {
  switch (edge) {
    case ButtonEdge::kNone: return;
    case ButtonEdge::kShadowFrame: FrameRect(dc, &rect, GetSysColorBrush(COLOR_3DSHADOW)); return;
    case ButtonEdge::kSunken:
      DrawBevel(dc, rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
      return;
    case ButtonEdge::kRaised: DrawBevel(dc, rect, kWhite, kBlack); return;
    case ButtonEdge::kRaisedLit: DrawBevel(dc, rect, kWhite, GetSysColor(COLOR_3DSHADOW)); return;
    case ButtonEdge::kRaisedDouble: {
      DrawBevel(dc, rect, kWhite, kBlack);
      RECT inner = rect;
      InflateRect(&inner, -1, -1);
      DrawBevel(dc, inner, kWhite, kBlack);
      return;
    }
  }
}

void DrawActiveMark(HDC dc, const RECT& rect, COLORREF color) {
  const int shorter = std::min(rect.right - rect.left, rect.bottom - rect.top);
  const int size = std::max(kMarkMinimumSize, shorter / kMarkSizeDivisor);
  const int left = rect.left + kMarkInset;
  const int top = rect.top + kMarkInset;
  const POINT corner[] = {{left, top}, {left + size, top}, {left, top + size}};
  DrawPolygon(dc, corner, static_cast<int>(std::size(corner)), color, color);
}

}  // namespace

void CColorButton::SetColors(ColorValue background, ColorValue text) {
  state_.Colors() = {background, text, background, text};
  Repaint();
}

void CColorButton::SetHotColors(ColorValue hotBackground, ColorValue hotText) {
  state_.Colors().hotBackground = hotBackground;
  state_.Colors().hotText = hotText;
  Repaint();
}

void CColorButton::SetActiveMark(bool active) {
  state_.SetActiveMark(active);
  Repaint();
}

void CColorButton::SetSunkenWhenPressed(bool on) {
  state_.SetSunkenWhenPressed(on);
  Repaint();
}

void CColorButton::SetThreeDimensionalEdge(bool on) {
  state_.SetThreeDimensional(on);
  Repaint();
}

void CColorButton::Repaint() const {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

bool CColorButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  const ColorButtonLook look = state_.Look(pressed, enabled);
  const RECT& rect = item.rcItem;
  COffscreenPainter buffer(item.hDC, rect);
  const HDC dc = buffer.Dc();
  FillSolid(dc, rect, ToColorRef(look.fill));
  DrawButtonEdge(dc, rect, look.edge);
  if (look.activeMark) DrawActiveMark(dc, rect, ToColorRef(look.markColor));
  const CWindowFontSelection font(dc, Handle());
  RECT caption = rect;
  OffsetRect(&caption, look.captionOffset, look.captionOffset);
  DrawCaption(dc, ToWide(GetText(Handle())), caption, ToColorRef(look.caption), look.greyed,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  return true;
}

LRESULT CColorButton::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (TrackHover(Handle(), state_.Hover(), message, wp, kHoverTimerId, kHoverTimerPeriodMs)) {
    return 0;
  }
  // The drawing covers every pixel; erasing first would only flicker.
  if (message == WM_ERASEBKGND) return TRUE;
  return DefaultProc(message, wp, lp);
}

}  // namespace tintara
