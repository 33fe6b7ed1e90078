#pragma once
// The platform's common dialogs (colour chooser, file open and save). comdlg32 is loaded when
// one is first asked for: linked, it would add its loading (and that of the shell libraries it
// pulls in) to every start of the program. Once loaded it stays.

#include <windows.h>
#include <commdlg.h>

namespace tintara {

using ChooseColorFunction = BOOL(WINAPI*)(LPCHOOSECOLORW);
using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

// nullptr when comdlg32 or the function cannot be loaded.
ChooseColorFunction LoadChooseColor();
FileDialogFunction LoadGetOpenFileName();
FileDialogFunction LoadGetSaveFileName();

}  // namespace tintara
