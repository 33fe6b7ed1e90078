// The comparator of the start-up timing: the least a dialog program does before it shows its
// window. It runs Tintara's own main-window template (dialog 191, read from Tintara.exe) modally
// with a dialog procedure that does nothing, under the same application manifest, so the
// platform's part of a start (loading the process, the controls of common controls 6, the
// "宋体" font, the forty child windows) is the same on both sides and the ratio shows what
// Tintara's own start-up adds: the splash window, the settings and the collection, the backup
// and the set-up of the main window.
#include <windows.h>

#include <string>

namespace {

constexpr int kMainDialogTemplate = 191;

std::wstring TintaraPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir = path;
  return dir.substr(0, dir.find_last_of(L'\\')) + L"\\..\\Tintara.exe";
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) {
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    SetWindowTextW(dialog, L"Minimal dialog");
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const HMODULE tintara = LoadLibraryExW(TintaraPath().c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!tintara) return 1;
  return static_cast<int>(
      DialogBoxParamW(tintara, MAKEINTRESOURCEW(kMainDialogTemplate), nullptr, DialogProc, 0));
}
