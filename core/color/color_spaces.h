#pragma once
// The conversions between the four colour spaces. Every conversion between two of HSV, Lab and
// CMYK goes through whole RGB bytes (for example HsvToRgb then RgbToLab), so what the user sees
// in one model is always the colour the other models show.

#include "core/color/cmyk_color.h"
#include "core/color/hsv_color.h"
#include "core/color/lab_color.h"
#include "core/color/rgb_color.h"

namespace tintara {

// The rounding of every integer shown to the user: halves away from zero, and anything within
// 0.001 of zero is 0. Values beyond the int range saturate; NaN gives 0.
int DisplayRound(double x);

// True when a and b differ by at most 0.001.
bool NearlyEqual(double a, double b);

HsvColor RgbToHsv(const RgbColor& rgb);
// Hue above 359 only arrives while the user is still typing in the hue edit; each channel is
// clamped to 0..255 so such a moment shows a valid colour.
RgbColor HsvToRgb(const HsvColor& hsv);

// A byte of an sRGB channel in linear light, 0 to 1: the sRGB curve RgbToLab decodes with.
double SrgbToLinear(std::uint8_t channel);

// sRGB companding, reference white D50.
LabColor RgbToLab(const RgbColor& rgb);
// No companding, reference white D65 scaled to 0..255, each channel clamped to 0..255. Not the
// inverse of RgbToLab except at black and white.
RgbColor LabToRgb(const LabColor& lab);

// The steps of LabToRgb, for callers that convert many colours sharing L, a or b (the
// palette's colour field): each step depends on fewer components, so its result can be kept
// for a whole row or column. LabToRgb(lab) is
//   y = LabLightnessToY(L), fy = LabCompandY(y),
//   ScaledXyzToRgb(LabScaledX(fy, a), LabScaledY(y), LabScaledZ(fy, b)).
double LabLightnessToY(int l);
double LabCompandY(double y);
double LabScaledX(double fy, int a);
double LabScaledY(double y);
double LabScaledZ(double fy, int b);
RgbColor ScaledXyzToRgb(double xs, double ys, double zs);

// Half under-colour removal: black leaves C = M = Y = 0.5.
CmykColor RgbToCmyk(const RgbColor& rgb);
RgbColor CmykToRgb(const CmykColor& cmyk);

}  // namespace tintara
