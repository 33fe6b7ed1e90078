#pragma once
// The clipboard as the main window uses it: colour text in and out. The program's text is GBK;
// it goes out both as those bytes (CF_TEXT, exactly as rendered) and as UTF-16 converted with
// code page 936, so a program on any locale reads the Chinese in a format correctly. Reading
// prefers the UTF-16 form, which the system keeps exact whatever the writer's code page was.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tintara {

// Opens the clipboard for `owner`, empties it and stores the text; nothing happens when the
// clipboard cannot be opened (another program holds it).
void PutTextOnClipboard(HWND owner, std::string_view gbk);

// The clipboard's text as GBK; nullopt when it is busy or holds no text.
std::optional<std::string> ReadClipboardText(HWND owner);

}  // namespace tintara
