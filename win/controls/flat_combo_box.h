#pragma once
// A combo box drawn flat until the pointer is over it or it has the focus. The control draws
// itself; this class paints its edges and its drop button over that.

#include "core/controls/flat_combo_box_state.h"
#include "win/platform/control_base.h"

namespace tintara {

class CFlatComboBox : public CControlBase {
 public:
  static constexpr UINT_PTR kHoverTimerId = FlatComboBoxState::kTimerId;
  static constexpr UINT kHoverTimerPeriodMs = FlatComboBoxState::kTimerPeriodMs;

  bool Hot() const { return state_.Hot(); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  bool HasFocus() const;
  void Apply(HoverAction action);
  void DrawFrame() const;
  LRESULT OnTimer(WPARAM id, LPARAM lp);

  FlatComboBoxState state_;
};

}  // namespace tintara
