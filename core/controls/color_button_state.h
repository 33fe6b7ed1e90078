#pragma once
// CColorButton without its window: the colours it holds, its hover state and what its painter
// draws for a given pressed and enabled state. The holder (the main window's get-colour,
// favourite, test-area and overlay buttons) sets the colours.

#include "core/color/color_value.h"
#include "core/controls/hover_tracker.h"

namespace tintara {

enum class ButtonEdge {
  kNone,
  kShadowFrame,      // pressed, flat: a frame in the system shadow colour
  kSunken,           // pressed: 1 pixel, shadow on the left and top, highlight right and bottom
  kRaised,           // white left and top, black right and bottom, single line
  kRaisedLit,        // the same with the lower-right line in the lit shade (hot)
  kRaisedDouble,     // the same as two lines, the inner ones one pixel inside
};

struct ColorButtonLook {
  ColorValue fill = 0;
  ColorValue caption = 0;
  ButtonEdge edge = ButtonEdge::kNone;
  int captionOffset = 0;  // in x and y, so the caption seems to sink with the button
  bool greyed = false;    // caption drawn greyed (disabled); the fill stays

  friend bool operator==(const ColorButtonLook&, const ColorButtonLook&) = default;
};

class ColorButtonState {
 public:
  static constexpr int kPressedCaptionOffset = 1;

  void SetBackground(ColorValue color) { background_ = color; }
  void SetTextColor(ColorValue color) { text_ = color; }
  void SetHotBackground(ColorValue color) { hotBackground_ = color; }
  void SetHotTextColor(ColorValue color) { hotText_ = color; }
  // Off gives a double edge and a shadow frame when pressed.
  void SetThreeDimensional(bool on) { threeDimensional_ = on; }
  void SetSunkenWhenPressed(bool on) { sunkenWhenPressed_ = on; }

  ColorValue Background() const { return background_; }
  ColorValue TextColor() const { return text_; }
  ColorValue HotBackground() const { return hotBackground_; }
  ColorValue HotTextColor() const { return hotText_; }

  HoverTracker& Hover() { return hover_; }
  const HoverTracker& Hover() const { return hover_; }

  ColorButtonLook Look(bool pressed, bool enabled) const;

 private:
  ColorValue background_ = 0;
  ColorValue text_ = 0;
  ColorValue hotBackground_ = 0;
  ColorValue hotText_ = 0;
  bool threeDimensional_ = true;
  bool sunkenWhenPressed_ = true;
  HoverTracker hover_;
};

}  // namespace tintara
