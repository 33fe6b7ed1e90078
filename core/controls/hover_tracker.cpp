#include "core/controls/hover_tracker.h"

namespace tintara {

HoverAction HoverTracker::MouseMoved() {
  if (tracking_) return HoverAction::kNone;
  hot_ = true;
  tracking_ = true;
  return HoverAction::kStartTimer;
}

HoverAction HoverTracker::TimerTick(bool pointerInside) {
  if (!tracking_ || pointerInside) return HoverAction::kNone;
  hot_ = false;
  tracking_ = false;
  return HoverAction::kStopTimer;
}

}  // namespace tintara
