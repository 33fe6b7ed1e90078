#include "win/mainwnd/main_tooltips.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <vector>

#include "core/mainwnd/tintara_dlg_ids.h"
#include "core/mainwnd/main_tooltips_model.h"
#include "win/platform/text.h"
#include "win/mainwnd/value_list.h"

namespace tintara {
namespace {

constexpr COLORREF kTooltipBackground = 0xFFFFFF;
constexpr COLORREF kTooltipText = 0x352D2D;
// Long texts (the value list's with its line) wrap instead of running off the screen.
constexpr int kMaxTipWidth = 300;

// Every control of the main window that may have a tooltip.
std::vector<int> TooltipControls() {
  using namespace main_window_ids;
  std::vector<int> ids(kGetColorButtons.begin(), kGetColorButtons.end());
  ids.insert(ids.end(), kFavouriteButtons.begin(), kFavouriteButtons.end());
  for (const Component& c : kComponents) ids.push_back(c.controlId);
  ids.insert(ids.end(), {kComponentSlider, kValueList, kInputBox, kTestArea, kUpperColor,
                         kLowerColor, kOverlayResult});
  return ids;
}

TTTOOLINFOW ToolOf(HWND dialog, HWND control, std::wstring* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text ? text->data() : nullptr;
  return tool;
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

}  // namespace

void CMainTooltips::Create(HWND dialog) {
  dialog_ = dialog;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (!tooltip_) return;
  // Visual styles would paint the tip in the theme's colours and ignore the two below.
  SetWindowTheme(tooltip_, L"", L"");
  SendMessageW(tooltip_, TTM_SETTIPBKCOLOR, kTooltipBackground, 0);
  SendMessageW(tooltip_, TTM_SETTIPTEXTCOLOR, kTooltipText, 0);
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  for (const int id : TooltipControls()) {
    const HWND control = GetDlgItem(dialog, id);
    const std::optional<std::string_view> text = SetUpTooltip(id);
    if (control && text) AddTool(control, *text);
  }
}

void CMainTooltips::BeforeMessage(const MSG& message, const MainWindowModel& model) {
  if (!tooltip_ || !message.hwnd || !texts_.contains(message.hwnd)) return;
  const int id = GetDlgCtrlID(message.hwnd);
  const ValueListFocus list =
      id == main_window_ids::kValueList ? FocusOfList(message.hwnd) : ValueListFocus{};
  if (std::optional<std::string> text = CurrentTooltip(model, id, list)) {
    SetToolText(message.hwnd, *text);
  }
  if (IsMouseMessage(message.message)) {
    MSG relayed = message;
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
}

void CMainTooltips::AddTool(HWND control, std::string_view text) {
  std::wstring wide = ToWide(text);
  TTTOOLINFOW tool = ToolOf(dialog_, control, &wide);
  if (SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
    texts_[control] = std::string(text);
  }
}

void CMainTooltips::SetToolText(HWND control, const std::string& text) {
  std::string& shown = texts_[control];
  if (shown == text) return;
  shown = text;
  std::wstring wide = ToWide(text);
  TTTOOLINFOW tool = ToolOf(dialog_, control, &wide);
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace tintara
