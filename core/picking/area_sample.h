#pragma once
// Area sampling: a pick may take the colour of a square of pixels centred on the pointer
// (SampleSize pixels a side) instead of the pointer's pixel alone, as the mean of the square
// in linear light or as the median of each channel (SampleMode). A square that crosses the
// edge of the monitor is made of the pixels on it only.

#include <optional>

#include "core/color/color_value.h"
#include "core/picking/screen_area.h"

namespace tintara {

enum class SampleMode { kMean, kMedian };

// SampleMode's stored number; anything but the median's is the mean.
SampleMode SampleModeFromSetting(int sampleMode);

// A side that is not one of kSampleSizes counts as 1.
int SampleSizeFromSetting(int sampleSize);

// The next side of kSampleSizes up (`steps` > 0) or down (`steps` < 0), one per step; the
// smallest and the largest stay.
int StepSampleSize(int sampleSize, int steps);

// The square of `size` pixels a side centred on `pointer`, cut to `screen`.
ScreenRect SampleSquare(ScreenPoint pointer, int size, const ScreenRect& screen);

// The colour of the pixels of `block` inside `square`; none when the block holds none of them.
// The mean decodes each channel from sRGB to linear light, averages, encodes and rounds; the
// median of an even count is the mean of the two middle values, halves rounded up.
std::optional<ColorValue> SampleColor(const PixelBlock& block, const ScreenRect& square,
                                      SampleMode mode);

// An sRGB channel in linear light, 0..1, and back to the nearest channel value.
double LinearOfChannel(std::uint8_t channel);
std::uint8_t ChannelOfLinear(double linear);

}  // namespace tintara
