#pragma once
// CDlgColors without its windows: the palette's starting and current colour, its mode and the
// web-safe flag, and what each user action changes. Every operation returns the work it leaves
// for the dialog's two workers (which images to render again, whether the edits are due); the
// window layer hands the model's state to the bar and the field and wakes the workers.
//
// The bar and the field take every component in bar units: S and V in percent, a and b shifted
// by +128 into 0..255, in both directions (what they report and what they are given).

#include <array>
#include <string>
#include <utility>

#include "core/color/current_color.h"
#include "core/controls/color_modes.h"
#include "core/mainwnd/component_table.h"

namespace tintara {

// The work a change leaves: the bar's picture, the field's picture, the thirteen edits.
struct PaletteWork {
  bool barImage = false;
  bool fieldImage = false;
  bool edits = false;

  friend bool operator==(const PaletteWork&, const PaletteWork&) = default;
};

// The palette's thirteen edits, in the order of the components (R, G, B; H, S, V; L, a, b;
// C, M, Y, K); their ids, kinds and ranges are those of the main window's component table.
inline constexpr int kPaletteEditCount = kComponentRate;
using PaletteEditTexts = std::array<std::string, kPaletteEditCount>;

// "%d" for R, G, B, H, L, a, b; "%d%%" for S, V, C, M, Y, K.
PaletteEditTexts PaletteTexts(const CurrentColor& color);

class PaletteModel {
 public:
  // Before each showing: the starting and the current colour, everything to redo.
  PaletteWork Load(ColorValue color);

  ColorValue StartingColor() const { return starting_; }
  const CurrentColor& Current() const { return current_; }
  ColorValue CurrentValue() const { return current_.Value(); }
  int Mode() const { return mode_; }
  bool WebSafe() const { return webSafe_; }

  // A radio button: the bar switches to the mode's component, the field to the plane of the
  // two others. The current mode again changes nothing.
  PaletteWork SelectMode(int mode);
  PaletteWork ToggleWebSafe();
  // The bar moved to `barValue` (bar units): the field's picture and the edits are due.
  PaletteWork OnBarMoved(int barValue);
  // The field's selected point now has these components (natural units, as the field maps
  // them): the bar's picture and the edits are due.
  PaletteWork OnFieldMoved(double xValue, double yValue);
  // An edit with this control id reported a value (a whole number, or a percentage edit's
  // fraction); other ids change nothing. Everything is due.
  PaletteWork OnIntegerEdit(int controlId, int value);
  PaletteWork OnPercentEdit(int controlId, double fraction);

  // --- What the bar and the field show ---

  // The bar component of the current colour in bar units (also the field's fixed value).
  int BarValue() const;
  // The current colour in the mode's space, whose bar component the bar varies.
  SpaceComponents BarFixedComponents() const;
  // The current colour's two field components (natural units).
  std::pair<double, double> FieldValues() const;

 private:
  ColorModeAxes Axes() const { return AxesOf(mode_); }

  ColorValue starting_ = 0;
  CurrentColor current_;
  int mode_ = kModeRed;
  bool webSafe_ = false;
};

}  // namespace tintara
