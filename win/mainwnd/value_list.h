#pragma once
// The value list (the current colour in every format of ColorFormats), the input box and the
// clipboard commands: what leaves the window as text and what comes back.

#include <windows.h>

#include <string>

#include "core/mainwnd/tintara_dlg_model.h"
#include "core/mainwnd/main_tooltips_model.h"

namespace tintara {

// The focus and the selected line of the list box `list`.
ValueListFocus FocusOfList(HWND list);

class CValueList {
 public:
  explicit CValueList(MainWindowModel& model) : model_(model) {}

  void Attach(HWND dialog);

  // "复制颜色": the selected line's text while the list has the focus, else the current colour
  // in ClipboardColorFormat.
  void Copy() const;
  // "粘贴颜色": reads the clipboard's text with PasteColorFormat. Whatever fails (no text, a
  // busy clipboard, a text that is no colour) changes nothing and shows nothing; only a text
  // the colour reader refuses beeps.
  void Paste() const;
  // Enter while the input box has the focus: the typed colour, or the error box. False when
  // the focus is elsewhere.
  bool OnEnter(HWND focus) const;

  // Fills the list again when its lines changed; after every refill no line is selected.
  void Show(const DisplayChanges& changes);

 private:
  // The error beep (when BeepWhenError is on), with a line for the debug output.
  void FailureBeep(const std::string& diagnostic) const;

  MainWindowModel& model_;
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
  HWND input_ = nullptr;
};

}  // namespace tintara
