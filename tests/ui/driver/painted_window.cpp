#include "driver/painted_window.h"

namespace tintara::ui {
namespace {

constexpr wchar_t kClassName[] = L"TintaraTestPaintedWindow";

LRESULT CALLBACK PaintedWindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  // No activation: the program under test keeps the keyboard.
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcW(window, message, wp, lp);
}

}  // namespace

PaintedWindow::PaintedWindow(const RECT& rect, COLORREF color) {
  const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!ready) return;
  thread_ = std::thread([this, rect, color, ready] { Run(rect, color, ready); });
  WaitForSingleObject(ready, INFINITE);
  CloseHandle(ready);
}

PaintedWindow::~PaintedWindow() {
  if (!thread_.joinable()) return;
  PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
  thread_.join();
}

void PaintedWindow::Run(RECT rect, COLORREF color, HANDLE ready) {
  thread_id_ = GetCurrentThreadId();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const HBRUSH brush = CreateSolidBrush(color);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = PaintedWindowProc;
  window_class.hInstance = instance;
  window_class.hbrBackground = brush;
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName, L"",
                            WS_POPUP, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
  if (window_) {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
  // The queue exists now: the quit message posted by the destructor cannot get lost.
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  SetEvent(ready);
  while (window_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (window_) DestroyWindow(window_);
  UnregisterClassW(kClassName, instance);
  DeleteObject(brush);
}

}  // namespace tintara::ui
