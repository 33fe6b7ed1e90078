#pragma once
// Finding the program's windows from outside: top-level windows by exact title, message boxes
// by caption or text. Titles and texts are GBK.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tintara::ui {

// Every top-level window of the process (visible or not); 0 means of every process.
std::vector<HWND> TopLevelWindows(DWORD process_id = 0);
HWND FindTopLevelWindow(std::string_view title, DWORD process_id = 0);

// A message box: a visible dialog with the text control (id 0xFFFF) and at least one of the
// standard buttons. The program's own dialogs have no control with that id and a text.
bool IsMessageBox(HWND window);
std::vector<HWND> MessageBoxes(DWORD process_id);
// The process's message box with exactly this caption; nullptr when none is open.
HWND FindMessageBox(DWORD process_id, std::string_view caption);
HWND FindMessageBox(DWORD process_id, std::wstring_view caption);
// The message box text, line breaks as "\n"; in UTF-16 for a text that holds a path.
std::string MessageBoxText(HWND box);
std::wstring MessageBoxWideText(HWND box);

// Presses a dialog button (IDOK, IDYES, IDNO, ...) as a click would: the dialog receives
// WM_COMMAND with BN_CLICKED from that button. Posted, so a dialog that ends the program
// cannot block the caller. False when the dialog has no such button.
bool PressButton(HWND dialog, int button_id);

}  // namespace tintara::ui
