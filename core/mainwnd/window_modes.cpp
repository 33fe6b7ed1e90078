#include "core/mainwnd/window_modes.h"

namespace tintara {

WindowSize LayoutSize(const MainWindowMetrics& metrics, bool advanced, bool menuBar) {
  return {advanced ? metrics.fullWidth : kSimplifiedWidth,
          menuBar ? metrics.fullHeight + metrics.menuBarHeight
                  : metrics.fullHeight - metrics.captionHeight};
}

WindowSize CompactSize(const MainWindowMetrics& metrics) {
  return {kCompactWidth, metrics.captionHeight};
}

AutoCompactMode::Action AutoCompactMode::OnTick(bool ours) {
  if (compact_ == !ours) return Action::kNone;
  compact_ = !ours;
  return compact_ ? Action::kEnter : Action::kLeave;
}

AutoCompactMode::Action AutoCompactMode::Stop() {
  if (!compact_) return Action::kNone;
  compact_ = false;
  return Action::kLeave;
}

}  // namespace tintara
