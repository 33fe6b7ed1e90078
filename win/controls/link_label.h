#pragma once
// A static text that is a web or mail link: underlined, blue, red under the pointer, purple
// once opened; a click opens its target with the shell. The colours come through the parent's
// WM_CTLCOLORSTATIC, so the control erases and draws its text itself.

#include <string>

#include "core/controls/hover_tracker.h"
#include "win/platform/control_base.h"

namespace tintara {

class CLinkLabel : public CControlBase {
 public:
  CLinkLabel() = default;
  ~CLinkLabel() override;

  // Takes over the static `id` with `target` (an address to open); `fit_to_text` resizes it
  // to its caption.
  bool Attach(HWND dialog, int id, std::wstring target, bool fit_to_text = true);

  bool Hot() const { return hover_.Hot(); }
  bool Visited() const { return visited_; }

  HBRUSH OnCtlColor(HDC dc) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  void FitToText();
  void Open();

  std::wstring target_;
  HFONT font_ = nullptr;
  HoverTracker hover_;
  bool visited_ = false;
};

}  // namespace tintara
