#pragma once
// CFlatComboBox without its window: a combo box drawn flat until the pointer is over it or it
// has the focus. It polls for the pointer leaving with a fast timer restarted on every move;
// while the drop button is held down a tick only stops the timer (the box stays lit).

#include "core/controls/hover_tracker.h"

namespace tintara {

enum class ComboOuterEdge {
  kFace,           // idle: the button-face colour, so the box melts into the dialog
  kActiveCaption,  // pointer over it
  kRaised,         // it has the focus: shadow and highlight
};

enum class ComboDropButton { kFlat, kRaised, kSunken };

struct FlatComboBoxLook {
  ComboOuterEdge outer = ComboOuterEdge::kFace;
  bool innerHighlight = false;  // the inner edge in the highlight colour (disabled), else face
  ComboDropButton dropButton = ComboDropButton::kFlat;

  friend bool operator==(const FlatComboBoxLook&, const FlatComboBoxLook&) = default;
};

class FlatComboBoxState {
 public:
  static constexpr unsigned kTimerId = 1;
  static constexpr unsigned kTimerPeriodMs = 10;

  bool Hot() const { return hot_; }
  bool Pressed() const { return pressed_; }

  // Every move lights the box and (re)starts the timer.
  HoverAction MouseMoved();
  HoverAction TimerTick(bool pointerInside);
  void Press() { pressed_ = true; }
  // A lit box starts polling again, since the ticks during the press did not look.
  HoverAction Release();

  FlatComboBoxLook Look(bool focused, bool enabled) const;

 private:
  bool hot_ = false;
  bool pressed_ = false;
};

}  // namespace tintara
