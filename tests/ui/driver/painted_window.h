#pragma once
// A window of the test's own, filled with one known colour, for the program to pick from. It
// runs its own message loop on a thread of its own, so it repaints whenever the program's
// windows move over it and away, whatever the test thread is waiting for.

#include <windows.h>

#include <thread>

namespace tintara::ui {

class PaintedWindow {
 public:
  // At `rect` in screen coordinates, below the program's top-most windows; shown once the
  // constructor returns (see Handle).
  PaintedWindow(const RECT& rect, COLORREF color);
  ~PaintedWindow();
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  // Null when the window could not be made.
  HWND Handle() const { return window_; }

 private:
  void Run(RECT rect, COLORREF color, HANDLE ready);

  HWND window_ = nullptr;
  DWORD thread_id_ = 0;
  std::thread thread_;
};

}  // namespace tintara::ui
