#pragma once
// A window of the test process painted in known colours, for the program under test to read
// off the screen: equal vertical bands, left to right, over the whole window.

#include <windows.h>

#include <vector>

namespace tintara::ui {

class PaintedWindow {
 public:
  // A top-most pop-up without a frame at `screen_rect`, shown at once.
  PaintedWindow(const RECT& screen_rect, std::vector<COLORREF> bands);
  ~PaintedWindow();
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  HWND Handle() const { return window_; }
  // Handles this thread's messages until the screen shows the bands (each band's centre read
  // back from the screen); false when it does not within the timeout.
  bool WaitUntilOnScreen();
  // The screen rectangle of band `index`.
  RECT Band(size_t index) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void Paint(HDC dc) const;

  RECT rect_;
  std::vector<COLORREF> bands_;
  HWND window_ = nullptr;
};

}  // namespace tintara::ui
