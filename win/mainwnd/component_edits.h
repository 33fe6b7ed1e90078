#pragma once
// The fourteen component edits and the component slider. Exactly one edit, the selected
// component, is writable; the slider drags that component. What the user types or drags goes
// to the model, and the model's texts and slider state come back here.

#include <windows.h>

#include <array>

#include "core/mainwnd/tintara_dlg_model.h"
#include "win/controls/component_slider.h"
#include "win/controls/integer_edit.h"
#include "win/controls/percentage_edit.h"

namespace tintara {

class CComponentEdits {
 public:
  explicit CComponentEdits(MainWindowModel& model) : model_(model) {}

  // Attaches the edits with their ranges, all read-only, and the slider with its channel
  // colour; the model's selection then makes one edit writable (Show).
  void Attach(HWND dialog);

  // The edit got the focus or a left press: it holds the selected component from now on.
  // False for any other window.
  bool Select(HWND control);
  // Messages 1124 and 1125 from the edit: the model takes its value. False when the window is
  // none of the component edits.
  bool OnIntegerEdit(HWND edit);
  bool OnPercentEdit(HWND edit);
  // Messages 2025 and 2026 from the slider.
  void OnSlider();
  // Enter in a component edit moves the focus to the next component of its model. True when
  // the focus moved.
  bool OnEnter(HWND focus) const;
  // EN_CHANGE: the model learns what a component edit holds when the user (or the edit's own
  // correction) changed it. False for the program's own texts and for any other window.
  bool OnTextChanged(HWND edit);

  // The texts that changed; the writable edit; the slider's range, value and marks.
  void Show(const DisplayChanges& changes);

 private:
  HWND EditOf(int index) const;
  void ShowSelection();
  void ShowSlider();

  MainWindowModel& model_;
  HWND dialog_ = nullptr;
  std::array<CIntegerEdit, kIntegerEditCount> integer_edits_;
  std::array<CPercentageEdit, kPercentageEditCount> percentage_edits_;
  CComponentSlider slider_;
  int writable_ = kNoComponent;
  bool pushing_ = false;  // Show is setting texts: their EN_CHANGE is the program's
};

}  // namespace tintara
