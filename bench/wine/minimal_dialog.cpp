// The comparators of the start-up timing: the least a dialog program does before it shows its
// window, under the same application manifest as Tintara, so that both pay the same for the
// platform's set-up (loading the process, common controls 6, the "宋体" font).
//
//   minimal_dialog.exe        runs Tintara's own main-window template (dialog 191, read from
//                             Tintara.exe) modally with a dialog procedure that does nothing:
//                             the forty child windows are on both sides, and the ratio shows
//                             what Tintara's own start-up adds (the splash window, the settings
//                             and the collection, the backup and the set-up of the main window).
//   minimal_dialog.exe empty  runs the same template's window without its controls (same
//                             size, style and font): the ratio shows all Tintara does, the
//                             creation of its controls included.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

std::wstring TintaraPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir = path;
  return dir.substr(0, dir.find_last_of(L'\\')) + L"\\..\\Tintara.exe";
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM title) {
  if (message == WM_CLOSE) {
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(title));
    return TRUE;
  }
  return FALSE;
}

// Skips a menu or class field of a dialog template: none, an ordinal or a string.
const WORD* SkipNameOrOrdinal(const WORD* field) {
  if (*field == 0x0000) return field + 1;
  if (*field == 0xFFFF) return field + 2;
  while (*field++ != 0) {
  }
  return field;
}

const WORD* SkipString(const WORD* text) {
  while (*text++ != 0) {
  }
  return text;
}

// The header of an extended dialog template (everything up to its first control) with no
// controls; empty when the template is not an extended one.
std::vector<BYTE> HeaderWithoutControls(const BYTE* dialog_template) {
  // dlgVer, signature, helpID, exStyle, style, then the number of controls and the rectangle.
  constexpr size_t kFixedPart = 2 + 2 + 4 + 4 + 4;
  constexpr size_t kAfterCount = kFixedPart + 2 + 4 * 2;
  const auto* words = reinterpret_cast<const WORD*>(dialog_template);
  if (words[0] != 1 || words[1] != 0xFFFF) return {};
  const WORD* field = reinterpret_cast<const WORD*>(dialog_template + kAfterCount);
  field = SkipNameOrOrdinal(field);  // menu
  field = SkipNameOrOrdinal(field);  // window class
  field = SkipString(field);         // title
  const DWORD style = *reinterpret_cast<const DWORD*>(dialog_template + 2 + 2 + 4 + 4);
  if (style & DS_SETFONT) field = SkipString(field + 3);  // point size, weight, italic and charset
  const auto* end = reinterpret_cast<const BYTE*>(field);
  std::vector<BYTE> header(dialog_template, end);
  const WORD no_controls = 0;
  std::memcpy(header.data() + kFixedPart, &no_controls, sizeof no_controls);
  return header;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command_line, int) {
  const HMODULE tintara = LoadLibraryExW(TintaraPath().c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!tintara) return 1;
  if (std::wstring(command_line) != L"empty") {
    return static_cast<int>(DialogBoxParamW(tintara, MAKEINTRESOURCEW(IDD_TINTARA_DIALOG), nullptr,
                                            DialogProc,
                                            reinterpret_cast<LPARAM>(L"Minimal dialog")));
  }
  const HRSRC found = FindResourceW(tintara, MAKEINTRESOURCEW(IDD_TINTARA_DIALOG),
                                    reinterpret_cast<LPCWSTR>(RT_DIALOG));
  const HGLOBAL loaded = found ? LoadResource(tintara, found) : nullptr;
  const auto* dialog_template = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!dialog_template) return 1;
  const std::vector<BYTE> header = HeaderWithoutControls(dialog_template);
  if (header.empty()) return 1;
  return static_cast<int>(DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(header.data()), nullptr,
      DialogProc, reinterpret_cast<LPARAM>(L"Empty dialog")));
}
