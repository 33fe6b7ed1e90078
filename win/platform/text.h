#pragma once
// Where the program's GBK text meets the wide-character Windows functions. Every conversion
// names code page 936, never the system's code page, so Chinese shows correctly whatever the
// user's locale.

#include <windows.h>

#include <string>
#include <string_view>

#include "core/app/path_message.h"

namespace tintara {

inline constexpr UINT kGbkCodePage = 936;

std::wstring ToWide(std::string_view gbk);
// The text as it is shown: the code page maps bytes it does not define (0xFF, the user-defined
// double-byte area) to private-use characters that no font draws, which would leave a name
// blank; those show as '?'. For texts that are only shown: what is read back from a window
// keeps the bytes through ToWide.
std::wstring ToShownWide(std::string_view gbk);
// Characters GBK cannot hold become '?'.
std::string ToGbk(std::wstring_view text);
// The message's texts around its path, which is taken as the system names it.
std::wstring ToWide(const PathMessage& message);

// The only way a window gets or gives text.
void SetText(HWND window, std::string_view gbk);
std::string GetText(HWND window);

// An entry of the string table; empty when there is none.
std::wstring LoadWideString(UINT id);
std::string LoadGbkString(UINT id);

// A standard message box (MessageBoxW) with `text` and a title from the string table;
// `style` holds the buttons and the icon. Returns the button pressed.
int ShowMessage(HWND owner, std::string_view text, UINT title_id, UINT style);
// The same with the title given as text.
int ShowMessage(HWND owner, std::string_view text, std::string_view title, UINT style);
// The same with text and title in UTF-16, for a text that holds a path.
int ShowMessage(HWND owner, std::wstring_view text, std::wstring_view title, UINT style);

// The error beep: 500 Hz for 150 ms.
void ErrorBeep();

}  // namespace tintara
