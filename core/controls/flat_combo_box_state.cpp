#include "core/controls/flat_combo_box_state.h"

namespace tintara {

HoverAction FlatComboBoxState::MouseMoved() {
  hot_ = true;
  return HoverAction::kStartTimer;
}

HoverAction FlatComboBoxState::TimerTick(bool pointerInside) {
  if (pressed_) return HoverAction::kStopTimer;
  if (pointerInside) return HoverAction::kNone;
  hot_ = false;
  return HoverAction::kStopTimer;
}

HoverAction FlatComboBoxState::Release() {
  pressed_ = false;
  return hot_ ? HoverAction::kStartTimer : HoverAction::kNone;
}

FlatComboBoxLook FlatComboBoxState::Look(bool focused, bool enabled) const {
  FlatComboBoxLook look;
  if (focused) {
    look.outer = ComboOuterEdge::kRaised;
  } else if (hot_) {
    look.outer = ComboOuterEdge::kActiveCaption;
  }
  look.innerHighlight = !enabled;
  if (pressed_) {
    look.dropButton = ComboDropButton::kSunken;
  } else if (hot_ || focused) {
    look.dropButton = ComboDropButton::kRaised;
  }
  return look;
}

}  // namespace tintara
