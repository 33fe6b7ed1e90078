#include "core/color/current_color.h"

namespace tintara {

void CurrentColor::Set(ColorValue value) {
  rgb_ = RgbColor(value);
  DeriveFrom(ColorModel::kRgb);
}

void CurrentColor::DeriveFrom(ColorModel source) {
  switch (source) {
    case ColorModel::kRgb: break;
    case ColorModel::kHsv: rgb_ = HsvToRgb(hsv_); break;
    case ColorModel::kLab: rgb_ = LabToRgb(lab_); break;
    case ColorModel::kCmyk: rgb_ = CmykToRgb(cmyk_); break;
  }
  if (source != ColorModel::kHsv) hsv_ = RgbToHsv(rgb_);
  if (source != ColorModel::kLab) lab_ = RgbToLab(rgb_);
  if (source != ColorModel::kCmyk) cmyk_ = RgbToCmyk(rgb_);
}

}  // namespace tintara
