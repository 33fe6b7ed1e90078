#include "core/controls/color_modes.h"

#include <algorithm>
#include <cstdint>

#include "core/color/color_spaces.h"

namespace tintara {
namespace {

constexpr ComponentScale kByte = {255, 255, 0, false};
constexpr ComponentScale kHue = {359, 359, 0, false};
constexpr ComponentScale kFraction = {100, 1, 0, true};
constexpr ComponentScale kLightness = {100, 100, 0, false};
constexpr ComponentScale kLabAxis = {255, 255, -128, false};

constexpr std::array<ColorModeAxes, kColorModeCount> kAxes = {{
    {ColorSpace::kRgb, 0, 2, 1},  // R: x B, y G
    {ColorSpace::kRgb, 1, 2, 0},  // G: x B, y R
    {ColorSpace::kRgb, 2, 0, 1},  // B: x R, y G
    {ColorSpace::kHsv, 0, 1, 2},  // H: x S, y V
    {ColorSpace::kHsv, 1, 0, 2},  // S: x H, y V
    {ColorSpace::kHsv, 2, 0, 1},  // V: x H, y S
    {ColorSpace::kLab, 0, 1, 2},  // L: x a, y b
    {ColorSpace::kLab, 1, 2, 0},  // a: x b, y L
    {ColorSpace::kLab, 2, 1, 0},  // b: x a, y L
}};

std::uint8_t ByteOf(double natural) {
  return static_cast<std::uint8_t>(std::clamp(DisplayRound(natural), 0, 255));
}

}  // namespace

ColorModeAxes AxesOf(int mode) {
  return kAxes[static_cast<std::size_t>(std::clamp(mode, 0, kColorModeCount - 1))];
}

const ComponentScale& ScaleOf(ColorSpace space, int index) {
  switch (space) {
    case ColorSpace::kRgb: return kByte;
    case ColorSpace::kHsv: return index == 0 ? kHue : kFraction;
    case ColorSpace::kLab: break;
  }
  return index == 0 ? kLightness : kLabAxis;
}

int ToBarUnits(const ComponentScale& scale, double natural) {
  const double units = scale.fractional ? natural * scale.barMaximum : natural - scale.offset;
  return std::clamp(DisplayRound(units), 0, scale.barMaximum);
}

double FromBarUnits(const ComponentScale& scale, int barValue) {
  if (scale.fractional) return barValue * 0.01;
  return barValue + scale.offset;
}

SpaceComponents ComponentsIn(const CurrentColor& color, ColorSpace space) {
  switch (space) {
    case ColorSpace::kRgb: {
      const RgbColor& rgb = color.Rgb();
      return {static_cast<double>(rgb.R()), static_cast<double>(rgb.G()),
              static_cast<double>(rgb.B())};
    }
    case ColorSpace::kHsv: {
      const HsvColor& hsv = color.Hsv();
      return {static_cast<double>(hsv.H()), hsv.S(), hsv.V()};
    }
    case ColorSpace::kLab: break;
  }
  const LabColor& lab = color.Lab();
  return {static_cast<double>(lab.L()), static_cast<double>(lab.A()), static_cast<double>(lab.B())};
}

void SetComponents(CurrentColor& color, ColorSpace space, const SpaceComponents& c) {
  switch (space) {
    case ColorSpace::kRgb:
      color.Rgb() = RgbColor(ByteOf(c[0]), ByteOf(c[1]), ByteOf(c[2]));
      color.DeriveFrom(ColorModel::kRgb);
      return;
    case ColorSpace::kHsv:
      color.Hsv() = HsvColor(DisplayRound(c[0]), c[1], c[2]);
      color.DeriveFrom(ColorModel::kHsv);
      return;
    case ColorSpace::kLab:
      color.Lab() = LabColor(DisplayRound(c[0]), DisplayRound(c[1]), DisplayRound(c[2]));
      color.DeriveFrom(ColorModel::kLab);
      return;
  }
}

ColorValue ComposeColor(ColorSpace space, const SpaceComponents& c) {
  switch (space) {
    case ColorSpace::kRgb: return MakeColorValue(ByteOf(c[0]), ByteOf(c[1]), ByteOf(c[2]));
    case ColorSpace::kHsv: return HsvToRgb(HsvColor(DisplayRound(c[0]), c[1], c[2])).Value();
    case ColorSpace::kLab: break;
  }
  return LabToRgb(LabColor(DisplayRound(c[0]), DisplayRound(c[1]), DisplayRound(c[2]))).Value();
}

}  // namespace tintara
