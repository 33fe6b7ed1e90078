#pragma once
// The main window's modes without the window: the size the layout gives it (advanced or
// simplified interface, menu bar shown or hidden), the controls only the advanced interface
// shows, and the automatic compact mode that shrinks the window to a caption bar while another
// program is in use.

#include <array>

#include "core/mainwnd/tintara_dlg_ids.h"

namespace tintara {

// Window sizes in pixels. The full size is the template's, recorded at set-up (with its
// caption, without a menu bar).
struct MainWindowMetrics {
  int fullWidth = 0;
  int fullHeight = 0;
  int captionHeight = 0;
  int menuBarHeight = 0;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

inline constexpr int kSimplifiedWidth = 228;
inline constexpr int kCompactWidth = 120;

// The layout's size: the full width in the advanced interface, kSimplifiedWidth in the
// simplified one; with the menu bar the full height and the bar's, without it (and without
// the caption) one caption height less than the full height.
WindowSize LayoutSize(const MainWindowMetrics& metrics, bool advanced, bool menuBar);
// The compact window: a caption bar kCompactWidth wide.
WindowSize CompactSize(const MainWindowMetrics& metrics);

// Shown in the advanced interface only: the test area, the input box, the overlay result, the
// upper and lower colours and the rate edit.
inline constexpr std::array<int, 6> kAdvancedOnlyControls = {
    main_window_ids::kTestArea,   main_window_ids::kInputBox,   main_window_ids::kOverlayResult,
    main_window_ids::kUpperColor, main_window_ids::kLowerColor, main_window_ids::kRateEdit};

// The automatic compact mode on timer 200: every 5 s the window looks whether another
// program's window is in the foreground and shrinks to a caption bar if so; while compact it
// looks every 0.5 s whether it is in the foreground again and then takes its layout back.
class AutoCompactMode {
 public:
  static constexpr unsigned kTimerId = 200;
  static constexpr unsigned kWatchPeriodMs = 5000;
  static constexpr unsigned kCompactPeriodMs = 500;

  enum class Action { kNone, kEnter, kLeave };

  // One tick of the timer; `ours` says whether the foreground window is the main window or
  // one of its children. kEnter and kLeave change the mode and the timer's period.
  Action OnTick(bool ours);
  // Leaves compact mode at once (the mode was switched off): kLeave when it was compact.
  Action Stop();

  bool Compact() const { return compact_; }
  unsigned PeriodMs() const { return compact_ ? kCompactPeriodMs : kWatchPeriodMs; }

 private:
  bool compact_ = false;
};

}  // namespace tintara
