#include "win/picking/region_pick_dlg.h"

#include <iterator>

#include "resources/resource.h"
#include "win/controls/arrow_keys.h"
#include "win/controls/offscreen_painter.h"
#include "win/controls/paint_tools.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr COLORREF kHintColor = RGB(153, 153, 204);
constexpr int kHintMargin = 20;
constexpr int kSizeTextMargin = 2;

// The cursor of each hit code, in code order.
const LPCWSTR kHitCursors[] = {
    IDC_SIZEALL,                                          // inside: move
    IDC_ARROW,                                            // elsewhere
    IDC_SIZEWE,  IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW,  // left, top-left, top, top-right
    IDC_SIZEWE,  IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW,  // right, bottom-right, bottom, ...
};
static_assert(std::size(kHitCursors) == 10);

}  // namespace

CRegionPickDlg::CRegionPickDlg(const Settings& settings, const std::vector<ColorScheme>& schemes)
    : CDialogBase(IDD_REGION_PICK), settings_(settings), schemes_(schemes) {}

std::vector<ColorValue> CRegionPickDlg::Run(HWND owner) {
  colors_.clear();
  const INT_PTR result = DoModal(owner);
  // Both pictures go with the window.
  snapshot_.reset();
  if (result != IDOK) colors_.clear();
  return std::move(colors_);
}

INT_PTR CRegionPickDlg::HandleMessage(UINT message, WPARAM, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return SetMessageResult(TRUE);  // the paint covers every pixel
    case WM_LBUTTONDOWN: return OnLeftButtonDown(lp);
    case WM_MOUSEMOVE: return OnMouseMove(lp);
    case WM_LBUTTONUP: return OnLeftButtonUp(lp);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(lp);
    case WM_SETCURSOR: return OnSetCursor();
    case WM_DPICHANGED: return OnDpiChanged();
  }
  return FALSE;
}

INT_PTR CRegionPickDlg::OnInitDialog() {
  // The monitor under the pointer, copied before this window shows over it.
  monitor_ = MonitorRectAt(PointerPosition());
  snapshot_ = std::make_unique<CScreenSnapshot>(monitor_);
  selection_ = RegionSelection(monitor_);
  cursorHit_ = RegionHit::kElsewhere;
  CoverMonitor();
  return TRUE;
}

void CRegionPickDlg::CoverMonitor() const {
  SetWindowPos(Handle(), HWND_TOPMOST, monitor_.left, monitor_.top, monitor_.Width(),
               monitor_.Height(), SWP_NOACTIVATE);
}

INT_PTR CRegionPickDlg::OnDpiChanged() {
  // The window shows the monitor it copied pixel for pixel, whatever the monitor's scale.
  CoverMonitor();
  return TRUE;
}

bool CRegionPickDlg::PreTranslateMessage(MSG& message) {
  // Enter and Esc are the dialog's own keys, not the dialog manager's OK and Cancel.
  if (message.hwnd != Handle() || message.message != WM_KEYDOWN) return false;
  return OnKeyDown(message.wParam);
}

bool CRegionPickDlg::OnKeyDown(WPARAM key) {
  POINT pointer{};
  GetCursorPos(&pointer);
  const bool moving = selection_.Dragging() || selection_.Adjusting();
  switch (key) {
    case VK_RETURN: Collect(); return true;
    case VK_ESCAPE:
      if (selection_.Escape()) {
        ReleaseCapture();
        InvalidateRect(Handle(), nullptr, FALSE);
      } else {
        EndDialog(IDCANCEL);
      }
      return true;
  }
  const std::optional<ArrowKey> arrow = ArrowKeyOf(key);
  if (!arrow) return false;
  // The pointer moves by one pixel; its move message then does the rest.
  if (moving) SetCursorPos(pointer.x + StepOf(*arrow).dx, pointer.y + StepOf(*arrow).dy);
  return true;
}

void CRegionPickDlg::Collect() {
  if (selection_.HasSelection() && snapshot_) {
    colors_ = CollectInterior(snapshot_->Read(snapshot_->Rect()), selection_.Selection());
  }
  ReleaseCapture();
  EndDialog(IDOK);
}

// ---- Mouse ----

ScreenPoint CRegionPickDlg::ToScreen(LPARAM lp) const {
  // Signed: a captured pointer may lie left of or above the window.
  return {monitor_.left + static_cast<short>(LOWORD(lp)),
          monitor_.top + static_cast<short>(HIWORD(lp))};
}

INT_PTR CRegionPickDlg::OnLeftButtonDown(LPARAM lp) {
  if (selection_.Press(ToScreen(lp))) SetCapture(Handle());
  ShowCursorFor(selection_.Dragging() ? RegionHit::kElsewhere : selection_.Hit());
  InvalidateRect(Handle(), nullptr, FALSE);
  return TRUE;
}

INT_PTR CRegionPickDlg::OnMouseMove(LPARAM lp) {
  const bool moving = selection_.Dragging() || selection_.Adjusting();
  const RegionHit hit = selection_.Move(ToScreen(lp));
  if (!selection_.Dragging()) ShowCursorFor(hit);
  if (moving) InvalidateRect(Handle(), nullptr, FALSE);
  return TRUE;
}

INT_PTR CRegionPickDlg::OnLeftButtonUp(LPARAM lp) {
  if (selection_.Release(ToScreen(lp))) ReleaseCapture();
  InvalidateRect(Handle(), nullptr, FALSE);
  return TRUE;
}

INT_PTR CRegionPickDlg::OnDoubleClick(LPARAM lp) {
  const ScreenPoint point = ToScreen(lp);
  if (selection_.HasSelection() && selection_.Selection().Contains(point)) {
    Collect();
  } else {
    OnLeftButtonDown(lp);  // the second press of a quick pair elsewhere is a press
  }
  return TRUE;
}

void CRegionPickDlg::ShowCursorFor(RegionHit hit) {
  cursorHit_ = hit;
  SetCursor(LoadCursorW(nullptr, kHitCursors[static_cast<int>(hit)]));
}

INT_PTR CRegionPickDlg::OnSetCursor() {
  ShowCursorFor(cursorHit_);
  return SetMessageResult(TRUE);
}

// ---- Paint ----

INT_PTR CRegionPickDlg::OnPaint() {
  PaintBuffered(Handle(), [this](HDC dc, const RECT& client) { Draw(dc, client); });
  return TRUE;
}

void CRegionPickDlg::Draw(HDC dc, const RECT& client) const {
  if (snapshot_ && snapshot_->Dc()) {
    BitBlt(dc, 0, 0, client.right, client.bottom, snapshot_->Dc(), 0, 0, SRCCOPY);
  } else {
    FillSolid(dc, client, GetSysColor(COLOR_DESKTOP));
  }
  if (selection_.HasSelection()) {
    const ScreenRect& s = selection_.Selection();
    const RECT frame{s.left - monitor_.left, s.top - monitor_.top, s.right - monitor_.left,
                     s.bottom - monitor_.top};
    const COLORREF color =
        static_cast<COLORREF>(SchemeAt(schemes_, settings_.ColorStyleSetting).first);
    const HPEN pen = CreatePen(PS_SOLID, 1, color);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (selection_.Dragging() || selection_.Adjusting()) {
      RECT text = frame;
      text.left += kSizeTextMargin;
      text.top += kSizeTextMargin;
      DrawCaption(dc, ToWide(RegionSizeText(s)), text, RGB(0, 0, 0), false,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX);
    }
  } else if (!selection_.Dragging()) {
    RECT hint = client;
    hint.left += kHintMargin;
    hint.top += kHintMargin;
    DrawCaption(dc, ToWide("请按下鼠标左键拖动选择取色区域。"), hint, kHintColor, false,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
}

}  // namespace tintara
