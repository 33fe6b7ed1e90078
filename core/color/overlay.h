#pragma once
// An upper colour with a transparency (percent) laid over a lower colour, and the inverse: the
// transparency that makes a given upper and lower colour give the current colour.

#include <optional>
#include <string>

#include "core/color/color_value.h"

namespace tintara {

inline constexpr int kFullTransparency = 100;

// Blend(lower, upper, 100 - transparency), for every int transparency: above 100 gives the
// lower colour, below 0 the upper one.
ColorValue OverlayResult(ColorValue lower, ColorValue upper, int transparency);

// The transparency 0..100, or nullopt when no transparency gives `current`. Where upper and
// lower agree in every channel, 50 when they also equal `current`. Otherwise every channel in
// which they differ must ask for the same share of the upper colour (only the first is checked
// when just one differs), and that share must lie in 0..100.
std::optional<int> InverseOverlayTransparency(ColorValue upper, ColorValue lower,
                                              ColorValue current);

// The message shown when the inverse fails, naming the three colours as "RGB(r,g,b)".
std::string InverseOverlayFailureText(ColorValue upper, ColorValue lower, ColorValue current);

}  // namespace tintara
