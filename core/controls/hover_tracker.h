#pragma once
// Lighting up a button while the pointer is over it. The platform tells a control when the
// pointer moves over it but not reliably when it leaves, so the first move starts a timer and
// each tick checks whether the pointer is still inside the control's window rectangle.

namespace tintara {

// What the window is to do with its leave timer; after either it repaints.
enum class HoverAction { kNone, kStartTimer, kStopTimer };

class HoverTracker {
 public:
  // The timer of the colour and icon buttons.
  static constexpr unsigned kButtonTimerId = 1000;
  static constexpr unsigned kButtonTimerPeriodMs = 100;
  // The timer of the links and the flat edits, which follow the pointer more closely.
  static constexpr unsigned kTextTimerId = 100;
  static constexpr unsigned kTextTimerPeriodMs = 1;

  bool Hot() const { return hot_; }
  bool Tracking() const { return tracking_; }

  // A mouse move over the control: lights it and starts the timer unless it runs already.
  HoverAction MouseMoved();
  // A tick of the timer, with whether the pointer lies inside the control's window rectangle.
  HoverAction TimerTick(bool pointerInside);

 private:
  bool hot_ = false;
  bool tracking_ = false;
};

}  // namespace tintara
