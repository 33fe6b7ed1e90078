#include "win/dialogs/dlgset_maintain_interface.h"

#include "core/controls/window_text.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {

CDlgsetMaintainInterface::CDlgsetMaintainInterface(Settings& settings)
    : CSettingsPage(IDD_SETTINGS_MAINTAIN_FORMATS), settings_(settings), page_("") {}

void CDlgsetMaintainInterface::OnInit() {
  page_ = FormatListPage(settings_.ColorFormats);
  ShowRows();
}

void CDlgsetMaintainInterface::ShowRows() const {
  const HWND list = Item(IDC_FORMAT_LIST);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : page_.Rows()) {
    // Cut for the list only: the page's rows and the edit keep the whole template.
    SendMessageW(list, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(ToWide(CutForDisplay(row)).c_str()));
  }
  const std::optional<std::size_t> selected = page_.Selected();
  SendMessageW(list, LB_SETCURSEL,
               selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void CDlgsetMaintainInterface::ReadSelection() {
  const LRESULT selected = SendMessageW(Item(IDC_FORMAT_LIST), LB_GETCURSEL, 0, 0);
  page_.Select(selected == LB_ERR ? std::nullopt
                                  : std::optional<std::size_t>(static_cast<std::size_t>(selected)));
}

void CDlgsetMaintainInterface::OnCommandFrom(int id, UINT code) {
  if (id == IDC_FORMAT_LIST) {
    if (code != LBN_DBLCLK) return;
    ReadSelection();
    if (page_.Selected()) SetText(Item(IDC_FORMAT_EDIT), page_.Rows()[*page_.Selected()]);
    return;
  }
  if (code != BN_CLICKED) return;
  const std::string typed = GetText(Item(IDC_FORMAT_EDIT));
  ReadSelection();
  switch (id) {
    case IDC_ADD_FORMAT: Finish(page_.Add(typed)); return;
    case IDC_MODIFY_FORMAT: Finish(page_.Modify(typed)); return;
    case IDC_DELETE_FORMAT: Finish(page_.Delete(settings_)); return;
    case IDC_FORMAT_UP: Finish(page_.MoveUp()); return;
    case IDC_FORMAT_DOWN: Finish(page_.MoveDown()); return;
    case IDC_DEFAULT_FORMATS: RestoreDefaults(); return;
  }
}

void CDlgsetMaintainInterface::Finish(const std::optional<UserMessage>& refusal) {
  if (refusal) {
    Show(*refusal);
    return;
  }
  ShowRows();
  if (page_.Changed()) MarkChanged();
}

void CDlgsetMaintainInterface::RestoreDefaults() {
  const UserMessage question = FormatListPage::RestoreQuestion();
  if (ShowMessage(Sheet(), question.text, static_cast<UINT>(question.title),
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    return;
  }
  page_.RestoreDefaults(settings_);
  Finish(std::nullopt);
}

bool CDlgsetMaintainInterface::OnApply() {
  if (const auto refusal = page_.Apply(settings_)) {
    Show(*refusal);
    return false;
  }
  return true;
}

}  // namespace tintara
