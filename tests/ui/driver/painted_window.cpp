#include "driver/painted_window.h"

#include <utility>

#include "driver/wait.h"

namespace tintara::ui {
namespace {

constexpr wchar_t kClassName[] = L"TintaraTestPaintedWindow";
constexpr std::chrono::milliseconds kShowTimeout{10000};
// Sent to the window with a vector of new colours in the LPARAM.
constexpr UINT kRepaintMessage = WM_APP + 1;

RECT GridRect(POINT origin, int cell, int columns, size_t count) {
  const int rows = (static_cast<int>(count) + columns - 1) / columns;
  return {origin.x, origin.y, origin.x + columns * cell, origin.y + rows * cell};
}

}  // namespace

PaintedWindow::PaintedWindow(const RECT& screen_rect, std::vector<COLORREF> colors, int columns,
                             Activation activation)
    : rect_(screen_rect),
      colors_(std::move(colors)),
      columns_(columns > 0 ? columns : static_cast<int>(colors_.size())),
      rows_((static_cast<int>(colors_.size()) + columns_ - 1) / columns_),
      activation_(activation) {
  thread_ = std::thread([this] { Run(); });
  WaitFor([this] { return ready_.load() || failed_.load(); }, kShowTimeout);
}

PaintedWindow::PaintedWindow(POINT origin, int cell, int columns,
                             const std::vector<COLORREF>& colors)
    : PaintedWindow(GridRect(origin, cell, columns, colors.size()), colors, columns,
                    Activation::kNever) {}

PaintedWindow::~PaintedWindow() {
  if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
}

RECT PaintedWindow::Cell(size_t index) const {
  const LONG width = (rect_.right - rect_.left) / columns_;
  const LONG height = (rect_.bottom - rect_.top) / rows_;
  const LONG column = static_cast<LONG>(index) % columns_;
  const LONG row = static_cast<LONG>(index) / columns_;
  const LONG left = rect_.left + width * column;
  const LONG top = rect_.top + height * row;
  // The last column and row reach the window's edge.
  return {left, top, column + 1 == columns_ ? rect_.right : left + width,
          row + 1 == rows_ ? rect_.bottom : top + height};
}

POINT PaintedWindow::CellCentre(size_t index) const {
  const RECT cell = Cell(index);
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

void PaintedWindow::Repaint(std::vector<COLORREF> colors) {
  SendMessageW(window_, kRepaintMessage, 0, reinterpret_cast<LPARAM>(&colors));
}

COLORREF PaintedWindow::PaintedAt(size_t index) const {
  const POINT centre = CellCentre(index);
  const HDC dc = GetDC(window_);
  const COLORREF color = GetPixel(dc, centre.x - rect_.left, centre.y - rect_.top);
  ReleaseDC(window_, dc);
  return color;
}

bool PaintedWindow::WaitUntilOnScreen() const {
  if (!ready_.load()) return false;
  return WaitFor(
      [&] {
        HDC screen = GetDC(nullptr);
        bool shown = screen != nullptr;
        for (size_t i = 0; shown && i < colors_.size(); ++i) {
          const POINT centre = CellCentre(i);
          shown = GetPixel(screen, centre.x, centre.y) == colors_[i];
        }
        if (screen != nullptr) ReleaseDC(nullptr, screen);
        return shown;
      },
      kShowTimeout);
}

void PaintedWindow::Run() {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&window_class);  // fails harmlessly when an earlier window registered it
  const DWORD never = activation_ == Activation::kNever ? WS_EX_NOACTIVATE : 0;
  const HWND window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | never, kClassName, L"Painted window",
                      WS_POPUP, rect_.left, rect_.top, rect_.right - rect_.left,
                      rect_.bottom - rect_.top, nullptr, nullptr, window_class.hInstance, this);
  if (!window) {
    failed_ = true;
    return;
  }
  window_ = window;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  ready_ = true;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PaintedWindow::Paint(HDC dc) const {
  for (size_t i = 0; i < colors_.size(); ++i) {
    RECT cell = Cell(i);
    OffsetRect(&cell, -rect_.left, -rect_.top);
    SetBkColor(dc, colors_[i]);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
  }
}

LRESULT CALLBACK PaintedWindow::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case kRepaintMessage:
      if (self) self->colors_ = *reinterpret_cast<const std::vector<COLORREF>*>(lp);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (self) self->Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      if (self && self->activation_ == Activation::kNever) return MA_NOACTIVATE;
      break;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wp, lp);
}

}  // namespace tintara::ui
