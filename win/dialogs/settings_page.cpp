#include "win/dialogs/settings_page.h"

#include "core/app/file_system.h"
#include "win/platform/text.h"
#include "win/platform/user_message_box.h"

namespace tintara {

PROPSHEETPAGEW CSettingsPage::Describe(int index, int& active_page) {
  index_ = index;
  active_page_ = &active_page;
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_DEFAULT;
  page.hInstance = GetModuleHandleW(nullptr);
  page.pszTemplate = MAKEINTRESOURCEW(template_id_);
  page.pfnDlgProc = CDialogBase::PageDialogProc;
  page.lParam = reinterpret_cast<LPARAM>(static_cast<CDialogBase*>(this));
  return page;
}

INT_PTR CSettingsPage::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit();
      drawn_.Attach(Handle());
      ready_ = true;
      if (StartsChanged()) MarkChanged();
      return TRUE;
    case WM_COMMAND: OnCommandFrom(LOWORD(wp), HIWORD(wp)); return TRUE;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lp));
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    case kActivatedMessage: OnActivated(); return TRUE;
    case kShowLaterMessage: ShowWaitingBox(); return TRUE;
  }
  return FALSE;
}

INT_PTR CSettingsPage::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != Sheet()) return OnControlNotify(header);
  switch (header.code) {
    case PSN_SETACTIVE:
      *active_page_ = index_;
      PostMessageW(Handle(), kActivatedMessage, 0, 0);
      return SetMessageResult(0);
    case PSN_APPLY: return SetMessageResult(OnApply() ? PSNRET_NOERROR : PSNRET_INVALID);
  }
  return FALSE;
}

void CSettingsPage::MarkChanged() const {
  if (!ready_) return;
  SendMessageW(Sheet(), PSM_CHANGED, reinterpret_cast<WPARAM>(Handle()), 0);
}

void CSettingsPage::SetCheck(int id, bool on) const {
  CheckDlgButton(Handle(), id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool CSettingsPage::Checked(int id) const {
  return IsDlgButtonChecked(Handle(), id) == BST_CHECKED;
}

void CSettingsPage::Show(const UserMessage& message) const { ShowUserMessage(Sheet(), message); }

void CSettingsPage::ShowLater(const UserMessage& message) {
  if (waiting_box_) return;
  waiting_box_ = message;
  PostMessageW(Handle(), kShowLaterMessage, 0, 0);
}

void CSettingsPage::ShowWaitingBox() {
  if (!waiting_box_) return;
  Show(*waiting_box_);
  // Only now: steps made while the box was open would only repeat it.
  waiting_box_.reset();
}

bool CSettingsPage::FileExistsAt(std::string_view gbk_path) {
  return !gbk_path.empty() && fs::Exists(fs::Path(ToWide(gbk_path)));
}

}  // namespace tintara
