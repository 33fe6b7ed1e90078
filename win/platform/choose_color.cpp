#include "win/platform/choose_color.h"

#include <commdlg.h>

namespace tintara {
namespace {

using ChooseColorFunction = BOOL(WINAPI*)(LPCHOOSECOLORW);

// comdlg32 is loaded when the chooser is asked for: linked, it would add its loading (and that
// of the shell libraries it pulls in) to every start of the program. Once loaded it stays.
ChooseColorFunction LoadChooseColor() {
  const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  if (!library) return nullptr;
  return reinterpret_cast<ChooseColorFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, "ChooseColorW")));
}

}  // namespace

std::optional<ColorValue> RunColorChooser(HWND owner, ColorValue initial, CustomColors& custom) {
  const ChooseColorFunction choose_color = LoadChooseColor();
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

}  // namespace tintara
