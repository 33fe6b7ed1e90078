#include "core/picking/distinct_colors.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TINTARA_VECTOR_SCAN 1
#endif

namespace tintara {
namespace {

// The first strip's width. While the set is nearly empty almost every pixel is kept; a narrow
// strip keeps them few, and the set is mostly full a few strips on.
constexpr std::size_t kNarrowestStrip = 32;
// Rows ahead whose part of the strip is fetched while one row is read: the processor does not
// follow the jump from one row's part to the next by itself.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kLine = 16;  // colours in a 64-byte cache line
constexpr std::size_t kBlock = 8;  // colours in a vector of the gathering scan

struct Strip {
  const ColorValue* pixels;  // the block's top-left pixel
  std::size_t stride;
  std::size_t left;
  std::size_t width;
  std::size_t height;
  std::size_t limit;  // the most pixels kept before the scan gives up
};

// The pixels kept from one strip, in row order: colour and column within the strip.
struct Kept {
  std::vector<ColorValue> colors;
  std::vector<std::uint32_t> columns;
  std::size_t count = 0;

  // Room for one more row of the strip and the whole vector block stored past its end. A scan
  // stops once a row leaves more than the strip's limit kept, so the room never needs to pass
  // the limit and one row.
  void MakeRoomForRow(const Strip& strip) {
    const std::size_t needed = count + strip.width + kBlock;
    if (colors.size() >= needed) return;
    const std::size_t room = std::min(2 * needed, strip.limit + strip.width + kBlock);
    colors.resize(room);
    columns.resize(room);
  }

  void Keep(ColorValue color, std::size_t column) {
    colors[count] = color;
    columns[count] = static_cast<std::uint32_t>(column);
    ++count;
  }
};

const ColorValue* RowOf(const Strip& strip, std::size_t y) {
  return strip.pixels + y * strip.stride + strip.left;
}

void FetchAhead(const Strip& strip, std::size_t y) {
  if (y + kFetchAhead >= strip.height) return;
  const ColorValue* ahead = RowOf(strip, y + kFetchAhead);
  for (std::size_t x = 0; x < strip.width; x += kLine) __builtin_prefetch(ahead + x);
}

// Keeps the pixels of row `y` from column `from` on that repeat neither neighbour and whose
// colour the set does not hold. The left neighbour of a strip's first column lies in the strip
// before, which the set has taken in whole, so only the block's own first column has none.
void ScanPixels(const Strip& strip, std::size_t y, std::size_t from, const ColorSeenSet& seen,
                Kept& kept) {
  const ColorValue* row = RowOf(strip, y);
  const ColorValue* above = y > 0 ? row - strip.stride : nullptr;
  for (std::size_t x = from; x < strip.width; ++x) {
    const ColorValue color = row[x];
    if (strip.left + x > 0 && color == row[x - 1]) continue;
    if (above != nullptr && color == above[x]) continue;
    if (!seen.Contains(color)) kept.Keep(color, x);
  }
}

// Scans a strip into `kept`; false when it would keep more than `strip.limit` pixels.
using StripScan = bool (*)(const Strip&, const ColorSeenSet&, Kept&);

bool ScanPortable(const Strip& strip, const ColorSeenSet& seen, Kept& kept) {
  for (std::size_t y = 0; y < strip.height; ++y) {
    FetchAhead(strip, y);
    kept.MakeRoomForRow(strip);
    ScanPixels(strip, y, 0, seen, kept);
    if (kept.count > strip.limit) return false;
  }
  return true;
}

#if defined(TINTARA_VECTOR_SCAN)
// For each set of eight lanes, its lanes lowest first: packs a block's kept lanes together.
constexpr std::array<std::array<std::uint8_t, 8>, 256> MakeLaneLists() {
  std::array<std::array<std::uint8_t, 8>, 256> lists{};
  for (unsigned set = 0; set < 256; ++set) {
    unsigned next = 0;
    for (unsigned lane = 0; lane < 8; ++lane) {
      if ((set >> lane) & 1u) lists[set][next++] = static_cast<std::uint8_t>(lane);
    }
  }
  return lists;
}
constexpr std::array<std::array<std::uint8_t, 8>, 256> kLaneLists = MakeLaneLists();

#define TINTARA_AVX2 __attribute__((target("avx2")))

// The lanes of `color` (eight pixels of the row from column `x`) that repeat their left or
// upper neighbour.
TINTARA_AVX2 inline unsigned RepeatLanes(const Strip& strip, const ColorValue* row,
                                         const ColorValue* above, std::size_t x, __m256i color) {
  __m256i repeat;
  if (strip.left + x > 0) {
    repeat = _mm256_cmpeq_epi32(color,
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x - 1)));
  } else {
    const __m256i lane_before = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6);
    const __m256i first_lane = _mm256_setr_epi32(-1, 0, 0, 0, 0, 0, 0, 0);
    repeat = _mm256_andnot_si256(
        first_lane, _mm256_cmpeq_epi32(color, _mm256_permutevar8x32_epi32(color, lane_before)));
  }
  if (above != nullptr) {
    repeat = _mm256_or_si256(
        repeat,
        _mm256_cmpeq_epi32(color, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + x))));
  }
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(repeat)));
}

// The lanes whose colour the set holds, looked up with one gather.
TINTARA_AVX2 inline unsigned KnownLanes(const ColorSeenSet& seen, __m256i color) {
  const __m256i index = _mm256_and_si256(color, _mm256_set1_epi32(0xFFFFFF));
  const __m256i word = _mm256_i32gather_epi32(reinterpret_cast<const int*>(seen.Words()),
                                              _mm256_srli_epi32(index, 5), 4);
  const __m256i bit = _mm256_slli_epi32(
      _mm256_srlv_epi32(word, _mm256_and_si256(index, _mm256_set1_epi32(31))), 31);
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(bit)));
}

// Stores the colours and columns of `lanes` at `count`, lowest lane first; the new count. All
// eight lanes are written, the ones past the kept ones to be overwritten later.
TINTARA_AVX2 inline std::size_t KeepLanes(Kept& kept, std::size_t count, __m256i color,
                                          unsigned lanes, std::size_t x) {
  const __m256i packed = _mm256_cvtepu8_epi32(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kLaneLists[lanes].data())));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept.colors.data() + count),
                      _mm256_permutevar8x32_epi32(color, packed));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept.columns.data() + count),
                      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x)), packed));
  return count + static_cast<std::size_t>(__builtin_popcount(lanes));
}

// Scans `kBlocks` vectors of the row from column `x`; the new count. Two at a time keep two
// gathers under way: a look-up in a set larger than the second-level cache waits on memory.
template <std::size_t kBlocks>
TINTARA_AVX2 inline std::size_t ScanBlocks(const Strip& strip, const ColorValue* row,
                                           const ColorValue* above, std::size_t x,
                                           const ColorSeenSet& seen, Kept& kept,
                                           std::size_t count) {
  __m256i color[kBlocks];
  unsigned repeat = 0;
  for (std::size_t b = 0; b < kBlocks; ++b) {
    color[b] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x + b * kBlock));
    repeat |= RepeatLanes(strip, row, above, x + b * kBlock, color[b]) << (b * kBlock);
  }
  constexpr unsigned kAll = (1u << (kBlocks * kBlock)) - 1;
  unsigned lanes = ~repeat & kAll;
  if (lanes == 0) return count;
  for (std::size_t b = 0; b < kBlocks; ++b) lanes &= ~(KnownLanes(seen, color[b]) << (b * kBlock));
  if (lanes == 0) return count;
  for (std::size_t b = 0; b < kBlocks; ++b) {
    count = KeepLanes(kept, count, color[b], (lanes >> (b * kBlock)) & 0xFFu, x + b * kBlock);
  }
  return count;
}

// Eight pixels to a vector: the neighbour tests by comparing whole vectors, the set looked up
// with a gather.
TINTARA_AVX2 bool ScanAvx2(const Strip& strip, const ColorSeenSet& seen, Kept& kept) {
  for (std::size_t y = 0; y < strip.height; ++y) {
    FetchAhead(strip, y);
    kept.MakeRoomForRow(strip);
    const ColorValue* row = RowOf(strip, y);
    const ColorValue* above = y > 0 ? row - strip.stride : nullptr;
    std::size_t count = kept.count;
    std::size_t x = 0;
    for (; x + 2 * kBlock <= strip.width; x += 2 * kBlock) {
      count = ScanBlocks<2>(strip, row, above, x, seen, kept, count);
    }
    for (; x + kBlock <= strip.width; x += kBlock) {
      count = ScanBlocks<1>(strip, row, above, x, seen, kept, count);
    }
    kept.count = count;
    ScanPixels(strip, y, x, seen, kept);
    if (kept.count > strip.limit) return false;
  }
  return true;
}
#endif

StripScan ChooseScan(ColorScan scan) {
#if defined(TINTARA_VECTOR_SCAN)
  if (scan == ColorScan::kFastest && __builtin_cpu_supports("avx2")) return ScanAvx2;
#endif
  (void)scan;
  return ScanPortable;
}

// Adds the kept colours to the set column by column (by row within a column, as they were
// kept), listing each one the set did not hold yet.
void AddInColumnOrder(const Kept& kept, std::size_t width, ColorSeenSet& seen,
                      std::vector<ColorValue>& colors, std::vector<std::size_t>& starts,
                      std::vector<ColorValue>& ordered) {
  starts.assign(width + 1, 0);
  for (std::size_t i = 0; i < kept.count; ++i) ++starts[kept.columns[i] + 1];
  for (std::size_t x = 0; x < width; ++x) starts[x + 1] += starts[x];
  ordered.resize(kept.count);
  for (std::size_t i = 0; i < kept.count; ++i) ordered[starts[kept.columns[i]]++] = kept.colors[i];
  std::size_t found = colors.size();
  colors.resize(found + ordered.size());
  for (const ColorValue color : ordered) {
    colors[found] = color;
    found += seen.Insert(color) ? 1 : 0;
  }
  colors.resize(found);
}

}  // namespace

std::vector<ColorValue> DistinctColorsByColumn(const ColorValue* pixels, std::size_t stride,
                                               int width, int height, ColorScan scan) {
  std::vector<ColorValue> colors;
  if (width <= 0 || height <= 0) return colors;
  const StripScan scan_strip = ChooseScan(scan);
  const auto rows = static_cast<std::size_t>(height);
  const auto columns = static_cast<std::size_t>(width);
  ColorSeenSet seen;
  Kept kept;
  std::vector<std::size_t> starts;
  std::vector<ColorValue> ordered;
  std::size_t strip_width = kNarrowestStrip;
  for (std::size_t left = 0; left < columns;) {
    const std::size_t count = std::min(strip_width, columns - left);
    const std::size_t area = count * rows;
    // Past a quarter of a strip kept, the strip is read again at a quarter of the width: the
    // kept pixels never take more memory than that, and a picture that turns colourful far to
    // the right costs one part-read strip, not a strip of almost nothing but kept pixels.
    const Strip strip{pixels, stride, left, count, rows,
                      count <= kNarrowestStrip ? area : area / 4};
    kept.count = 0;
    if (!scan_strip(strip, seen, kept)) {
      strip_width = std::max(kNarrowestStrip, count / 4);
      continue;
    }
    AddInColumnOrder(kept, count, seen, colors, starts, ordered);
    left += count;
    if (kept.count * 32 < area) {
      strip_width = count * 4;
    } else if (kept.count * 4 > area) {
      strip_width = std::max(kNarrowestStrip, count / 2);
    }
  }
  return colors;
}

}  // namespace tintara
