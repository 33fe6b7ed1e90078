#pragma once
// A check box drawn flat: a small sunken box with a tick and the caption beside it. The
// template's control is a BS_OWNERDRAW button, so the parent still gets BN_CLICKED; a click
// (or the space bar) toggles the tick before the parent hears of it.

#include "core/color/color_value.h"
#include "win/platform/control_base.h"

namespace tintara {

class CFlatCheckBox : public CControlBase {
 public:
  CFlatCheckBox();

  void SetChecked(bool checked);
  bool IsChecked() const { return checked_; }
  // Whether a frame is drawn round the caption while the box has the focus.
  void SetFocusFrame(bool wanted);
  // The box's fill, at rest and while the button is held down.
  void SetBoxColors(ColorValue normal, ColorValue pressed);

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  void Repaint() const;
  bool HeldDown() const;
  LRESULT OnButtonUp(WPARAM wp, LPARAM lp);
  LRESULT OnKeyUp(WPARAM wp, LPARAM lp);
  void Toggle();

  bool checked_ = false;
  bool focusFrame_ = true;
  ColorValue boxColor_;
  ColorValue pressedBoxColor_;
};

}  // namespace tintara
