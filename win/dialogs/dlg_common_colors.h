#pragma once
// The common colours dialog "获取常见颜色 - Huemira" (dialog 242): a modeless window the main
// window creates hidden at its set-up. It lists the named web colours (sorted by their text)
// in a format of the format list, filters them by name and shows the selected one in a test
// area; "选定颜色(&S)" hands it to the main window and hides the dialog. Filter and selection
// stay between showings.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/color/color_value.h"
#include "win/controls/color_button.h"
#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"

namespace tintara {

class CDlgCommonColors : public CDialogBase {
 public:
  using ColorChosen = std::function<void(ColorValue)>;

  CDlgCommonColors();

  // The window, hidden, owned by `owner`, with the templates of `formatList` (a format list
  // joined by '@'): the format drop-down is filled once, here.
  bool Create(HWND owner, const std::string& formatList, ColorChosen chosen);

  bool IsShown() const { return Handle() && IsWindowVisible(Handle()); }
  void Show() const;
  void Hide() const;

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(UINT id, UINT code, HWND control);
  // The colour drop-down again, with the entries the current filter keeps.
  void Refill();
  void SelectEntry(int position);
  // The selected entry in the read-only edit and the test area.
  void ShowSelected();
  void ApplyFilter();
  void OnFormatChanged();
  void Choose();
  const std::string& SelectedFormat() const;
  // The colour of the drop-down's selected entry; nothing when none is selected.
  std::optional<ColorValue> SelectedColor() const;

  std::vector<std::string> formats_;
  ColorChosen chosen_;
  std::string filter_;
  CColorButton test_area_;
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
};

}  // namespace tintara
