#include "win/collection/color_item_grid.h"

#include <windowsx.h>

#include <algorithm>

#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

constexpr COLORREF kCellOutline = RGB(255, 255, 255);
constexpr COLORREF kStripLight = RGB(200, 200, 255);
constexpr COLORREF kStripDark = RGB(155, 155, 100);
constexpr COLORREF kArrowColor = RGB(0, 0, 0);
constexpr int kArrowWidth = 60;
constexpr int kArrowInset = 2;

RECT ToRect(const PixelRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

PixelPoint PointOf(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

}  // namespace

bool CColorItemGrid::Attach(HWND dialog, int id) {
  if (!CControlBase::Attach(dialog, id)) return false;
  RECT client{};
  GetClientRect(Handle(), &client);
  model_.SetClientSize(client.right, client.bottom);
  return true;
}

void CColorItemGrid::SetColors(std::vector<ColorValue> colors) {
  model_.SetColors(std::move(colors));
  Repaint();
}

void CColorItemGrid::ReplaceColors(std::vector<ColorValue> colors) {
  model_.ReplaceColors(std::move(colors));
  Repaint();
}

void CColorItemGrid::SetCellSize(int width, int height) {
  model_.SetCellSize(width, height);
  Repaint();
}

void CColorItemGrid::Repaint() const {
  if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CColorItemGrid::AfterScroll(bool moved) const {
  if (moved) Repaint();
}

LRESULT CColorItemGrid::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return TRUE;  // the paint covers every pixel
    case WM_SIZE: return OnSize(LOWORD(lp), HIWORD(lp));
    // A quick second click is a click of its own.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLeftButtonDown(wp, lp);
    case WM_RBUTTONUP: return OnRightButtonUp(lp);
    case WM_KEYDOWN: return OnKeyDown(wp);
    case WM_MOUSEWHEEL: return OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wp));
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
  }
  return DefaultProc(message, wp, lp);
}

LRESULT CColorItemGrid::OnSize(int width, int height) {
  model_.SetClientSize(width, height);
  Repaint();
  return 0;
}

LRESULT CColorItemGrid::OnLeftButtonDown(WPARAM keys, LPARAM point) {
  SetFocus(Handle());
  if (model_.LeftClick(PointOf(point), (keys & MK_CONTROL) != 0, (keys & MK_SHIFT) != 0)) {
    Repaint();
  }
  return 0;
}

LRESULT CColorItemGrid::OnRightButtonUp(LPARAM point) {
  if (!model_.RightClick(PointOf(point))) return 0;
  Repaint();
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(Handle(), &at);
  SendMessageW(GetParent(Handle()), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()),
               MAKELPARAM(at.x, at.y));
  return 0;
}

LRESULT CColorItemGrid::OnKeyDown(WPARAM key) {
  const long long page = std::max(1, model_.PageRows());
  switch (key) {
    case VK_UP: AfterScroll(model_.ScrollBy(-1)); break;
    case VK_DOWN: AfterScroll(model_.ScrollBy(1)); break;
    case VK_PRIOR: AfterScroll(model_.ScrollBy(-page)); break;
    case VK_NEXT: AfterScroll(model_.ScrollBy(page)); break;
    case VK_HOME: AfterScroll(model_.ScrollToStart()); break;
    case VK_END: AfterScroll(model_.ScrollToEnd()); break;
    default: return DefaultProc(WM_KEYDOWN, key, 0);
  }
  return 0;
}

LRESULT CColorItemGrid::OnMouseWheel(int delta) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  wheel_remainder_ += delta;
  const int notches = wheel_remainder_ / WHEEL_DELTA;
  wheel_remainder_ %= WHEEL_DELTA;
  if (notches == 0) return 0;
  // A wheel set to scroll by pages turns a page a notch.
  const long long rows =
      lines == WHEEL_PAGESCROLL ? std::max(1, model_.PageRows()) : static_cast<long long>(lines);
  AfterScroll(model_.ScrollBy(-notches * rows));
  return 0;
}

LRESULT CColorItemGrid::OnPaint() {
  PaintBuffered(Handle(), [this](HDC dc, const RECT& client) { Draw(dc, client); });
  return 0;
}

void CColorItemGrid::Draw(HDC dc, const RECT& client) const {
  FillSolid(dc, client, GetSysColor(COLOR_WINDOW));
  DrawStrip(dc, model_.TopStrip(), model_.CanScrollUp(), true);
  DrawStrip(dc, model_.BottomStrip(), model_.CanScrollDown(), false);
  for (const ColorItemGrid::Cell& cell : model_.Cells()) {
    // The outline is the cell's rectangle filled first; the colour goes inside it.
    const RECT rect = ToRect(cell.rect);
    FillSolid(dc, rect, cell.selected ? selected_outline_ : kCellOutline);
    const RECT inside = ToRect(cell.rect.Inset(1));
    FillSolid(dc, inside, ToColorRef(model_.Colors()[cell.position]));
  }
}

void CColorItemGrid::DrawStrip(HDC dc, const PixelRect& strip, bool arrow, bool pointsUp) const {
  const RECT rect = ToRect(strip);
  FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
  DrawBevel(dc, rect, kStripLight, kStripDark);
  if (!arrow) return;
  const int centre = (strip.left + strip.right) / 2;
  const int tip = pointsUp ? strip.top + kArrowInset : strip.bottom - 1 - kArrowInset;
  const int base = pointsUp ? strip.bottom - 1 - kArrowInset : strip.top + kArrowInset;
  const POINT triangle[] = {
      {centre, tip}, {centre - kArrowWidth / 2, base}, {centre + kArrowWidth / 2, base}};
  DrawPolygon(dc, triangle, 3, kArrowColor, kArrowColor);
}

}  // namespace tintara
