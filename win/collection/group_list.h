#pragma once
// The collection window's group list: a one-column list view with full-row selection and
// in-place editing of the names, holding the group names in the collection's order. The list
// view holds no texts of its own (owner data): it asks for a row's text when it draws it, so
// a collection of any size fills and empties the list at once.

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintara {

class CGroupList {
 public:
  void Attach(HWND dialog, int id);
  HWND Handle() const { return list_; }

  // Fills the list with `names` and selects the row of `selected` (none when it is missing).
  void Fill(std::vector<std::string> names, std::string_view selected);
  // The name of a row; nullopt for a row that does not exist.
  std::optional<std::string> NameAt(int row) const;
  std::optional<std::string> SelectedName() const;
  // The row under a screen point, or -1.
  int RowAt(POINT screen) const;
  void Select(int row) const;
  // The list view's request for a row's text (LVN_GETDISPINFOW).
  void OnGetDispInfo(LVITEMW& item) const;
  // The list view's type-ahead search (LVN_ODFINDITEMW): the first row from `start` on, round
  // to the start again, whose shown name begins with the typed text; -1 when none does.
  int FindRow(const LVFINDINFOW& find, int start) const;

 private:
  HWND list_ = nullptr;
  std::vector<std::string> names_;  // GBK, by row
};

}  // namespace tintara
