#include "core/picking/distinct_colors.h"

#include <algorithm>
#include <span>

namespace tintara {
namespace {

// Columns copied into column order at a time. Each step down the picture lands on another
// memory page; 64 columns (four cache lines of a row) take four times fewer page look-ups
// than one line would, and the copy (553 KiB for 2160 rows) still stays in the second-level
// cache.
constexpr std::size_t kStripWidth = 64;
// Rows ahead whose part of the strip is fetched while one row is copied: the processor does
// not fetch ahead across pages by itself.
constexpr std::size_t kFetchAhead = 16;

}  // namespace

std::vector<ColorValue> DistinctColorsByColumn(const ColorValue* pixels, std::size_t stride,
                                               int width, int height) {
  std::vector<ColorValue> colors;
  if (width <= 0 || height <= 0) return colors;
  const auto rows = static_cast<std::size_t>(height);
  const auto columns = static_cast<std::size_t>(width);
  std::vector<ColorValue> strip(kStripWidth * rows);
  ColorSeenSet seen;
  ColorValue previous = ~pixels[0];  // the first pixel always counts as a change
  for (std::size_t left = 0; left < columns; left += kStripWidth) {
    const std::size_t count = std::min(kStripWidth, columns - left);
    for (std::size_t y = 0; y < rows; ++y) {
      const ColorValue* row = pixels + y * stride + left;
      if (y + kFetchAhead < rows) __builtin_prefetch(row + kFetchAhead * stride);
      for (std::size_t i = 0; i < count; ++i) strip[i * rows + y] = row[i];
    }
    for (const ColorValue color : std::span(strip.data(), count * rows)) {
      // Down a column a colour mostly repeats the one before it, which the set knows already.
      if (color == previous) continue;
      previous = color;
      if (seen.Insert(color)) colors.push_back(color);
    }
  }
  return colors;
}

}  // namespace tintara
