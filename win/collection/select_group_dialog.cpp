#include "win/collection/select_group_dialog.h"

#include <vector>

#include "core/collection/collection_window_model.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {

CSelectGroupDialog::CSelectGroupDialog(std::string otherNames)
    : CDialogBase(IDD_SELECT_GROUP), other_names_(std::move(otherNames)) {}

std::optional<std::string> CSelectGroupDialog::Run(HWND owner) {
  if (DoModal(owner) != IDOK) return std::nullopt;
  return chosen_;
}

INT_PTR CSelectGroupDialog::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp));
    case WM_CLOSE: EndDialog(IDCANCEL); return TRUE;
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
  }
  return FALSE;
}

HWND CSelectGroupDialog::List() const { return Item(IDC_SELECT_GROUP_LIST); }

INT_PTR CSelectGroupDialog::OnInitDialog() {
  for (const std::string& name : SplitGroupNames(other_names_)) {
    SendMessageW(List(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(name).c_str()));
  }
  SendMessageW(List(), CB_SETCURSEL, 0, 0);
  drawn_.Attach(Handle());
  return TRUE;
}

INT_PTR CSelectGroupDialog::OnCommand(UINT id) {
  switch (id) {
    case IDOK: {
      const LRESULT index = SendMessageW(List(), CB_GETCURSEL, 0, 0);
      const LRESULT length = SendMessageW(List(), CB_GETLBTEXTLEN, index, 0);
      std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
      if (length > 0) {
        SendMessageW(List(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
      }
      chosen_ = ToGbk(text);
      EndDialog(IDOK);
      return TRUE;
    }
    case IDCANCEL: EndDialog(IDCANCEL); return TRUE;
  }
  return FALSE;
}

}  // namespace tintara
