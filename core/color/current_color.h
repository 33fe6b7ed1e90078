#pragma once
// The colour the main window works on, held in all four models at once so that each edit
// shows its own model's value (an HSV edit keeps the hue the user typed even where RGB bytes
// cannot tell it).

#include "core/color/color_spaces.h"
#include "core/color/color_value.h"

namespace tintara {

enum class ColorModel { kRgb, kHsv, kLab, kCmyk };

class CurrentColor {
 public:
  // Black by default, with every model consistent (black's CMYK is not all zeros).
  explicit CurrentColor(ColorValue value = 0) { Set(value); }

  // Takes the colour as RGB and derives the other three models from it.
  void Set(ColorValue value);

  // Recomputes the three other models from `source` after one of its components changed: the
  // RGB bytes first (unless RGB is the source), then the remaining models from those bytes.
  void DeriveFrom(ColorModel source);

  ColorValue Value() const { return rgb_.Value(); }

  RgbColor& Rgb() { return rgb_; }
  HsvColor& Hsv() { return hsv_; }
  LabColor& Lab() { return lab_; }
  CmykColor& Cmyk() { return cmyk_; }
  const RgbColor& Rgb() const { return rgb_; }
  const HsvColor& Hsv() const { return hsv_; }
  const LabColor& Lab() const { return lab_; }
  const CmykColor& Cmyk() const { return cmyk_; }

 private:
  RgbColor rgb_;
  HsvColor hsv_;
  LabColor lab_;
  CmykColor cmyk_;
};

}  // namespace tintara
