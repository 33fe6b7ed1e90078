#include "core/mainwnd/component_table.h"

#include <algorithm>
#include <cstdint>

#include "core/color/color_spaces.h"
#include "core/controls/edit_text.h"

namespace tintara {

std::optional<int> ComponentOfControl(int controlId) {
  auto found = std::find_if(kComponents.begin(), kComponents.end(),
                            [controlId](const Component& c) { return c.controlId == controlId; });
  if (found == kComponents.end()) return std::nullopt;
  return found->index;
}

std::span<const Component> ComponentsOfModel(ColorModel model) {
  auto first = std::find_if(kComponents.begin(), kComponents.end(),
                            [model](const Component& c) { return c.model == model; });
  auto last = std::find_if(first, kComponents.end(),
                           [model](const Component& c) { return c.model != model; });
  return {first, last};
}

namespace {

constexpr double kFractionToPercent = 100.0;
constexpr std::uint8_t kByteMask = 0xFF;

int Percent(double fraction) { return DisplayRound(fraction * kFractionToPercent); }

const Component& ComponentAt(int index) { return kComponents[static_cast<std::size_t>(index)]; }

bool IsColorComponent(int index) { return index >= kComponentR && index < kComponentRate; }

}  // namespace

int ShownComponentValue(const CurrentColor& color, int index) {
  switch (index) {
    case kComponentR: return color.Rgb().R();
    case kComponentG: return color.Rgb().G();
    case kComponentB: return color.Rgb().B();
    case kComponentH: return color.Hsv().H();
    case kComponentS: return Percent(color.Hsv().S());
    case kComponentV: return Percent(color.Hsv().V());
    case kComponentL: return color.Lab().L();
    case kComponentLabA: return color.Lab().A();
    case kComponentLabB: return color.Lab().B();
    case kComponentC: return Percent(color.Cmyk().C());
    case kComponentM: return Percent(color.Cmyk().M());
    case kComponentY: return Percent(color.Cmyk().Y());
    case kComponentK: return Percent(color.Cmyk().K());
    default: return 0;
  }
}

std::string ComponentText(const CurrentColor& color, int index) {
  const std::string digits = FormatInteger(ShownComponentValue(color, index));
  if (!IsColorComponent(index)) return digits;
  return ComponentAt(index).kind == EditKind::kPercentage ? digits + "%" : digits;
}

void StoreComponentInteger(CurrentColor& color, int index, int value) {
  const auto byte = static_cast<std::uint8_t>(value & kByteMask);
  switch (index) {
    case kComponentR: color.Rgb().SetR(byte); break;
    case kComponentG: color.Rgb().SetG(byte); break;
    case kComponentB: color.Rgb().SetB(byte); break;
    case kComponentH: color.Hsv().SetH(value); break;
    case kComponentL: color.Lab().SetL(value); break;
    case kComponentLabA: color.Lab().SetA(value); break;
    case kComponentLabB: color.Lab().SetB(value); break;
    default: return;
  }
  color.DeriveFrom(*ComponentAt(index).model);
}

void StoreComponentFraction(CurrentColor& color, int index, double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  switch (index) {
    case kComponentS: color.Hsv().SetS(fraction); break;
    case kComponentV: color.Hsv().SetV(fraction); break;
    case kComponentC: color.Cmyk().SetC(fraction); break;
    case kComponentM: color.Cmyk().SetM(fraction); break;
    case kComponentY: color.Cmyk().SetY(fraction); break;
    case kComponentK: color.Cmyk().SetK(fraction); break;
    default: return;
  }
  color.DeriveFrom(*ComponentAt(index).model);
}

}  // namespace tintara
