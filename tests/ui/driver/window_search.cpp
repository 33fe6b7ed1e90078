#include "driver/window_search.h"

#include "driver/controls.h"
#include "driver/gbk_text.h"

namespace tintara::ui {
namespace {

constexpr int kMessageBoxTextId = 0xFFFF;
constexpr wchar_t kDialogClass[] = L"#32770";

struct Enumeration {
  DWORD process_id;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  auto* enumeration = reinterpret_cast<Enumeration*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (enumeration->process_id == 0 || owner == enumeration->process_id) {
    enumeration->windows.push_back(window);
  }
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD process_id) {
  Enumeration enumeration{process_id, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&enumeration));
  return enumeration.windows;
}

HWND FindTopLevelWindow(std::string_view title, DWORD process_id) {
  for (HWND window : TopLevelWindows(process_id)) {
    if (WindowText(window) == title) return window;
  }
  return nullptr;
}

bool IsMessageBox(HWND window) {
  if (!IsWindowVisible(window) || ClassName(window) != kDialogClass) return false;
  HWND text = GetDlgItem(window, kMessageBoxTextId);
  if (text == nullptr || WindowText(text).empty()) return false;
  for (const int button : {IDOK, IDCANCEL, IDYES, IDNO}) {
    if (GetDlgItem(window, button) != nullptr) return true;
  }
  return false;
}

std::vector<HWND> MessageBoxes(DWORD process_id) {
  std::vector<HWND> boxes;
  for (HWND window : TopLevelWindows(process_id)) {
    if (IsMessageBox(window)) boxes.push_back(window);
  }
  return boxes;
}

HWND FindMessageBox(DWORD process_id, std::string_view caption) {
  return FindMessageBox(process_id, ToWide(caption));
}

HWND FindMessageBox(DWORD process_id, std::wstring_view caption) {
  for (HWND box : MessageBoxes(process_id)) {
    if (WideWindowText(box) == caption) return box;
  }
  return nullptr;
}

std::string MessageBoxText(HWND box) { return ToGbk(MessageBoxWideText(box)); }

std::wstring MessageBoxWideText(HWND box) {
  return UnifyLineBreaks(WideWindowText(GetDlgItem(box, kMessageBoxTextId)));
}

bool PressButton(HWND dialog, int button_id) {
  HWND button = GetDlgItem(dialog, button_id);
  if (button == nullptr) return false;
  return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button_id, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button)) != 0;
}

}  // namespace tintara::ui
