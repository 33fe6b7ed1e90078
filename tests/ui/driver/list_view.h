#pragma once
// Reading a list view of another process. Its messages carry pointers that the system does not
// carry across processes, so the item and its text buffer are placed in the program's memory.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace tintara::ui {

// The first column's text of every row (GBK); empty when the list could not be read.
std::vector<std::string> ListViewTexts(HWND list_view);
// The number of rows; nullopt when the list does not answer.
std::optional<int> ListViewRowCount(HWND list_view);
// The first column's text of one row as the list shows it; nullopt when it could not be read.
std::optional<std::wstring> ListViewRowText(HWND list_view, int row);
// A row's bounds in the list view's client coordinates.
std::optional<RECT> ListViewRowRect(HWND list_view, int row);

}  // namespace tintara::ui
