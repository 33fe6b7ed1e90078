#include "win/shell/hidden_window.h"

namespace tintara {

CHiddenWindow::~CHiddenWindow() { Destroy(); }

bool CHiddenWindow::Create(const wchar_t* class_name, const wchar_t* title) {
  Destroy();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = class_name;
  RegisterClassExW(&window_class);
  // WS_POPUP without WS_VISIBLE: never shown, never on the task bar.
  return CreateWindowExW(0, class_name, title, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                         this) != nullptr;
}

void CHiddenWindow::Destroy() {
  if (window_) DestroyWindow(window_);
}

LRESULT CHiddenWindow::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  return DefWindowProcW(window_, message, wp, lp);
}

LRESULT CALLBACK CHiddenWindow::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<CHiddenWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<CHiddenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wp, lp);
  const LRESULT result = self->HandleMessage(message, wp, lp);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  }
  return result;
}

}  // namespace tintara
