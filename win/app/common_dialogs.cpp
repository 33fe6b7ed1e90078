#include "win/app/common_dialogs.h"

namespace tintara {
namespace {

template <typename Function>
Function LoadCommonDialog(const char* name) {
  const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  if (!library) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

ChooseColorFunction LoadChooseColor() { return LoadCommonDialog<ChooseColorFunction>("ChooseColorW"); }

FileDialogFunction LoadGetOpenFileName() {
  return LoadCommonDialog<FileDialogFunction>("GetOpenFileNameW");
}

FileDialogFunction LoadGetSaveFileName() {
  return LoadCommonDialog<FileDialogFunction>("GetSaveFileNameW");
}

}  // namespace tintara
