#pragma once
// The test area (button 1059): a caption in a text colour on a background colour, one of which
// follows the current colour. A click switches which one follows, a double-click swaps them.

#include <windows.h>

#include <string>

#include "core/mainwnd/tintara_dlg_model.h"
#include "win/controls/color_button.h"

namespace tintara {

class CTestArea {
 public:
  explicit CTestArea(MainWindowModel& model) : model_(model) {}

  void Attach(HWND dialog);
  HWND Handle() const { return button_.Handle(); }

  void OnClicked() { model_.ToggleTestTarget(); }
  void OnDoubleClicked() { model_.SwapTestColors(); }

  // Colours and caption from the model where they changed.
  void Show();

 private:
  MainWindowModel& model_;
  CColorButton button_;
  std::string caption_;  // as last set
};

}  // namespace tintara
