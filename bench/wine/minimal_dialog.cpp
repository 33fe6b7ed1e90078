// The comparator of the start-up timing: the least a dialog program does before it shows a
// window. It builds its template in memory and runs it modally, as Tintara runs its main window.
#include <windows.h>

#include <cstring>
#include <vector>

namespace {

std::vector<WORD> MakeTemplate() {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  auto* dlg = reinterpret_cast<DLGTEMPLATE*>(words.data());
  dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_CENTER;
  dlg->cx = 191;
  dlg->cy = 106;
  words.push_back(0);  // no menu
  words.push_back(0);  // standard class
  for (const wchar_t* c = L"Minimal dialog"; *c; ++c) words.push_back(*c);
  words.push_back(0);
  return words;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) {
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  std::vector<WORD> words = MakeTemplate();
  return static_cast<int>(DialogBoxIndirectParamW(
      instance, reinterpret_cast<DLGTEMPLATE*>(words.data()), nullptr, DialogProc, 0));
}
