#pragma once
// A top-level window of a class of its own, for the shell's small windows: the hidden helpers
// of the tray icon that only listen (top-level, because broadcasts such as "TaskbarCreated"
// skip message-only windows) and the balloon.

#include <windows.h>

namespace tintara {

class CPlainWindow {
 public:
  CPlainWindow() = default;
  virtual ~CPlainWindow();
  CPlainWindow(const CPlainWindow&) = delete;
  CPlainWindow& operator=(const CPlainWindow&) = delete;

  // A hidden pop-up, never on the task bar. False when it could not be created.
  bool Create(const wchar_t* class_name, const wchar_t* title);
  void Destroy();
  HWND Handle() const { return window_; }

 protected:
  // Registers the class (once per process; a second registration fails harmlessly) and creates
  // the window at `place` (screen coordinates). False when it could not be created, also
  // when the creation handler refused (returned -1 to WM_CREATE).
  bool Create(const wchar_t* class_name, const wchar_t* title, DWORD style, DWORD ex_style,
              const RECT& place, HWND owner);
  virtual LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp);
  LRESULT DefaultProc(UINT message, WPARAM wp, LPARAM lp) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);

  HWND window_ = nullptr;
};

}  // namespace tintara
