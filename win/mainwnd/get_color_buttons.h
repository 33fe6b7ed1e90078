#pragma once
// The six get-colour buttons: each shows the colour it holds, the active one carries the mark,
// and a press on another one makes that one active with its colour as the current colour.

#include <windows.h>

#include <array>

#include "core/mainwnd/tintara_dlg_model.h"
#include "win/controls/color_button.h"

namespace tintara {

class CGetColorButtons {
 public:
  explicit CGetColorButtons(MainWindowModel& model) : model_(model) {}

  void Attach(HWND dialog);

  // The button's number 1..6, or 0 for any other window.
  int NumberOf(HWND control) const;
  // The window of button 1..6.
  HWND HandleOf(int number) const;
  // Tab on button 1..5 moves the mark one button down; the current colour stays. True when
  // the mark moved.
  bool OnTab(HWND control);

  // Colours and the active mark from the model, where they changed.
  void Show();

 private:
  MainWindowModel& model_;
  std::array<CColorButton, MainWindowModel::kButtonCount> buttons_;
};

}  // namespace tintara
