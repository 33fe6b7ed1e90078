#pragma once
// CColorButton without its window: the colours it holds, its hover state and what its painter
// draws for a given pressed and enabled state. The holder (the main window's get-colour,
// favourite, test-area and overlay buttons) sets the colours.

#include "core/color/color_value.h"
#include "core/controls/button_colors.h"
#include "core/controls/hover_tracker.h"

namespace tintara {

enum class ButtonEdge {
  kNone,
  kShadowFrame,   // pressed, flat: a frame in the system shadow colour
  kSunken,        // pressed: 1 pixel, shadow on the left and top, highlight right and bottom
  kRaised,        // white left and top, black right and bottom, single line
  kRaisedLit,     // the same with the lower-right line in the lit shade (hot)
  kRaisedDouble,  // the same as two lines, the inner ones one pixel inside
};

struct ColorButtonLook {
  ColorValue fill = 0;
  ColorValue caption = 0;
  ButtonEdge edge = ButtonEdge::kNone;
  int captionOffset = 0;  // in x and y, so the caption seems to sink with the button
  bool greyed = false;    // caption drawn greyed (disabled); the fill stays
  // The active get-colour button's corner mark, in a colour that stands out from the fill.
  bool activeMark = false;
  ColorValue markColor = 0;

  friend bool operator==(const ColorButtonLook&, const ColorButtonLook&) = default;
};

class ColorButtonState {
 public:
  static constexpr int kPressedCaptionOffset = 1;

  ButtonColors& Colors() { return colors_; }
  const ButtonColors& Colors() const { return colors_; }
  // Off gives a double edge and a shadow frame when pressed.
  void SetThreeDimensional(bool on) { threeDimensional_ = on; }
  void SetSunkenWhenPressed(bool on) { sunkenWhenPressed_ = on; }
  // Marks the get-colour button the picks land in.
  void SetActiveMark(bool on) { activeMark_ = on; }
  bool ActiveMark() const { return activeMark_; }

  HoverTracker& Hover() { return hover_; }
  const HoverTracker& Hover() const { return hover_; }

  ColorButtonLook Look(bool pressed, bool enabled) const;

  // The fill's inverse, unless the fill is so near mid-grey that its inverse would vanish on
  // it; then black on a light fill and white on a dark one.
  static ColorValue MarkColorOn(ColorValue fill);

 private:
  ButtonColors colors_;
  bool threeDimensional_ = true;
  bool sunkenWhenPressed_ = true;
  bool activeMark_ = false;
  HoverTracker hover_;
};

}  // namespace tintara
