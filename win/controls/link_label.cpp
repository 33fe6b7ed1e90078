#include "win/controls/link_label.h"

#include "core/controls/link_label_model.h"
#include "resources/resource.h"
#include "win/platform/open_link.h"
#include "win/platform/text.h"
#include "win/controls/hover_polling.h"
#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

link_label::Align AlignOf(LONG_PTR style) {
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return link_label::Align::kCenter;
    case SS_RIGHT: return link_label::Align::kRight;
  }
  return link_label::Align::kLeft;
}

}  // namespace

CLinkLabel::~CLinkLabel() {
  if (font_) DeleteObject(font_);
}

bool CLinkLabel::Attach(HWND dialog, int id, std::wstring target, bool fit_to_text) {
  if (!CControlBase::Attach(dialog, id)) return false;
  target_ = std::move(target);
  const HWND window = Handle();
  // Without the notify style a static lets every click through to the dialog.
  SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | SS_NOTIFY);
  LOGFONTW description{};
  const auto current = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  GetObjectW(current ? current : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
             &description);
  description.lfUnderline = TRUE;
  font_ = CreateFontIndirectW(&description);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (fit_to_text) FitToText();
  InvalidateRect(window, nullptr, TRUE);
  return true;
}

void CLinkLabel::FitToText() {
  const HWND window = Handle();
  const HWND parent = GetParent(window);
  const std::wstring caption = ToWide(GetText(window));
  const HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, font_);
  RECT text{};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const PixelRect fitted =
      link_label::FitToText({rect.left, rect.top, rect.right, rect.bottom}, text.right - text.left,
                            text.bottom - text.top, AlignOf(style), (style & SS_CENTERIMAGE) != 0);
  SetWindowPos(window, nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH CLinkLabel::OnCtlColor(HDC dc) {
  SetTextColor(dc, ToColorRef(link_label::CaptionColor(hover_.Hot(), visited_)));
  SetBkMode(dc, TRANSPARENT);
  return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT CLinkLabel::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  if (TrackHover(Handle(), hover_, message, wp, HoverTracker::kTextTimerId,
                 HoverTracker::kTextTimerPeriodMs)) {
    return 0;
  }
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(static_cast<HCURSOR>(LoadImageW(GetModuleHandleW(nullptr),
                                                MAKEINTRESOURCEW(IDC_CURSOR_HAND), IMAGE_CURSOR, 0,
                                                0, LR_DEFAULTSIZE | LR_SHARED)));
      return TRUE;
    case WM_LBUTTONUP: Open(); return 0;
  }
  return DefaultProc(message, wp, lp);
}

void CLinkLabel::Open() {
  visited_ = true;
  InvalidateRect(Handle(), nullptr, TRUE);
  OpenLink(GetParent(Handle()), target_);
}

}  // namespace tintara
