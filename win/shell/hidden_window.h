#pragma once
// A hidden top-level window of a class of its own, for the helpers of the tray icon that only
// listen: top-level, because broadcasts such as "TaskbarCreated" skip message-only windows.

#include <windows.h>

namespace tintara {

class CHiddenWindow {
 public:
  CHiddenWindow() = default;
  virtual ~CHiddenWindow();
  CHiddenWindow(const CHiddenWindow&) = delete;
  CHiddenWindow& operator=(const CHiddenWindow&) = delete;

  // Registers the class (once per process; a second registration fails harmlessly) and creates
  // the window. False when it could not be created.
  bool Create(const wchar_t* class_name, const wchar_t* title);
  void Destroy();
  HWND Handle() const { return window_; }

 protected:
  virtual LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);

  HWND window_ = nullptr;
};

}  // namespace tintara
