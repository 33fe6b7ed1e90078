#include "win/platform/common_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "win/platform/text.h"

namespace tintara {
namespace {

template <typename Function>
Function LoadCommonDialog(const char* name) {
  const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  if (!library) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The dialog wants its filter pairs separated by NUL characters, the list ending in two.
std::wstring FilterPairs(std::string_view filter) {
  std::wstring pairs = ToWide(filter);
  for (wchar_t& c : pairs) {
    if (c == L'|') c = L'\0';
  }
  pairs.push_back(L'\0');
  return pairs;
}

// Room for a long path; the dialog says when a choice does not fit.
constexpr DWORD kPathCapacity = 32768;

}  // namespace

std::optional<ColorValue> RunColorChooser(HWND owner, ColorValue initial, CustomColors& custom) {
  using ChooseColorFunction = BOOL(WINAPI*)(LPCHOOSECOLORW);
  const auto choose_color = LoadCommonDialog<ChooseColorFunction>("ChooseColorW");
  if (!choose_color) return std::nullopt;
  CHOOSECOLORW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.rgbResult = initial;  // COLORREF is 0x00BBGGRR as a colour value is
  choice.lpCustColors = custom.data();
  choice.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!choose_color(&choice)) return std::nullopt;
  return choice.rgbResult & kMaxColorValue;
}

std::optional<std::wstring> ChooseFile(HWND owner, FileDialogKind kind, std::string_view title,
                                       std::string_view filter, std::wstring_view default_extension,
                                       std::wstring_view proposed, DWORD* filter_index) {
  using FileFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);
  const bool save = kind == FileDialogKind::kSave;
  const auto run = LoadCommonDialog<FileFunction>(save ? "GetSaveFileNameW" : "GetOpenFileNameW");
  if (!run) return std::nullopt;
  const std::wstring wide_title = ToWide(title);
  const std::wstring pairs = FilterPairs(filter);
  const std::wstring extension(default_extension);
  std::vector<wchar_t> path(kPathCapacity, L'\0');
  proposed.copy(path.data(), std::min(proposed.size(), path.size() - 1));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = pairs.c_str();
  dialog.nFilterIndex = filter_index ? *filter_index : 0;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathCapacity;
  dialog.lpstrTitle = wide_title.c_str();
  dialog.lpstrDefExt = extension.c_str();
  // The working directory holds the settings; a file dialog must not move it.
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  if (!run(&dialog)) return std::nullopt;
  if (filter_index) *filter_index = dialog.nFilterIndex;
  return std::wstring(path.data());
}

}  // namespace tintara
