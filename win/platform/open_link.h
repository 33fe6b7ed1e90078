#pragma once
// Opens a web or mail address with the shell's "open" verb, as a click on a link does.

#include <windows.h>

#include <string>

namespace tintara {

// False, after the error box naming the address (owned by `owner`), when no handler took it:
// none registered for the scheme, or the one registered could not be started.
bool OpenLink(HWND owner, const std::wstring& target);

}  // namespace tintara
