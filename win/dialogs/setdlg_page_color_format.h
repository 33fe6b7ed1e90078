#pragma once
// "颜色格式": the format each use of colour text takes, chosen from the format list (paste and
// input only from the two formats that read back). Filled each time the page becomes active
// and after each apply, so that the maintenance page's edits show up (which an Apply that
// keeps the sheet open makes visible at once).

#include <array>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/dialogs/property_sheet_with_logo_dlg_model.h"
#include "win/dialogs/settings_page.h"

namespace tintara {

class CSetdlgPageColorFormat : public CSettingsPage {
 public:
  explicit CSetdlgPageColorFormat(Settings& settings);

 private:
  void OnInit() override {}
  void OnActivated() override { Fill(); }
  void OnCommandFrom(int id, UINT code) override;
  bool OnApply() override;

  void Fill();

  Settings& settings_;
  // Each drop-down's entries as the settings hold them: what the apply stores, byte for byte.
  std::array<std::vector<std::string>, kFormatChoices.size()> entries_;
};

}  // namespace tintara
