#pragma once
// One update of a pick, as the main window's picks and the compact colour window's both run
// it: the block of the screen it copies around the pointer, and the colour it takes from that
// copy.

#include <optional>

#include "core/app/settings.h"
#include "core/color/color_value.h"
#include "core/picking/screen_area.h"

namespace tintara {

// The one block an update copies: as far around the pointer as the surroundings' pattern and
// the sampled square reach, cut to `screen` (the monitor that holds the pointer).
ScreenRect PickBlockRect(ScreenPoint pointer, const ScreenRect& screen, const Settings& settings);

// The colour the update takes from the copy: the pointer's pixel at SampleSize 1, else the
// sampled square's colour by SampleMode; none when the copy does not hold the pointer's pixel
// (off the screen, or the screen could not be read).
std::optional<ColorValue> PickedColor(const PixelBlock& block, ScreenPoint pointer,
                                      const ScreenRect& screen, const Settings& settings);

}  // namespace tintara
