#include "core/controls/color_button_state.h"

#include <algorithm>
#include <cstdlib>

#include "core/color/color_operations.h"

namespace tintara {
namespace {

// Below this distance between a channel and its inverse in every channel, the inverse is too
// close to the fill to be seen.
constexpr int kMinMarkContrast = 96;
constexpr int kLightFill = 128;
constexpr ColorValue kBlack = MakeColorValue(0, 0, 0);
constexpr ColorValue kWhite = MakeColorValue(255, 255, 255);

int InverseDistance(std::uint8_t channel) { return std::abs(2 * channel - 255); }

// Perceived brightness 0..255 (the usual video weights).
int Brightness(ColorValue color) {
  return (RedOf(color) * 299 + GreenOf(color) * 587 + BlueOf(color) * 114) / 1000;
}

ButtonEdge PressedEdge(bool threeDimensional, bool sunkenWhenPressed) {
  if (!threeDimensional) return ButtonEdge::kShadowFrame;
  return sunkenWhenPressed ? ButtonEdge::kSunken : ButtonEdge::kNone;
}

ButtonEdge RestingEdge(bool threeDimensional, bool hot) {
  if (!threeDimensional) return ButtonEdge::kRaisedDouble;
  return hot ? ButtonEdge::kRaisedLit : ButtonEdge::kRaised;
}

}  // namespace

ColorButtonLook ColorButtonState::Look(bool pressed, bool enabled) const {
  const bool lit = hover_.Hot() || pressed;
  ColorButtonLook look;
  look.fill = colors_.Fill(lit);
  look.caption = colors_.Caption(lit);
  look.edge = pressed ? PressedEdge(threeDimensional_, sunkenWhenPressed_)
                      : RestingEdge(threeDimensional_, hover_.Hot());
  look.captionOffset = pressed ? kPressedCaptionOffset : 0;
  look.greyed = !enabled;
  look.activeMark = activeMark_;
  look.markColor = activeMark_ ? MarkColorOn(look.fill) : 0;
  return look;
}

ColorValue ColorButtonState::MarkColorOn(ColorValue fill) {
  const int distance = std::max({InverseDistance(RedOf(fill)), InverseDistance(GreenOf(fill)),
                                 InverseDistance(BlueOf(fill))});
  if (distance >= kMinMarkContrast) return InvertColor(fill);
  return Brightness(fill) >= kLightFill ? kBlack : kWhite;
}

}  // namespace tintara
