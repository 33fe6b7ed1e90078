#pragma once
// The nine component modes shared by the colour bar and the colour field: one component of RGB,
// HSV or Lab runs along the bar, and the field shows the plane of the two others. Components
// are held in their natural units (bytes, hue degrees, S and V as fractions, L, a and b as
// whole numbers); the bar and the field's fixed value use whole "bar units" instead: S and V in
// percent, a and b shifted by +128 into 0..255.

#include <array>

#include "core/color/color_value.h"
#include "core/color/current_color.h"

namespace tintara {

inline constexpr int kColorModeCount = 9;

enum ColorMode : int {
  kModeRed,
  kModeGreen,
  kModeBlue,
  kModeHue,
  kModeSaturation,
  kModeValue,
  kModeLightness,
  kModeLabA,
  kModeLabB,
};

enum class ColorSpace { kRgb, kHsv, kLab };

// The three components of a colour in one space, in natural units, in the space's order
// (R, G, B; H, S, V; L, a, b).
using SpaceComponents = std::array<double, 3>;

// How one component is scaled between natural units, bar units and pixels.
struct ComponentScale {
  int barMaximum;   // bar units run 0..barMaximum
  double span;      // natural range from the lowest value: 255, 359, 1 (a fraction), 100
  int offset;       // natural value at bar unit 0: -128 for a and b, else 0
  bool fractional;  // S and V: no truncation to whole numbers along a field axis
};

// Which components a mode puts on the bar and on the field's axes (indices into the space's
// SpaceComponents).
struct ColorModeAxes {
  ColorSpace space;
  int bar;
  int x;
  int y;
};

ColorModeAxes AxesOf(int mode);
// The scale of component `index` of `space`.
const ComponentScale& ScaleOf(ColorSpace space, int index);

// Bar units of a natural value (rounded as shown to the user) and back.
int ToBarUnits(const ComponentScale& scale, double natural);
double FromBarUnits(const ComponentScale& scale, int barValue);

// The colour's components in `space`, as the current colour holds them (HSV keeps the hue and
// saturation the user chose even where the RGB bytes cannot tell them).
SpaceComponents ComponentsIn(const CurrentColor& color, ColorSpace space);
// Sets `space` of the current colour and derives the three other models from it.
void SetComponents(CurrentColor& color, ColorSpace space, const SpaceComponents& components);
// The RGB colour of the components, through the conversions of the colour engine.
ColorValue ComposeColor(ColorSpace space, const SpaceComponents& components);

}  // namespace tintara
