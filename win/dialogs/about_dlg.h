#pragma once
// "关于 Huemira": the program's picture, name and version, and the maker's link.

#include <windows.h>

#include <array>

#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"
#include "win/controls/link_label.h"
#include "win/controls/picture_box.h"
#include "win/controls/transparent_label.h"

namespace tintara {

class CAboutDlg : public CDialogBase {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  bool PreTranslateMessage(MSG& message) override;
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(UINT id);
  void CreateLinkTip();

  CPictureBox picture_;
  std::array<CTransparentLabel, 5> labels_;
  CLinkLabel link_;
  HWND tip_ = nullptr;
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
};

}  // namespace tintara
