#include "win/controls/drawn_picture_control.h"

#include "core/color/color_operations.h"
#include "resources/resource.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

HCURSOR HandCursor() {
  // Shared: the system keeps it, nobody destroys it.
  return static_cast<HCURSOR>(LoadImageW(GetModuleHandleW(nullptr),
                                         MAKEINTRESOURCEW(IDC_CURSOR_HAND), IMAGE_CURSOR, 0, 0,
                                         LR_DEFAULTSIZE | LR_SHARED));
}

void CopyPicture(HDC dc, const PixelImage& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height),
                    0, 0, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &info,
                    DIB_RGB_COLORS);
}

void DrawMarker(HDC dc, const PixelRect& marker, ColorValue marked) {
  const HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(InvertColor(marked)));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  Ellipse(dc, marker.left, marker.top, marker.right + 1, marker.bottom + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace

void CDrawnPictureControl::SwapPicture(PixelImage& fresh) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    std::swap(picture_, fresh);
  }
  if (Handle()) PostMessageW(Handle(), kPictureReadyMessage, 0, 0);
}

PixelRect CDrawnPictureControl::ClientRect() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  return {client.left, client.top, client.right, client.bottom};
}

void CDrawnPictureControl::NotifyParent(UINT message) const {
  PostMessageW(GetParent(Handle()), message, reinterpret_cast<WPARAM>(Handle()), 0);
}

LRESULT CDrawnPictureControl::OnOtherMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (message != kPictureReadyMessage) return CDragControl::OnOtherMessage(message, wp, lp);
  Repaint();
  return 0;
}

void CDrawnPictureControl::OnResized() {
  OnClientResized(ClientRect());
  Repaint();
}

LRESULT CDrawnPictureControl::OnPaint() {
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(Handle(), &paint);
  RECT client{};
  GetClientRect(Handle(), &client);
  {
    const COffscreenPainter buffer(target, client);
    const HDC dc = buffer.Dc();
    {
      const std::lock_guard<std::mutex> guard(lock_);
      if (picture_.width == client.right && picture_.height == client.bottom) {
        CopyPicture(dc, picture_);
      } else {
        // Not rendered for this size yet: the next picture is on its way.
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
      }
    }
    DrawMarker(dc, MarkerRect(), MarkedColor());
  }
  EndPaint(Handle(), &paint);
  return 0;
}

LRESULT CDrawnPictureControl::OnButtonDown(PixelPoint point) {
  // The arrow keys move the pointer of the control the user pressed.
  SetFocus(Handle());
  SetCapture(Handle());
  SetCursor(HandCursor());
  OnPress(point);
  Repaint();
  return 0;
}

LRESULT CDrawnPictureControl::OnMouseMove(PixelPoint point) {
  if (!Dragging()) return 0;
  OnDrag(point);
  Repaint();
  return 0;
}

LRESULT CDrawnPictureControl::OnButtonUp(PixelPoint point) {
  if (!Dragging()) return 0;
  // The drag ends first, so the capture change that follows finds none to end.
  OnRelease(point);
  ReleaseCapture();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  Repaint();
  return 0;
}

LRESULT CDrawnPictureControl::OnCaptureChanged(HWND gainer) {
  // Another window took the mouse (a message box, a switch of task): the drag ends where the
  // pointer is, so the parent still hears that it ended.
  if (!Dragging() || gainer == Handle()) return 0;
  OnRelease(PointerInClient());
  Repaint();
  return 0;
}

LRESULT CDrawnPictureControl::OnKeyDown(WPARAM wp, LPARAM lp) {
  const std::optional<ArrowKey> key = ArrowKeyOf(wp);
  if (!key) return DefaultProc(WM_KEYDOWN, wp, lp);
  if (const std::optional<PixelPoint> moved = PointerAfterKey(PointerInClient(), *key)) {
    POINT screen{moved->x, moved->y};
    ClientToScreen(Handle(), &screen);
    SetCursorPos(screen.x, screen.y);  // the mouse move that follows drags
  }
  return 0;
}

LRESULT CDrawnPictureControl::OnSetCursor(WPARAM wp, LPARAM lp) {
  if (!Dragging()) return DefaultProc(WM_SETCURSOR, wp, lp);
  SetCursor(HandCursor());
  return TRUE;
}

}  // namespace tintara
