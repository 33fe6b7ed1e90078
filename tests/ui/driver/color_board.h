#pragma once
// A window of the driver's own, painted with known colours for the program to pick from: a
// grid of square cells on a thread of its own (its messages are pumped while the test waits).

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tintara::ui {

class ColorBoard {
 public:
  // `columns` cells a row, each `cell` pixels wide, top left at `origin` (screen pixels).
  ColorBoard(POINT origin, int cell, int columns, std::vector<COLORREF> colors);
  ~ColorBoard();
  ColorBoard(const ColorBoard&) = delete;
  ColorBoard& operator=(const ColorBoard&) = delete;

  // True once the window is shown and painted.
  bool Ready() const { return ready_.load(); }
  HWND Handle() const { return window_; }
  // The screen pixel at the centre of cell `index` (row by row).
  POINT CellCentre(int index) const;
  // Paints the cells in these colours instead, before it returns (the board's own thread
  // does it, as it does every paint).
  void Repaint(std::vector<COLORREF> colors);
  // The colour the board's own picture holds at cell `index`'s centre, whatever covers the
  // board on the screen.
  COLORREF PaintedAt(int index) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void Run();
  void Paint(HDC dc) const;

  POINT origin_;
  int cell_;
  int columns_;
  std::vector<COLORREF> colors_;
  HWND window_ = nullptr;
  std::atomic<bool> ready_ = false;
  std::thread thread_;
};

}  // namespace tintara::ui
