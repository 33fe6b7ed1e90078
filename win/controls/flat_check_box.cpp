#include "win/controls/flat_check_box.h"

#include <uxtheme.h>
#include <windowsx.h>

#include "core/controls/flat_check_box_layout.h"
#include "win/platform/text.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

namespace layout = flat_check_box;

RECT Shifted(PixelRect rect, const RECT& origin) {
  return {origin.left + rect.left, origin.top + rect.top, origin.left + rect.right,
          origin.top + rect.bottom};
}

void DrawBox(HDC dc, const RECT& box, COLORREF fill) {
  FillSolid(dc, box, fill);
  DrawBevel(dc, box, ToColorRef(layout::kUpperLeftEdgeColor),
            ToColorRef(layout::kLowerRightEdgeColor));
  RECT inner = box;
  InflateRect(&inner, -1, -1);
  DrawBevel(dc, inner, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

void DrawTick(HDC dc, const RECT& origin) {
  const HPEN pen = CreatePen(PS_SOLID, layout::kTickWidth, ToColorRef(layout::kTickColor));
  const HGDIOBJ old = SelectObject(dc, pen);
  for (const auto& stroke : layout::kTickStrokes) {
    MoveToEx(dc, origin.left + stroke[0].x, origin.top + stroke[0].y, nullptr);
    LineTo(dc, origin.left + stroke[1].x, origin.top + stroke[1].y);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

CFlatCheckBox::CFlatCheckBox()
    : boxColor_(static_cast<ColorValue>(GetSysColor(COLOR_BTNFACE))), pressedBoxColor_(boxColor_) {}

void CFlatCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Repaint();
}

void CFlatCheckBox::SetFocusFrame(bool wanted) {
  focusFrame_ = wanted;
  Repaint();
}

void CFlatCheckBox::SetBoxColors(ColorValue normal, ColorValue pressed) {
  boxColor_ = normal;
  pressedBoxColor_ = pressed;
  Repaint();
}

void CFlatCheckBox::Repaint() const {
  if (!Handle()) return;
  InvalidateRect(Handle(), nullptr, FALSE);
  UpdateWindow(Handle());
}

bool CFlatCheckBox::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const RECT& rect = item.rcItem;
  COffscreenPainter buffer(item.hDC, rect);
  const HDC dc = buffer.Dc();
  // Transparent: whatever the parent paints there (a themed page is lighter than the face).
  RECT behind = rect;
  if (FAILED(DrawThemeParentBackground(Handle(), dc, &behind))) {
    FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
  }
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawBox(dc, Shifted(layout::kBox, rect), ToColorRef(pressed ? pressedBoxColor_ : boxColor_));
  if (checked_) DrawTick(dc, rect);

  const CWindowFontSelection font(dc, Handle());
  const std::wstring caption = ToWide(GetText(Handle()));
  RECT text = {rect.left + layout::kCaptionOrigin.x, rect.top + layout::kCaptionOrigin.y,
               rect.right, rect.bottom};
  DrawCaption(
      dc, caption, text, GetSysColor(COLOR_BTNTEXT), (item.itemState & ODS_DISABLED) != 0,
      DT_LEFT | DT_TOP | DT_SINGLELINE | ((item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0u));
  if (focusFrame_ && (item.itemState & ODS_FOCUS)) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const RECT frame = Shifted(layout::FocusFrame(extent.cx), rect);
    const HBRUSH brush = CreateSolidBrush(ToColorRef(layout::kFocusFrameColor));
    FrameRect(dc, &frame, brush);
    DeleteObject(brush);
  }
  return true;
}

LRESULT CFlatCheckBox::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    // A quick second click is a click too, not only a double-click notice.
    case WM_LBUTTONDBLCLK: return DefaultProc(WM_LBUTTONDOWN, wp, lp);
    case WM_LBUTTONUP: return OnButtonUp(wp, lp);
    case WM_KEYUP: return OnKeyUp(wp, lp);
    // So that CheckDlgButton and IsDlgButtonChecked work as on any check box.
    case BM_GETCHECK: return checked_ ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK: SetChecked(wp == BST_CHECKED); return 0;
    case WM_ERASEBKGND: return TRUE;
  }
  return DefaultProc(message, wp, lp);
}

bool CFlatCheckBox::HeldDown() const {
  return (SendMessageW(Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

void CFlatCheckBox::Toggle() {
  checked_ = !checked_;
  Repaint();
}

LRESULT CFlatCheckBox::OnButtonUp(WPARAM wp, LPARAM lp) {
  // Toggled before the button tells the parent, which then reads the new state.
  RECT client{};
  GetClientRect(Handle(), &client);
  const POINT point = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  if (HeldDown() && PtInRect(&client, point)) Toggle();
  return DefaultProc(WM_LBUTTONUP, wp, lp);
}

LRESULT CFlatCheckBox::OnKeyUp(WPARAM wp, LPARAM lp) {
  if (wp == VK_SPACE && HeldDown()) Toggle();
  return DefaultProc(WM_KEYUP, wp, lp);
}

}  // namespace tintara
