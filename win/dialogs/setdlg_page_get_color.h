#pragma once
// "取色设置": how picking behaves, the around-colour mode, the global pick hot key (registered
// anew when the page applies), the undo steps, the magnifier's factor and side, and the pick
// cursor with its preview.

#include <functional>

#include "core/app/settings.h"
#include "core/dialogs/property_sheet_with_logo_dlg_model.h"
#include "win/dialogs/settings_page.h"

namespace tintara {

class CSetdlgPageGetColor : public CSettingsPage {
 public:
  // `register_hot_key` registers the settings' pick hot key anew; false (after telling the
  // user) when the system refuses it.
  CSetdlgPageGetColor(Settings& settings, std::function<bool()> register_hot_key);
  ~CSetdlgPageGetColor() override;

 private:
  void OnInit() override;
  void OnCommandFrom(int id, UINT code) override;
  bool OnApply() override;
  bool StartsChanged() const override { return starts_changed_; }

  void FillLists() const;
  // Puts the bound into a number field left out of range, with its box.
  void CorrectNumberField(int id, NumberField field) const;
  int SelectedCursor() const;
  void OnCursorSelected();
  void ShowCursorPreview();
  void BrowseCursor();

  Settings& settings_;
  std::function<bool()> register_hot_key_;
  bool starts_changed_ = false;
  // The preview of a cursor file; the program's own cursors are shared and never destroyed.
  HCURSOR file_cursor_ = nullptr;
};

}  // namespace tintara
