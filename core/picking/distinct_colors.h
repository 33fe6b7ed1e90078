#pragma once
// The distinct colours of a block of pixels in the order a column-by-column walk first meets
// them (x outside, y inside), with one bit per possible colour instead of a search of the
// colours found so far: a whole screen of many colours takes milliseconds, not seconds.
//
// The block is taken in strips of columns; before a strip the set holds every colour of the
// columns left of it. Where many colours are new (a photo, the first strips of any picture),
// a strip is turned into columns and walked down them, as the order is defined, each colour
// the set lacks added at once. Where few are new, a wider strip is read row by row, as it lies
// in memory: only the pixels whose colour is not in the set yet are kept, and of those only
// the ones not repeating their left or upper neighbour (a repeat is never where a colour is
// first met); the few kept are put in column order and added. Each strip's count of new
// colours chooses the next strip's way and width.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

// How a strip's pixels are tested against the set: with the processor's vector gathers where
// it has them, or one pixel at a time (any processor; also what the tests compare with).
enum class ColorScan { kFastest, kPortable };

// `pixels` holds `height` rows of `stride` colours, of which the first `width` are read.
// Colour values are 24-bit (top byte 0).
std::vector<ColorValue> DistinctColorsByColumn(const ColorValue* pixels, std::size_t stride,
                                               int width, int height,
                                               ColorScan scan = ColorScan::kFastest);

// A set of colours as one bit per 24-bit colour (2 MiB): constant-time membership for lists of
// any length. Colour c is bit c % 32 of word c / 32.
class ColorSeenSet {
 public:
  ColorSeenSet() : words_(kWordCount, 0) {}

  bool Contains(ColorValue color) const {
    const std::uint32_t index = color & 0xFFFFFFu;
    return ((words_[index >> 5] >> (index & 31u)) & 1u) != 0;
  }

  // True when the colour was not in the set yet (it is now). Written without a branch on the
  // answer, which is a coin toss while a picture's colours are still being met.
  bool Insert(ColorValue color) {
    const std::uint32_t index = color & 0xFFFFFFu;
    std::uint32_t& word = words_[index >> 5];
    const std::uint32_t bit = std::uint32_t{1} << (index & 31u);
    const bool fresh = (word & bit) == 0;
    word |= bit;
    return fresh;
  }

  const std::uint32_t* Words() const { return words_.data(); }

 private:
  static constexpr std::size_t kWordCount = (std::size_t{1} << 24) / 32;
  std::vector<std::uint32_t> words_;
};

}  // namespace tintara
