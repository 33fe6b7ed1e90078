#pragma once
// A decoded picture reports its natural size in 0.01 mm (HIMETRIC); the windows draw it in
// pixels of a device of so many dots per inch.

#include <cstdint>

namespace tintara::picture {

inline constexpr int kHimetricPerInch = 2540;
// Pixels per inch of a screen at 100 %, and of any printing device.
inline constexpr int kScreenDpi = 96;

// himetric x dpi / 2540, rounded to the nearest pixel with halves away from zero, as the
// platform's multiply-divide rounds. 0 for a non-positive dpi.
int HimetricToPixels(std::int32_t himetric, int dpi = kScreenDpi);

}  // namespace tintara::picture
