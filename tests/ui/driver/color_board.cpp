#include "driver/color_board.h"

#include <utility>

#include "driver/wait.h"

namespace tintara::ui {
namespace {

constexpr wchar_t kClassName[] = L"TintaraTestColorBoard";
constexpr std::chrono::milliseconds kCreateTimeout{10000};
// Sent to the board with a vector of new colours in the LPARAM.
constexpr UINT kRepaintMessage = WM_APP + 1;

}  // namespace

ColorBoard::ColorBoard(POINT origin, int cell, int columns, std::vector<COLORREF> colors)
    : origin_(origin), cell_(cell), columns_(columns), colors_(std::move(colors)) {
  thread_ = std::thread([this] { Run(); });
  WaitFor([this] { return ready_.load(); }, kCreateTimeout);
}

ColorBoard::~ColorBoard() {
  if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
}

POINT ColorBoard::CellCentre(int index) const {
  return {origin_.x + (index % columns_) * cell_ + cell_ / 2,
          origin_.y + (index / columns_) * cell_ + cell_ / 2};
}

void ColorBoard::Repaint(std::vector<COLORREF> colors) {
  SendMessageW(window_, kRepaintMessage, 0, reinterpret_cast<LPARAM>(&colors));
}

COLORREF ColorBoard::PaintedAt(int index) const {
  const HDC dc = GetDC(window_);
  const COLORREF color =
      GetPixel(dc, (index % columns_) * cell_ + cell_ / 2, (index / columns_) * cell_ + cell_ / 2);
  ReleaseDC(window_, dc);
  return color;
}

void ColorBoard::Run() {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&window_class);
  const int rows = (static_cast<int>(colors_.size()) + columns_ - 1) / columns_;
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName,
                            L"Colour board", WS_POPUP, origin_.x, origin_.y, columns_ * cell_,
                            rows * cell_, nullptr, nullptr, window_class.hInstance, this);
  if (!window_) return;
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
  ready_ = true;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ColorBoard::Paint(HDC dc) const {
  for (size_t i = 0; i < colors_.size(); ++i) {
    const int column = static_cast<int>(i) % columns_;
    const int row = static_cast<int>(i) / columns_;
    const RECT rect = {column * cell_, row * cell_, (column + 1) * cell_, (row + 1) * cell_};
    SetBkColor(dc, colors_[i]);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  }
}

LRESULT CALLBACK ColorBoard::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  }
  auto* board = reinterpret_cast<ColorBoard*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case kRepaintMessage:
      if (board) board->colors_ = *reinterpret_cast<const std::vector<COLORREF>*>(lp);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (board) board->Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wp, lp);
}

}  // namespace tintara::ui
