#pragma once
// A push button (BS_OWNERDRAW in the template) filled with a colour the holder chooses: the
// get-colour buttons, the favourites, the test area and the overlay buttons. It lights up while
// the pointer is over it, and the active get-colour button carries a mark in one corner. The
// caption is the window text. Clicks and double-clicks reach the parent as the usual
// BN_CLICKED and BN_DOUBLECLICKED.

#include "core/color/color_value.h"
#include "core/controls/color_button_state.h"
#include "win/platform/control_base.h"

namespace tintara {

class CColorButton : public CControlBase {
 public:
  // Polls whether the pointer has left, since no message says so reliably.
  static constexpr UINT_PTR kHoverTimerId = HoverTracker::kButtonTimerId;
  static constexpr UINT kHoverTimerPeriodMs = HoverTracker::kButtonTimerPeriodMs;

  // The colours shown whether the pointer is over the button or not (the lit ones as well);
  // each setter repaints.
  void SetColors(ColorValue background, ColorValue text);
  void SetHotColors(ColorValue hotBackground, ColorValue hotText);
  ColorValue Background() const { return state_.Colors().background; }
  ColorValue TextColor() const { return state_.Colors().text; }

  void SetActiveMark(bool active);
  bool ActiveMark() const { return state_.ActiveMark(); }
  void SetSunkenWhenPressed(bool on);
  // Off gives a double edge.
  void SetThreeDimensionalEdge(bool on);

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  void Repaint() const;

  ColorButtonState state_;
};

}  // namespace tintara
