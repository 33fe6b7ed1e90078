#include "win/controls/icon_button.h"

#include "win/platform/text.h"
#include "win/controls/hover_polling.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

// The focus rectangle lies one pixel inside the two-pixel raised edge.
constexpr int kFocusInset = 3;

HICON LoadIconResource(UINT id, int width, int height) {
  if (id == 0) return nullptr;
  // Not shared, so the button may and must destroy it.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0));
}

ColorValue SystemColor(int index) { return static_cast<ColorValue>(GetSysColor(index)); }

void DrawIconEdge(HDC dc, RECT rect, IconButtonEdge edge) {
  switch (edge) {
    case IconButtonEdge::kNone: return;
    case IconButtonEdge::kSunken:
      DrawBevel(dc, rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
      return;
    case IconButtonEdge::kRaised: DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT); return;
  }
}

}  // namespace

CIconButton::CIconButton() {
  const ColorValue face = SystemColor(COLOR_BTNFACE);
  const ColorValue text = SystemColor(COLOR_BTNTEXT);
  state_.Colors() = {face, text, face, text};
}

CIconButton::~CIconButton() {
  FreeIcons();
  if (cursor_) DestroyCursor(cursor_);
}

void CIconButton::FreeIcons() {
  if (normalIcon_) DestroyIcon(normalIcon_);
  if (hotIcon_) DestroyIcon(hotIcon_);
  normalIcon_ = nullptr;
  hotIcon_ = nullptr;
}

void CIconButton::SetColors(ColorValue background, ColorValue text) {
  state_.Colors() = {background, text, background, text};
  Repaint();
}

void CIconButton::SetHotColors(ColorValue hotBackground, ColorValue hotText) {
  state_.Colors().hotBackground = hotBackground;
  state_.Colors().hotText = hotText;
  Repaint();
}

void CIconButton::SetIcons(UINT normalIconId, UINT hotIconId, BYTE width, BYTE height) {
  FreeIcons();
  iconWidth_ = width;
  iconHeight_ = height;
  normalIcon_ = LoadIconResource(normalIconId, width, height);
  hotIcon_ = LoadIconResource(hotIconId, width, height);
  Repaint();
}

void CIconButton::SetCursorResource(UINT cursorId) {
  if (cursor_) DestroyCursor(cursor_);
  cursor_ =
      cursorId == 0
          ? nullptr
          : static_cast<HCURSOR>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(cursorId),
                                            IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

void CIconButton::SetIconPlacement(IconPlacement placement) {
  state_.SetPlacement(placement);
  Repaint();
}

void CIconButton::SetDrawCaption(bool on) {
  state_.SetDrawCaption(on);
  Repaint();
}

void CIconButton::SetFlat(bool on) {
  state_.SetFlat(on);
  Repaint();
}

void CIconButton::SetEdgeWhileHot(bool on) {
  state_.SetEdgeWhileHot(on);
  Repaint();
}

void CIconButton::SetFocusWhenFlat(bool on) {
  state_.SetFocusWhenFlat(on);
  Repaint();
}

void CIconButton::Repaint() const {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

bool CIconButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const IconButtonLook look =
      state_.Look((item.itemState & ODS_SELECTED) != 0, (item.itemState & ODS_DISABLED) == 0,
                  (item.itemState & ODS_FOCUS) != 0);
  const RECT& rect = item.rcItem;
  COffscreenPainter buffer(item.hDC, rect);
  const HDC dc = buffer.Dc();
  FillSolid(dc, rect, ToColorRef(look.fill));
  DrawIconEdge(dc, rect, look.edge);
  // The mnemonic underlined, as the platform's buttons show it, unless keyboard cues are off.
  DrawContent(dc, rect, look, (item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0u);
  if (look.focusFrame) {
    RECT focus = rect;
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
  }
  return true;
}

void CIconButton::DrawContent(HDC dc, const RECT& client, const IconButtonLook& look,
                              UINT prefix) const {
  const CWindowFontSelection font(dc, Handle());
  const std::wstring caption = state_.DrawCaption() ? ToWide(GetText(Handle())) : std::wstring();
  SIZE extent{};
  if (!caption.empty()) {
    RECT measured{};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | prefix);
    extent = {measured.right, measured.bottom};
  }
  const HICON lit = hotIcon_ ? hotIcon_ : normalIcon_;
  const HICON icon = look.hotIcon ? lit : (normalIcon_ ? normalIcon_ : hotIcon_);
  const PixelSize iconSize = icon ? PixelSize{iconWidth_, iconHeight_} : PixelSize{};
  const IconButtonLayout layout = state_.Layout(
      {client.left, client.top, client.right, client.bottom}, iconSize, {extent.cx, extent.cy});
  const int offset = look.contentOffset;
  if (icon) {
    const UINT greyed = look.greyed ? DSS_DISABLED : DSS_NORMAL;
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, layout.icon.x + offset,
               layout.icon.y + offset, iconWidth_, iconHeight_, DST_ICON | greyed);
  }
  RECT text = {layout.caption.left, layout.caption.top, layout.caption.right,
               layout.caption.bottom};
  OffsetRect(&text, offset, offset);
  DrawCaption(dc, caption, text, ToColorRef(look.caption), look.greyed,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
}

LRESULT CIconButton::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (TrackHover(Handle(), state_.Hover(), message, wp, kHoverTimerId, kHoverTimerPeriodMs)) {
    return 0;
  }
  switch (message) {
    case WM_SETCURSOR: return OnSetCursor(wp, lp);
    case WM_ERASEBKGND: return TRUE;
  }
  return DefaultProc(message, wp, lp);
}

LRESULT CIconButton::OnSetCursor(WPARAM wp, LPARAM lp) {
  if (!cursor_ || LOWORD(lp) != HTCLIENT) return DefaultProc(WM_SETCURSOR, wp, lp);
  SetCursor(cursor_);
  return TRUE;
}

}  // namespace tintara
