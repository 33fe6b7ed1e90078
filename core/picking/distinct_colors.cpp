#include "core/picking/distinct_colors.h"

#include <algorithm>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintara {
namespace {

// Columns copied into column order at a time. Each step down the picture lands on another
// memory page; 128 columns (eight cache lines of a row) take eight times fewer page look-ups
// than one line would. That outweighs the copy (1.1 MiB for 2160 rows) no longer fitting a
// second-level cache of 1 MiB whole: measured, 64 columns were slower for flat and noisy
// screens alike.
constexpr std::size_t kStripWidth = 128;
// Rows ahead whose part of the strip is fetched while one row is copied: the processor does
// not fetch ahead across pages by itself.
constexpr std::size_t kFetchAhead = 16;

constexpr std::size_t kLine = 16;  // colours in a 64-byte cache line

// Copies `count` columns from `left` of `rows` rows into `strip`, column after column.
void CopyStrip(const ColorValue* pixels, std::size_t stride, std::size_t left, std::size_t count,
               std::size_t rows, ColorValue* strip) {
  std::size_t y = 0;
#if defined(__SSE2__)
  // Four rows by four columns at a time, turned round in registers: each column then gets
  // four colours in one store.
  if (count == kStripWidth) {
    for (; y + 4 <= rows; y += 4) {
      const ColorValue* row = pixels + y * stride + left;
      if (y + kFetchAhead + 4 <= rows) {
        for (std::size_t r = 0; r < 4; ++r) {
          for (std::size_t line = 0; line < kStripWidth; line += kLine) {
            __builtin_prefetch(row + (kFetchAhead + r) * stride + line);
          }
        }
      }
      for (std::size_t i = 0; i < kStripWidth; i += 4) {
        const auto load = [&](std::size_t r) {
          return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + r * stride + i));
        };
        const __m128i r0 = load(0), r1 = load(1), r2 = load(2), r3 = load(3);
        const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
        const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
        const auto store = [&](std::size_t column, __m128i value) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(strip + (i + column) * rows + y), value);
        };
        store(0, _mm_unpacklo_epi64(t0, t1));
        store(1, _mm_unpackhi_epi64(t0, t1));
        store(2, _mm_unpacklo_epi64(t2, t3));
        store(3, _mm_unpackhi_epi64(t2, t3));
      }
    }
  }
#endif
  for (; y < rows; ++y) {
    const ColorValue* row = pixels + y * stride + left;
    if (y + kFetchAhead < rows) __builtin_prefetch(row + kFetchAhead * stride);
    for (std::size_t i = 0; i < count; ++i) strip[i * rows + y] = row[i];
  }
}

// The first index from `from` on whose colour is not `color`, or the block's end.
std::size_t SkipRun(std::span<const ColorValue> walk, std::size_t from, ColorValue color) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i run = _mm_set1_epi32(static_cast<int>(color));
  for (; i + 4 <= walk.size(); i += 4) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(walk.data() + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(here, run)) != 0xFFFF) break;
  }
#endif
  while (i < walk.size() && walk[i] == color) ++i;
  return i;
}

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
    CopyStrip(pixels, stride, left, count, rows, strip.data());
    const std::span<const ColorValue> walk(strip.data(), count * rows);
    for (std::size_t i = 0; i < walk.size(); ++i) {
      const ColorValue color = walk[i];
      if (color != previous) {
        previous = color;
        if (seen.Insert(color)) colors.push_back(color);
      } else {
        // Down a column a colour mostly repeats the one before it, which the set knows
        // already; once it does, the rest of the run goes by in whole blocks.
        i = SkipRun(walk, i + 1, color) - 1;
      }
    }
  }
  return colors;
}

}  // namespace tintara
