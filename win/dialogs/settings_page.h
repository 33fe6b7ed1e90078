#pragma once
// The base of the settings sheet's pages: a dialog made by the property sheet from the page's
// template. It routes the sheet's notifications to typed handlers, records which page is
// active, and marks the sheet changed for the page.

#include <windows.h>

#include <prsht.h>

#include <array>
#include <optional>
#include <string_view>

#include "core/app/user_message.h"
#include "core/dialogs/property_sheet_with_logo_dlg_model.h"
#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"

namespace tintara {

class CSettingsPage : public CDialogBase {
 public:
  // Posted to the page when it has become the active one.
  static constexpr UINT kActivatedMessage = WM_APP + 1;
  // Posted by ShowLater.
  static constexpr UINT kShowLaterMessage = WM_APP + 2;

  explicit CSettingsPage(UINT template_id) : CDialogBase(template_id), template_id_(template_id) {}

  // The page as the sheet creates it; `active_page` is set to `index` each time this page
  // becomes the active one.
  PROPSHEETPAGEW Describe(int index, int& active_page);

 protected:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

  virtual void OnInit() = 0;
  virtual void OnCommandFrom(int id, UINT code) = 0;
  // Copies the page into the settings; false keeps the sheet open on this page.
  virtual bool OnApply() = 0;
  // Runs once the sheet has finished making this page the active one (posted: a box shown
  // while the sheet is still switching pages would run inside its switch).
  virtual void OnActivated() {}
  // True when the set-up had to replace a setting, so that the page starts changed.
  virtual bool StartsChanged() const { return false; }
  // Notifications from the page's own controls; the result for the dialog procedure.
  virtual INT_PTR OnControlNotify(const NMHDR&) { return FALSE; }

  // Lights the sheet's apply button for this page.
  void MarkChanged() const;
  HWND Sheet() const { return GetParent(Handle()); }

  void SetCheck(int id, bool on) const;
  bool Checked(int id) const;
  // The check boxes of a table from the settings, and back.
  template <std::size_t N>
  void ShowChecks(const std::array<CheckSetting, N>& table, const Settings& settings) const {
    for (const CheckSetting& c : table) SetCheck(c.control_id, settings.*c.setting);
  }
  template <std::size_t N>
  void StoreChecks(const std::array<CheckSetting, N>& table, Settings& settings) const {
    for (const CheckSetting& c : table) settings.*c.setting = Checked(c.control_id);
  }
  template <std::size_t N>
  static bool IsCheckOf(const std::array<CheckSetting, N>& table, int id) {
    for (const CheckSetting& c : table) {
      if (c.control_id == id) return true;
    }
    return false;
  }

  // A box over the sheet.
  void Show(const UserMessage& message) const;
  // The same once the control that is notifying has finished: a spin button shows its next
  // step while its box is open, and one box at a time is enough (the others are dropped).
  void ShowLater(const UserMessage& message);
  // Whether a file exists at a path the settings hold (GBK).
  static bool FileExistsAt(std::string_view gbk_path);

 private:
  INT_PTR OnNotify(const NMHDR& header);
  void ShowWaitingBox();

  UINT template_id_;
  bool ready_ = false;  // the set-up's own changes to the controls mark nothing
  int index_ = 0;
  int* active_page_ = nullptr;
  std::optional<UserMessage> waiting_box_;  // for ShowLater
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
};

}  // namespace tintara
