#pragma once
// "选择颜色分组": the modal dialog in which the user picks the group that takes the colours of a
// deleted group or the colours moved out of one. Its drop-down list is filled from an
// other-names string (SplitGroupNames), the first entry chosen.

#include <optional>
#include <string>

#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"

namespace tintara {

class CSelectGroupDialog : public CDialogBase {
 public:
  explicit CSelectGroupDialog(std::string otherNames);

  // The list's text when "选择" was pressed; nullopt for "取消", Esc or the close button.
  std::optional<std::string> Run(HWND owner);

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(UINT id);
  HWND List() const;

  std::string other_names_;
  std::string chosen_;
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
};

}  // namespace tintara
