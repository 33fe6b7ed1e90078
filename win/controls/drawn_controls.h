#pragma once
// The drawn look for a whole dialog: every push button becomes a flat CIconButton, every
// automatic check box a CFlatCheckBox, every combo box a CFlatComboBox and every edit a
// CFlatEdit, except the controls another object of the program already draws. The templates
// keep their platform controls (PUSHBUTTON, AUTOCHECKBOX), so they read as what they are, and
// the controls keep their texts, ids, tab stops, mnemonics and check states.
//
// The buttons become owner-drawn: the dialog reflects WM_DRAWITEM to them (ReflectDrawItem).

#include <windows.h>

#include <memory>
#include <vector>

#include "win/platform/control_base.h"

namespace tintara {

class CDrawnControls {
 public:
  // Takes over the dialog's plain controls; the objects of an earlier window of this dialog
  // (a page made again, a modal dialog run again) go first.
  void Attach(HWND dialog);

 private:
  std::vector<std::unique_ptr<CControlBase>> controls_;
};

}  // namespace tintara
