#pragma once
// The collection window's group list: a one-column list view with full-row selection and
// in-place editing of the names, holding the group names in the collection's order.

#include <windows.h>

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

 private:
  HWND list_ = nullptr;
  std::vector<std::string> names_;  // GBK, by row
};

}  // namespace tintara
