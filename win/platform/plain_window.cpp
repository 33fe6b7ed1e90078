#include "win/platform/plain_window.h"

namespace tintara {

CPlainWindow::~CPlainWindow() { Destroy(); }

bool CPlainWindow::Create(const wchar_t* class_name, const wchar_t* title) {
  return Create(class_name, title, WS_POPUP, 0, {}, nullptr);
}

bool CPlainWindow::Create(const wchar_t* class_name, const wchar_t* title, DWORD style,
                          DWORD ex_style, const RECT& place, HWND owner) {
  Destroy();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = class_name;
  RegisterClassExW(&window_class);
  return CreateWindowExW(ex_style, class_name, title, style, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, owner, nullptr,
                         instance, this) != nullptr;
}

void CPlainWindow::Destroy() {
  if (window_) DestroyWindow(window_);
}

LRESULT CPlainWindow::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  return DefaultProc(message, wp, lp);
}

LRESULT CPlainWindow::DefaultProc(UINT message, WPARAM wp, LPARAM lp) const {
  return DefWindowProcW(window_, message, wp, lp);
}

LRESULT CALLBACK CPlainWindow::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<CPlainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<CPlainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wp, lp);
  const LRESULT result = self->HandleMessage(message, wp, lp);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
  }
  return result;
}

}  // namespace tintara
