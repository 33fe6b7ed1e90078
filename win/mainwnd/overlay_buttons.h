#pragma once
// The overlay column: the upper colour (1095), the lower colour (1096) and the result (1097) of
// laying the upper colour with its transparency over the lower one. The rate edit belongs to
// the component edits. A double-click on any of the three makes its colour the current one.

#include <windows.h>

#include <array>

#include "core/mainwnd/tintara_dlg_ids.h"
#include "core/mainwnd/tintara_dlg_model.h"
#include "win/controls/color_button.h"

namespace tintara {

class COverlayButtons {
 public:
  explicit COverlayButtons(MainWindowModel& model) : model_(model) {}

  void Attach(HWND dialog);

  // False for any other control.
  bool OnDoubleClick(HWND control);

  // The three colours from the model where they changed.
  void Show();

 private:
  enum Slot : size_t { kUpper, kLower, kResult, kSlotCount };
  static constexpr std::array<int, kSlotCount> kButtonIds = {
      main_window_ids::kUpperColor, main_window_ids::kLowerColor, main_window_ids::kOverlayResult};

  ColorValue ColorOf(size_t slot) const;

  MainWindowModel& model_;
  std::array<CColorButton, kSlotCount> buttons_;
};

}  // namespace tintara
