#pragma once
// The system's colour chooser and open-file dialog. comdlg32 is loaded when one is first asked
// for: linked, it would add its loading (and that of the shell libraries it pulls in) to every
// start of the program. Once loaded it stays.

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/color/color_value.h"

namespace tintara {

// The chooser's sixteen custom colours, which the caller keeps between calls.
using CustomColors = std::array<COLORREF, 16>;

// The colour chosen, starting at `initial` with the chooser fully open; nullopt on Cancel or
// when the chooser is not available. `custom` keeps the user's changes to the custom colours.
std::optional<ColorValue> RunColorChooser(HWND owner, ColorValue initial, CustomColors& custom);

// A file chosen by the user, the path as the system names it; nullopt on Cancel. `filter` is
// GBK in the form "名称|*.ext|名称|*.ext|", `default_extension` without its dot. kOpen wants
// an existing file; kSave asks before a file is replaced. `proposed` is the name offered.
// `filter_index`, when given, is the 1-based entry of the filter shown first and receives the
// one the user left chosen.
enum class FileDialogKind { kOpen, kSave };
std::optional<std::wstring> ChooseFile(HWND owner, FileDialogKind kind, std::string_view title,
                                       std::string_view filter, std::wstring_view default_extension,
                                       std::wstring_view proposed = {},
                                       DWORD* filter_index = nullptr);

inline std::optional<std::wstring> ChooseExistingFile(HWND owner, std::string_view title,
                                                      std::string_view filter,
                                                      std::wstring_view default_extension) {
  return ChooseFile(owner, FileDialogKind::kOpen, title, filter, default_extension);
}

}  // namespace tintara
