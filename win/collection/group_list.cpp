#include "win/collection/group_list.h"

#include <commctrl.h>

#include "win/platform/text.h"

namespace tintara {

void CGroupList::Attach(HWND dialog, int id) {
  list_ = GetDlgItem(dialog, id);
  if (!list_) return;
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
  RECT client{};
  GetClientRect(list_, &client);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  // The whole width but a vertical scroll bar, which a long list brings.
  column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
  ListView_InsertColumn(list_, 0, &column);
}

void CGroupList::Fill(std::vector<std::string> names, std::string_view selected) {
  names_ = std::move(names);
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list_);
  for (size_t row = 0; row < names_.size(); ++row) {
    std::wstring text = ToWide(names_[row]);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    item.pszText = text.data();
    ListView_InsertItem(list_, &item);
    if (names_[row] == selected) Select(static_cast<int>(row));
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
}

std::optional<std::string> CGroupList::NameAt(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= names_.size()) return std::nullopt;
  return names_[static_cast<size_t>(row)];
}

std::optional<std::string> CGroupList::SelectedName() const {
  return NameAt(ListView_GetNextItem(list_, -1, LVNI_SELECTED));
}

int CGroupList::RowAt(POINT screen) const {
  LVHITTESTINFO hit{};
  hit.pt = screen;
  ScreenToClient(list_, &hit.pt);
  const int row = ListView_HitTest(list_, &hit);
  return (hit.flags & LVHT_ONITEM) ? row : -1;
}

void CGroupList::Select(int row) const {
  ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list_, row, FALSE);
}

}  // namespace tintara
