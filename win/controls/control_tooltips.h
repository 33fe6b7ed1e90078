#pragma once
// Tooltips over a dialog's controls, each with a fixed text.

#include <windows.h>

#include <span>
#include <string_view>

namespace tintara {

struct ControlTooltip {
  int control_id;
  std::string_view text;  // GBK
};

// A tooltip window owned by `dialog` (it goes with the dialog) that shows each text over its
// control after `initial_delay_ms`; nullptr when the window cannot be made.
HWND CreateControlTooltips(HWND dialog, std::span<const ControlTooltip> tips,
                           UINT initial_delay_ms);

}  // namespace tintara
