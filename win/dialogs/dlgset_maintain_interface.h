#pragma once
// "维护格式": the format list itself. The rows live in a FormatListPage until the sheet
// applies; the list box shows them.

#include "core/app/settings.h"
#include "core/dialogs/dlgset_maintain_interface_model.h"
#include "win/dialogs/settings_page.h"

namespace tintara {

class CDlgsetMaintainInterface : public CSettingsPage {
 public:
  explicit CDlgsetMaintainInterface(Settings& settings);

 private:
  void OnInit() override;
  void OnCommandFrom(int id, UINT code) override;
  bool OnApply() override;

  // After an operation on the selected row: the list shows the result, or the box says why not.
  void Finish(const std::optional<UserMessage>& refusal);
  void RestoreDefaults();
  void ShowRows() const;
  void ReadSelection();

  Settings& settings_;
  FormatListPage page_;
};

}  // namespace tintara
