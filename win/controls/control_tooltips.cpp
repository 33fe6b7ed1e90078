#include "win/controls/control_tooltips.h"

#include <commctrl.h>

#include <string>

#include "win/platform/text.h"

namespace tintara {

HWND CreateControlTooltips(HWND dialog, std::span<const ControlTooltip> tips,
                           UINT initial_delay_ms) {
  const HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
  if (!tooltip) return nullptr;
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, initial_delay_ms);
  for (const ControlTooltip& tip : tips) {
    std::wstring text = ToWide(tip.text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, tip.control_id));
    tool.lpszText = text.data();
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return tooltip;
}

}  // namespace tintara
