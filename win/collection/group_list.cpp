#include "win/collection/group_list.h"

#include <algorithm>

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
  // The old selection goes with the old rows; the new count repaints the list.
  ListView_SetItemState(list_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemCountEx(list_, static_cast<int>(names_.size()), 0);
  for (size_t row = 0; row < names_.size(); ++row) {
    if (names_[row] == selected) {
      Select(static_cast<int>(row));
      break;
    }
  }
}

void CGroupList::OnGetDispInfo(LVITEMW& item) const {
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  const std::optional<std::string> name = NameAt(item.iItem);
  const std::wstring text = name ? ToShownWide(*name) : std::wstring();
  const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
  text.copy(item.pszText, length);
  item.pszText[length] = L'\0';
}

int CGroupList::FindRow(const LVFINDINFOW& find, int start) const {
  if (!(find.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.psz || names_.empty()) return -1;
  const std::wstring_view typed(find.psz);
  const size_t count = names_.size();
  const size_t first =
      start >= 0 && static_cast<size_t>(start) < count ? static_cast<size_t>(start) : 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t row = (first + i) % count;
    const std::wstring shown = ToShownWide(names_[row]);
    const bool whole = !(find.flags & LVFI_PARTIAL);
    if (shown.size() < typed.size() || (whole && shown.size() != typed.size())) continue;
    if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, shown.data(),
                       static_cast<int>(typed.size()), typed.data(),
                       static_cast<int>(typed.size())) == CSTR_EQUAL) {
      return static_cast<int>(row);
    }
  }
  return -1;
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
