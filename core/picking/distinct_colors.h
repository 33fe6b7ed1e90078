#pragma once
// The distinct colours of a block of pixels in the order a column-by-column walk first meets
// them (x outside, y inside), with one bit per possible colour instead of a search of the
// colours found so far: a whole screen of many colours takes milliseconds, not seconds. The
// walk copies strips of columns into column order first, since stepping down the columns of
// a row-major picture directly would wait on memory at every pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

// `pixels` holds `height` rows of `stride` colours, of which the first `width` are read.
// Colour values are 24-bit (top byte 0).
std::vector<ColorValue> DistinctColorsByColumn(const ColorValue* pixels, std::size_t stride,
                                               int width, int height);

// A set of colours as one bit per 24-bit colour (2 MiB): constant-time membership for lists of
// any length.
class ColorSeenSet {
 public:
  ColorSeenSet() : words_(kWordCount, 0) {}

  // True when the colour was not in the set yet (it is now).
  bool Insert(ColorValue color) {
    const std::uint32_t index = color & 0xFFFFFFu;
    std::uint64_t& word = words_[index >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (index & 63u);
    if (word & bit) return false;
    word |= bit;
    return true;
  }

 private:
  static constexpr std::size_t kWordCount = (std::size_t{1} << 24) / 64;
  std::vector<std::uint64_t> words_;
};

}  // namespace tintara
