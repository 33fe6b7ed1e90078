#include "core/controls/color_button_state.h"

namespace tintara {
namespace {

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
  look.fill = lit ? hotBackground_ : background_;
  look.caption = lit ? hotText_ : text_;
  look.edge = pressed ? PressedEdge(threeDimensional_, sunkenWhenPressed_)
                      : RestingEdge(threeDimensional_, hover_.Hot());
  look.captionOffset = pressed ? kPressedCaptionOffset : 0;
  look.greyed = !enabled;
  return look;
}

}  // namespace tintara
