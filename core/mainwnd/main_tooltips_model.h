#pragma once
// The texts of the main window's tooltips. Set-up gives every control a fixed text; while the
// window runs its message pre-filter (unless CloseToolTip is on) replaces the texts of the
// controls that show a colour or a format by what they show now.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/mainwnd/tintara_dlg_model.h"

namespace tintara {

// The focus and selection of the value list, which only the window knows.
struct ValueListFocus {
  bool focused = false;
  std::optional<std::size_t> selectedLine;
};

// The text a control gets at set-up; nullopt for a control without a tooltip.
std::optional<std::string_view> SetUpTooltip(int controlId);

// The text the pre-filter gives the control now; nullopt where the set-up text stays.
std::optional<std::string> CurrentTooltip(const MainWindowModel& model, int controlId,
                                          const ValueListFocus& valueList);

}  // namespace tintara
