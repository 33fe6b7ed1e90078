#include "win/controls/paint_tools.h"

namespace tintara {

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  // ExtTextOut with an opaque rectangle fills without creating a brush.
  const COLORREF old = SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, old);
}

void DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return;
  FillSolid(dc, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
  FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
  FillSolid(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  FillSolid(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void DrawPolygon(HDC dc, const POINT* points, int count, COLORREF fill, COLORREF outline) {
  const HBRUSH brush = CreateSolidBrush(fill);
  const HPEN pen = CreatePen(PS_SOLID, 1, outline);
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  Polygon(dc, points, count);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void DrawCaption(HDC dc, std::wstring_view text, RECT rect, COLORREF color, bool greyed,
                 UINT format) {
  if (text.empty()) return;
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = GetTextColor(dc);
  const int length = static_cast<int>(text.size());
  if (greyed) {
    RECT embossed = rect;
    OffsetRect(&embossed, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawTextW(dc, text.data(), length, &embossed, format);
    color = GetSysColor(COLOR_3DSHADOW);
  }
  SetTextColor(dc, color);
  DrawTextW(dc, text.data(), length, &rect, format);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

CWindowFontSelection::CWindowFontSelection(HDC dc, HWND window) : dc_(dc) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  if (font) old_ = SelectObject(dc, font);
}

CWindowFontSelection::~CWindowFontSelection() {
  if (old_) SelectObject(dc_, old_);
}

HFONT CreateSongtiFont(int points) {
  const HDC screen = GetDC(nullptr);
  const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"宋体");
}

}  // namespace tintara
