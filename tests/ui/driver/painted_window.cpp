#include "driver/painted_window.h"

#include <utility>

#include "driver/wait.h"

namespace tintara::ui {
namespace {

constexpr wchar_t kClassName[] = L"TintaraTestPaintedWindow";
constexpr std::chrono::milliseconds kShowTimeout{10000};

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

PaintedWindow::PaintedWindow(const RECT& screen_rect, std::vector<COLORREF> bands)
    : rect_(screen_rect), bands_(std::move(bands)) {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);  // fails harmlessly when a window made it already
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP,
                            rect_.left, rect_.top, rect_.right - rect_.left,
                            rect_.bottom - rect_.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (window_ != nullptr) ShowWindow(window_, SW_SHOWNOACTIVATE);
}

PaintedWindow::~PaintedWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  PumpMessages();
}

RECT PaintedWindow::Band(size_t index) const {
  const LONG width = (rect_.right - rect_.left) / static_cast<LONG>(bands_.size());
  const LONG left = rect_.left + width * static_cast<LONG>(index);
  const bool last = index + 1 == bands_.size();
  return {left, rect_.top, last ? rect_.right : left + width, rect_.bottom};
}

bool PaintedWindow::WaitUntilOnScreen() {
  if (window_ == nullptr) return false;
  return WaitFor(
      [&] {
        PumpMessages();
        HDC screen = GetDC(nullptr);
        bool shown = screen != nullptr;
        for (size_t i = 0; shown && i < bands_.size(); ++i) {
          const RECT band = Band(i);
          shown = GetPixel(screen, (band.left + band.right) / 2, (band.top + band.bottom) / 2) ==
                  bands_[i];
        }
        if (screen != nullptr) ReleaseDC(nullptr, screen);
        return shown;
      },
      kShowTimeout);
}

void PaintedWindow::Paint(HDC dc) const {
  for (size_t i = 0; i < bands_.size(); ++i) {
    RECT band = Band(i);
    OffsetRect(&band, -rect_.left, -rect_.top);
    HBRUSH brush = CreateSolidBrush(bands_[i]);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
}

LRESULT CALLBACK PaintedWindow::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* self = reinterpret_cast<const PaintedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && self != nullptr) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    self->Paint(dc);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wp, lp);
}

}  // namespace tintara::ui
