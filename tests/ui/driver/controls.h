#pragma once
// Talking to the program's controls from another process: texts (GBK), messages with a
// timeout (a hung program fails the test instead of hanging it), commands, keys, the mouse,
// list boxes.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintara::ui {

std::wstring ClassName(HWND window);

// SendMessage that gives up after a few seconds; nullopt when the window did not answer.
std::optional<LRESULT> SendWithTimeout(HWND window, UINT message, WPARAM wparam = 0,
                                       LPARAM lparam = 0);

HWND Control(HWND parent, int id);
std::string WindowText(HWND window);
std::wstring WideWindowText(HWND window);
bool SetWindowTextGbk(HWND window, std::string_view text);

// Runs menu or accelerator command `id` as the menu would. Posted: use it for commands that
// may open a modal window.
bool PostCommand(HWND window, int id);
// The same, returning once the command has run; false when the window did not answer.
bool SendCommand(HWND window, int id);
// Asks the window to close the way the system menu's Close does.
bool PostSystemClose(HWND window);

// A key press and release posted to `window` (the focused control, usually; see FocusOf),
// which goes through the program's message loop, pre-filter and accelerators.
bool PostKey(HWND window, WORD virtual_key);
// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusOf(HWND window);
// Keys through the system input queue (the program's window must be in the foreground);
// `modifiers` are held while `virtual_key` is pressed.
bool SendKeys(WORD virtual_key, const std::vector<WORD>& modifiers = {});
// Clicks at a point of the window's client area through the system input queue; two clicks
// in a row make a double click.
enum class MouseButton { kLeft, kRight };
bool ClickAt(HWND window, POINT client_point, MouseButton button = MouseButton::kLeft,
             int clicks = 1);
// Moves the pointer there without a click.
bool MovePointerTo(HWND window, POINT client_point);
// The pointer to a screen point, and the left button down or up where it is, through the
// system input queue: the program sees them as a user's moves and presses.
bool MoveMouseTo(POINT screen_point);
bool PressLeftButton();
bool ReleaseLeftButton();
// A right click where the pointer is.
bool RightClick();

std::vector<std::string> ListBoxLines(HWND list_box);
std::vector<std::string> ComboBoxLines(HWND combo_box);

// Replaces the whole text of the edit by typing `typed` (posted characters, which pass the
// program's message loop and the edit's own filter).
bool TypeOver(HWND edit, std::string_view typed);

}  // namespace tintara::ui
