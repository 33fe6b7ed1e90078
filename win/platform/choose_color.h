#pragma once
// The system colour chooser.

#include <windows.h>

#include <array>
#include <optional>

#include "core/color/color_value.h"

namespace tintara {

// The chooser's sixteen custom colours, which the caller keeps between calls.
using CustomColors = std::array<COLORREF, 16>;

// Opens the chooser fully, starting at `initial`; the chosen colour on OK, nothing on Cancel
// or when the chooser is not available.
std::optional<ColorValue> RunColorChooser(HWND owner, ColorValue initial, CustomColors& custom);

}  // namespace tintara
