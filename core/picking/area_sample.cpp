#include "core/picking/area_sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/app/settings.h"

namespace tintara {
namespace {

// The sRGB transfer function, decoded once per channel value: a square of 21 by 21 pixels
// needs 1323 decodes per update, and the power function is the costly part of each.
std::array<double, 256> MakeLinearTable() {
  std::array<double, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const double v = c / 255.0;
    table[static_cast<std::size_t>(c)] =
        v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  }
  return table;
}

const std::array<double, 256> kLinear = MakeLinearTable();

// Every pixel of `block` inside `cut` (which the block holds whole), row by row.
template <typename Visit>
void ForEachPixel(const PixelBlock& block, const ScreenRect& cut, Visit visit) {
  const std::vector<ColorValue>& pixels = block.Pixels();
  const auto stride = static_cast<std::size_t>(block.Rect().Width());
  for (int y = cut.top; y < cut.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y - block.Rect().top) * stride;
    for (int x = cut.left; x < cut.right; ++x) {
      visit(pixels[row + static_cast<std::size_t>(x - block.Rect().left)]);
    }
  }
}

std::optional<ColorValue> MeanColor(const PixelBlock& block, const ScreenRect& cut) {
  double sums[3] = {0, 0, 0};
  ForEachPixel(block, cut, [&](ColorValue p) {
    sums[0] += kLinear[RedOf(p)];
    sums[1] += kLinear[GreenOf(p)];
    sums[2] += kLinear[BlueOf(p)];
  });
  const double count = static_cast<double>(cut.Width()) * cut.Height();
  return MakeColorValue(ChannelOfLinear(sums[0] / count), ChannelOfLinear(sums[1] / count),
                        ChannelOfLinear(sums[2] / count));
}

// Counting sort per channel: a channel has 256 values, far fewer than a large square's pixels.
std::optional<ColorValue> MedianColor(const PixelBlock& block, const ScreenRect& cut) {
  std::array<std::array<int, 256>, 3> counts{};
  ForEachPixel(block, cut, [&](ColorValue p) {
    ++counts[0][RedOf(p)];
    ++counts[1][GreenOf(p)];
    ++counts[2][BlueOf(p)];
  });
  const int count = cut.Width() * cut.Height();
  // The values at sorted positions (count - 1) / 2 and count / 2: one and the same when the
  // count is odd.
  const auto valueAt = [](const std::array<int, 256>& histogram, int position) {
    int seen = 0;
    for (int v = 0; v < 256; ++v) {
      seen += histogram[static_cast<std::size_t>(v)];
      if (seen > position) return v;
    }
    return 255;
  };
  std::uint8_t channels[3];
  for (std::size_t c = 0; c < 3; ++c) {
    const int low = valueAt(counts[c], (count - 1) / 2);
    const int high = valueAt(counts[c], count / 2);
    channels[c] = static_cast<std::uint8_t>((low + high + 1) / 2);
  }
  return MakeColorValue(channels[0], channels[1], channels[2]);
}

}  // namespace

SampleMode SampleModeFromSetting(int sampleMode) {
  return sampleMode == kSampleMedian ? SampleMode::kMedian : SampleMode::kMean;
}

int SampleSizeFromSetting(int sampleSize) {
  return std::find(kSampleSizes.begin(), kSampleSizes.end(), sampleSize) != kSampleSizes.end()
             ? sampleSize
             : kSampleSizes.front();
}

int StepSampleSize(int sampleSize, int steps) {
  const auto at =
      std::find(kSampleSizes.begin(), kSampleSizes.end(), SampleSizeFromSetting(sampleSize));
  const long long index =
      std::clamp<long long>((at - kSampleSizes.begin()) + static_cast<long long>(steps), 0,
                            static_cast<long long>(kSampleSizes.size()) - 1);
  return kSampleSizes[static_cast<std::size_t>(index)];
}

ScreenRect SampleSquare(ScreenPoint pointer, int size, const ScreenRect& screen) {
  return BlockAround(pointer, size / 2, screen);
}

std::optional<ColorValue> SampleColor(const PixelBlock& block, const ScreenRect& square,
                                      SampleMode mode) {
  const ScreenRect cut = square.Intersect(block.Rect());
  if (cut.IsEmpty()) return std::nullopt;
  return mode == SampleMode::kMedian ? MedianColor(block, cut) : MeanColor(block, cut);
}

double LinearOfChannel(std::uint8_t channel) { return kLinear[channel]; }

std::uint8_t ChannelOfLinear(double linear) {
  const double v = std::clamp(linear, 0.0, 1.0);
  const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

}  // namespace tintara
