#pragma once
// The frozen desktop of a hot-key pick (FreezeScreenOnHotKey): one copy of the whole virtual
// screen, every monitor with its negative coordinates, shown still over every other window,
// so that what vanishes as soon as the pointer moves (hover states, menus, tooltips) stays
// there to be picked. The pick's reads come from the copy itself (CScreenReader::ReadFrom,
// CZoomWnd::ReadFrom), never from this window.

#include <windows.h>

#include <memory>

#include "win/picking/screen_capture.h"
#include "win/platform/plain_window.h"

namespace tintara {

class CFrozenScreenWnd : private CPlainWindow {
 public:
  // The window's class, for the tools that look for it.
  static constexpr wchar_t kClassName[] = L"TintaraFrozenScreen";

  CFrozenScreenWnd() = default;

  // Copies the screen and shows the copy where it was taken, top-most and painted before it
  // returns, without activation. False, showing nothing, when the screen could not be copied.
  // Made once, at the first freeze, and kept (drawing nothing) between picks: creating and
  // showing a window of the whole screen costs more than the copy.
  bool Freeze();
  // The window shows nothing more and lets all input through; the copy is no longer read.
  void Thaw();
  // The copy while frozen, else null.
  const CScreenSnapshot* Snapshot() const { return frozen_ ? snapshot_.get() : nullptr; }
  using CPlainWindow::Handle;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  LRESULT OnPaint();

  // Kept between picks, and taken again into the same bitmap while the desktop keeps its size.
  std::unique_ptr<CScreenSnapshot> snapshot_;
  bool frozen_ = false;
};

}  // namespace tintara
