#pragma once
// The main window's one tooltip control. Set-up gives every control its fixed text; the message
// pre-filter then keeps the text of the control a message goes to in line with what it shows
// now, and relays the mouse messages so the tooltip knows where the pointer is.

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "core/mainwnd/tintara_dlg_model.h"

namespace tintara {

class CMainTooltips {
 public:
  // Creates the tooltip control with one tool per control that has a set-up text. The dialog
  // owns it, so it goes when the dialog does.
  void Create(HWND dialog);

  // For every message the pre-filter sees (unless CloseToolTip is on).
  void BeforeMessage(const MSG& message, const MainWindowModel& model);

 private:
  void AddTool(HWND control, std::string_view text);
  void SetToolText(HWND control, const std::string& text);

  HWND dialog_ = nullptr;
  HWND tooltip_ = nullptr;
  std::map<HWND, std::string> texts_;  // each tool's text as last given
};

}  // namespace tintara
