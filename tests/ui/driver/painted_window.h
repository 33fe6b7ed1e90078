#pragma once
// A window of the test process painted in known colours, for the program under test to read
// off the screen: a top-most pop-up without a frame, cut into equal cells painted row by row.
// It runs on a thread of its own, so it paints itself again whenever another window has
// passed over it, whatever the test's thread is doing.

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tintara::ui {

class PaintedWindow {
 public:
  // Whether a click or SetForegroundWindow may make the window the active one.
  enum class Activation { kNever, kAllowed };

  // `screen_rect` in cells, `columns` a row (0: all in one row), cell i painted `colors[i]`.
  // Returns once the window is shown and painted, or has failed to be made.
  PaintedWindow(const RECT& screen_rect, std::vector<COLORREF> colors, int columns,
                Activation activation);
  // Equal vertical bands, left to right, over the whole rectangle: a window that may be
  // activated, as another program's would be.
  PaintedWindow(const RECT& screen_rect, std::vector<COLORREF> bands)
      : PaintedWindow(screen_rect, std::move(bands), 0, Activation::kAllowed) {}
  // A board to pick from: square cells `cell` pixels wide, `columns` a row, top left at
  // `origin`; never activated, so that a press on it leaves the focus where it was.
  PaintedWindow(POINT origin, int cell, int columns, const std::vector<COLORREF>& colors);
  ~PaintedWindow();
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  // True once the window is shown and painted.
  bool Ready() const { return ready_.load(); }
  HWND Handle() const { return window_; }
  // True once the screen shows every cell's colour at its centre; false when it does not
  // within the timeout.
  bool WaitUntilOnScreen() const;
  // The screen rectangle of cell `index`, and the screen pixel at its centre.
  RECT Cell(size_t index) const;
  POINT CellCentre(size_t index) const;
  // Paints the cells in these colours instead, before it returns (the window's own thread
  // does it, as it does every paint).
  void Repaint(std::vector<COLORREF> colors);
  // The colour the window's own picture holds at the centre of cell `index`, whatever covers
  // the window on the screen.
  COLORREF PaintedAt(size_t index) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void Run();
  void Paint(HDC dc) const;

  RECT rect_;
  std::vector<COLORREF> colors_;
  int columns_;
  int rows_;
  Activation activation_;
  HWND window_ = nullptr;
  std::atomic<bool> ready_ = false;
  std::atomic<bool> failed_ = false;
  std::thread thread_;
};

}  // namespace tintara::ui
