#pragma once
// An edit box with a flat one-pixel frame that lights up under the pointer and while it has
// the focus, instead of the platform's sunken border.

#include "core/controls/hover_tracker.h"
#include "win/platform/control_base.h"

namespace tintara {

class CFlatEdit : public CControlBase {
 public:
  // Takes over the edit `id` and swaps its border for the flat frame.
  bool Attach(HWND dialog, int id, bool light_border = true);
  bool Hot() const { return hover_.Hot(); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  void DrawFrame() const;

  HoverTracker hover_;
  bool light_border_ = true;
};

}  // namespace tintara
