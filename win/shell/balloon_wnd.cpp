#include "win/shell/balloon_wnd.h"

#include "core/shell/balloon_geometry.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

// Frame of the painted outline: two pixels wide, one high.
constexpr int kFrameWidth = 2;
constexpr int kFrameHeight = 1;

// The outline of a client area of this size: the ellipse joined with the pointer, and with the
// rectangle behind them when `body` is asked for. nullptr when a region could not be joined.
HRGN OutlineRegion(int width, int height, bool body) {
  const balloon::Outline outline = balloon::OutlineOf(width, height);
  const PixelRect& e = outline.ellipse;
  const POINT corners[] = {{outline.pointer[0].x, outline.pointer[0].y},
                           {outline.pointer[1].x, outline.pointer[1].y},
                           {outline.pointer[2].x, outline.pointer[2].y}};
  HRGN shape = CreateEllipticRgn(e.left, e.top, e.right, e.bottom);
  const HRGN pointer = CreatePolygonRgn(corners, 3, ALTERNATE);
  const HRGN block = body ? CreateRectRgn(e.left, e.top, e.right, e.bottom) : nullptr;
  bool joined = shape && pointer && CombineRgn(shape, shape, pointer, RGN_OR) != ERROR;
  if (body) joined = joined && block && CombineRgn(shape, shape, block, RGN_OR) != ERROR;
  for (const HRGN part : {pointer, block}) {
    if (part) DeleteObject(part);
  }
  if (!joined && shape) DeleteObject(shape);
  return joined ? shape : nullptr;
}

}  // namespace

CBalloonWnd::~CBalloonWnd() {
  Destroy();
  if (font_) DeleteObject(font_);
}

bool CBalloonWnd::Create(HWND owner, const RECT& place) {
  return CPlainWindow::Create(L"Tintara.BalloonWnd", look_.text.c_str(), WS_POPUP,
                              WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, place, owner);
}

LRESULT CBalloonWnd::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return TRUE;  // the paint covers the whole shape
  }
  return DefaultProc(message, wp, lp);
}

LRESULT CBalloonWnd::OnCreate() {
  RECT client{};
  GetClientRect(Handle(), &client);
  const HRGN shape = OutlineRegion(client.right, client.bottom, false);
  if (!shape) {
    // "int", not "in": the program's own text, kept as it always was.
    MessageBoxW(Handle(), L"ERROR int Combining Region!", nullptr, MB_OK | MB_ICONERROR);
    return -1;
  }
  // The window owns the region from here on.
  SetWindowRgn(Handle(), shape, FALSE);
  const PixelRect text = balloon::TextRect(client.right, client.bottom);
  text_rect_ = {text.left, text.top, text.right, text.bottom};
  font_ = CreateFontW(look_.font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                      look_.font_face.c_str());
  return 0;
}

void CBalloonWnd::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  if (!dc) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  const HRGN body = OutlineRegion(client.right, client.bottom, true);
  // The frame follows the window's own outline: around the rectangle it would be cut away.
  const HRGN shape = OutlineRegion(client.right, client.bottom, false);
  if (!body || !shape) {
    for (const HRGN region : {body, shape}) {
      if (region) DeleteObject(region);
    }
    EndPaint(Handle(), &paint);
    // "Combing", not "Combining": the program's own text, kept as it always was.
    MessageBoxW(Handle(), L"ERROR in Combing Region!", nullptr, MB_OK | MB_ICONERROR);
    return;
  }
  const HBRUSH fill = CreateSolidBrush(ToColorRef(look_.fill_color));
  const HBRUSH border = CreateSolidBrush(ToColorRef(look_.border_color));
  FillRgn(dc, body, fill);
  FrameRgn(dc, shape, border, kFrameWidth, kFrameHeight);
  DeleteObject(fill);
  DeleteObject(border);
  DeleteObject(body);
  DeleteObject(shape);
  const HGDIOBJ old_font = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SIZE extent{};
  GetTextExtentPoint32W(dc, look_.text.c_str(), static_cast<int>(look_.text.size()), &extent);
  // One line when it fits, else wrapped; centred both ways either way.
  const bool fits = extent.cx < text_rect_.right - text_rect_.left;
  RECT place = text_rect_;
  UINT format = DT_CENTER | DT_NOPREFIX | (fits ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK);
  if (!fits) {
    RECT measured = text_rect_;
    DrawTextW(dc, look_.text.c_str(), -1, &measured, format | DT_CALCRECT);
    OffsetRect(&place, 0,
               ((text_rect_.bottom - text_rect_.top) - (measured.bottom - measured.top)) / 2);
  }
  DrawCaption(dc, look_.text, place, ToColorRef(look_.text_color), false, format);
  SelectObject(dc, old_font);
  EndPaint(Handle(), &paint);
}

}  // namespace tintara
