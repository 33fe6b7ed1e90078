#pragma once
// "一般设置": the program's general options, the automatic backup count, the interface colour
// scheme (the last one's two colours chosen by the user) and the background picture.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <vector>

#include "core/app/settings.h"
#include "core/mainwnd/color_scheme_list.h"
#include "win/controls/color_button.h"
#include "win/dialogs/settings_page.h"
#include "win/platform/common_dialogs.h"

namespace tintara {

class CSetdlgPageGeneral : public CSettingsPage {
 public:
  CSetdlgPageGeneral(Settings& settings, std::vector<ColorScheme>& schemes);

 private:
  void OnInit() override;
  void OnCommandFrom(int id, UINT code) override;
  bool OnApply() override;
  INT_PTR OnControlNotify(const NMHDR& header) override;

  // The backup count and its spin only while the backup box is checked.
  void EnableBackupCount() const;
  void CorrectBackupCount(std::int64_t value) const;
  INT_PTR OnSpin(const NMUPDOWN& spin);
  // The two buttons show the scheme's colours, and take others only for the user's own.
  void ShowScheme(int index);
  void ChooseColorFor(CColorButton& button);
  void BrowseBackground();
  void EnableDefaultBackground() const;
  int SelectedScheme() const;

  Settings& settings_;
  std::vector<ColorScheme>& schemes_;
  CColorButton first_color_;
  CColorButton second_color_;
  CustomColors custom_colors_{};
};

}  // namespace tintara
