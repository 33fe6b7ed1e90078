#include "core/picking/distinct_colors.h"

#include <algorithm>
#include <array>
#include <memory>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TINTARA_VECTOR_SCAN 1
#endif

namespace tintara {
namespace {

// Strips walked down their columns are this wide: narrower, the rows' short pieces are read
// from memory at a fraction of its speed; wider, the turned strip leaves the second-level cache.
constexpr std::size_t kColumnStrip = 128;
// A strip of which more than 1 pixel in kDense was new is followed by one walked down its
// columns: keeping and sorting that many would cost more than turning the strip. Below 1 in
// kSparse the strips widen fourfold, read by rows. A strip read by rows gives up past 1 pixel
// in kMostKept kept.
constexpr std::size_t kDense = 16;
constexpr std::size_t kSparse = 32;
constexpr std::size_t kMostKept = 8;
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

// The colours listed so far, in room for as many as there can be (the pixels, or every
// colour), left unwritten until used: only the pages written are ever touched, and the list
// is never copied as it grows. A colour is written at the end whether or not it is new and
// counted only when it is.
struct Found {
  explicit Found(std::size_t most) : colors(new ColorValue[most + 1]) {}

  void Add(ColorValue color, ColorSeenSet& seen) {
    colors[count] = color;
    count += seen.Insert(color) ? 1 : 0;
  }

  std::unique_ptr<ColorValue[]> colors;
  std::size_t count = 0;
};

// No pixel has this value (colours are 24-bit): the neighbour of a pixel that has none.
constexpr ColorValue kNoNeighbour = 0xFF000000u;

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

// Walks a strip down each column, as the order is defined, adding every colour the set lacks
// at once: the way through a strip where most pixels are new, which a row scan would keep
// nearly whole and then sort. The strip's rows stay in the second-level cache from one column
// to the next. Returns the pixels that were new to the set when read.
using ColumnWalk = std::size_t (*)(const Strip&, ColorSeenSet&, Found&, std::vector<ColorValue>&);

std::size_t WalkPortable(const Strip& strip, ColorSeenSet& seen, Found& found,
                         std::vector<ColorValue>&) {
  const std::size_t before = found.count;
  for (std::size_t x = 0; x < strip.width; ++x) {
    for (std::size_t y = 0; y < strip.height; ++y) {
      const ColorValue* pixel = RowOf(strip, y) + x;
      const ColorValue color = *pixel;
      if (strip.left + x > 0 && color == pixel[-1]) continue;
      if (y > 0 && color == pixel[-static_cast<std::ptrdiff_t>(strip.stride)]) continue;
      found.Add(color, seen);
    }
  }
  return found.count - before;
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
// Copies eight rows of eight columns from `from` (rows `stride` apart) to eight columns
// `pitch` apart at `to`, turned in registers.
TINTARA_AVX2 inline void TurnBlock(const ColorValue* from, std::size_t stride, ColorValue* to,
                                   std::size_t pitch) {
  __m256i r[8];
  for (std::size_t i = 0; i < 8; ++i) {
    r[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i * stride));
  }
  __m256i pairs[8];  // rows 2i and 2i+1 interleaved by 32 bits
  for (std::size_t i = 0; i < 4; ++i) {
    pairs[2 * i] = _mm256_unpacklo_epi32(r[2 * i], r[2 * i + 1]);
    pairs[2 * i + 1] = _mm256_unpackhi_epi32(r[2 * i], r[2 * i + 1]);
  }
  __m256i quads[8];  // four rows' columns k and k+4 in each half
  for (std::size_t h = 0; h < 2; ++h) {
    for (std::size_t i = 0; i < 2; ++i) {
      const __m256i a = pairs[4 * h + i], b = pairs[4 * h + 2 + i];
      quads[4 * h + 2 * i] = _mm256_unpacklo_epi64(a, b);
      quads[4 * h + 2 * i + 1] = _mm256_unpackhi_epi64(a, b);
    }
  }
  for (std::size_t k = 0; k < 4; ++k) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k * pitch),
                        _mm256_permute2x128_si256(quads[k], quads[4 + k], 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + (k + 4) * pitch),
                        _mm256_permute2x128_si256(quads[k], quads[4 + k], 0x31));
  }
}

// The column walk with the strip turned first into columns, one after another in `turned`,
// each led by kNoNeighbour (the top pixel's upper neighbour) and the column left of the strip
// in front of them: then a column's upper and left neighbours are vectors beside it, and the
// set is tested with gathers, only the lanes it lacks added one by one.
TINTARA_AVX2 std::size_t WalkAvx2(const Strip& strip, ColorSeenSet& seen, Found& found,
                                  std::vector<ColorValue>& turned) {
  const std::size_t pitch = strip.height + 1;
  turned.resize((strip.width + 2) * pitch + kBlock);
  const auto column = [&](std::size_t x) { return turned.data() + x * pitch + 1; };  // x - 1
  for (std::size_t x = 0; x <= strip.width; ++x) column(x)[-1] = kNoNeighbour;
  for (std::size_t y = 0; y < strip.height; ++y) {
    column(0)[y] = strip.left > 0 ? RowOf(strip, y)[-1] : kNoNeighbour;
  }
  std::size_t y = 0;
  for (; y + kBlock <= strip.height; y += kBlock) {
    for (std::size_t i = y; i < y + kBlock; ++i) FetchAhead(strip, i + kFetchAhead);
    std::size_t x = 0;
    for (; x + kBlock <= strip.width; x += kBlock) {
      TurnBlock(RowOf(strip, y) + x, strip.stride, column(x + 1) + y, pitch);
    }
    for (; x < strip.width; ++x) {
      for (std::size_t i = y; i < y + kBlock; ++i) column(x + 1)[i] = RowOf(strip, i)[x];
    }
  }
  for (; y < strip.height; ++y) {
    for (std::size_t x = 0; x < strip.width; ++x) column(x + 1)[y] = RowOf(strip, y)[x];
  }

  ColorValue* candidates = turned.data() + (strip.width + 1) * pitch;
  std::size_t kept = 0;
  for (std::size_t x = 1; x <= strip.width; ++x) {
    std::size_t count = 0;
    const ColorValue* pixels = column(x);
    const ColorValue* left = column(x - 1);
    std::size_t y = 0;
    for (; y + kBlock <= strip.height; y += kBlock) {
      const __m256i color = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + y));
      const __m256i repeat = _mm256_or_si256(
          _mm256_cmpeq_epi32(color,
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + y - 1))),
          _mm256_cmpeq_epi32(color,
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(left + y))));
      unsigned lanes =
          ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(repeat))) & 0xFFu;
      if (lanes == 0) continue;
      // No branch on the answer: whether a lane is new is a coin toss in a colourful strip.
      lanes &= ~KnownLanes(seen, color);
      const __m256i packed = _mm256_cvtepu8_epi32(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kLaneLists[lanes].data())));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(candidates + count),
                          _mm256_permutevar8x32_epi32(color, packed));
      count += static_cast<std::size_t>(__builtin_popcount(lanes));
    }
    for (; y < strip.height; ++y) {
      const ColorValue color = pixels[y];
      if (color == pixels[y - 1] || color == left[y] || seen.Contains(color)) continue;
      candidates[count++] = color;
    }
    kept += count;
    for (std::size_t i = 0; i < count; ++i) found.Add(candidates[i], seen);
  }
  return kept;
}
#endif

struct Scans {
  StripScan rows;
  ColumnWalk columns;
};

Scans ChooseScans(ColorScan scan) {
#if defined(TINTARA_VECTOR_SCAN)
  if (scan == ColorScan::kFastest && __builtin_cpu_supports("avx2")) return {ScanAvx2, WalkAvx2};
#endif
  (void)scan;
  return {ScanPortable, WalkPortable};
}

// Adds the kept colours to the set column by column (by row within a column, as they were
// kept), listing each one the set did not hold yet.
void AddInColumnOrder(const Kept& kept, std::size_t width, ColorSeenSet& seen, Found& found,
                      std::vector<std::size_t>& starts, std::vector<ColorValue>& ordered) {
  starts.assign(width + 1, 0);
  for (std::size_t i = 0; i < kept.count; ++i) ++starts[kept.columns[i] + 1];
  for (std::size_t x = 0; x < width; ++x) starts[x + 1] += starts[x];
  ordered.resize(kept.count);
  for (std::size_t i = 0; i < kept.count; ++i) ordered[starts[kept.columns[i]]++] = kept.colors[i];
  for (const ColorValue color : ordered) found.Add(color, seen);
}

}  // namespace

std::vector<ColorValue> DistinctColorsByColumn(const ColorValue* pixels, std::size_t stride,
                                               int width, int height, ColorScan scan) {
  if (width <= 0 || height <= 0) return {};
  const Scans scans = ChooseScans(scan);
  const auto rows = static_cast<std::size_t>(height);
  const auto columns = static_cast<std::size_t>(width);
  ColorSeenSet seen;
  Found found(std::min(rows * columns, std::size_t{1} << 24));
  Kept kept;
  std::vector<std::size_t> starts;
  std::vector<ColorValue> ordered;
  std::vector<ColorValue> turned;
  std::size_t strip_width = kColumnStrip;
  for (std::size_t left = 0; left < columns;) {
    const std::size_t count = std::min(strip_width, columns - left);
    const std::size_t area = count * rows;
    const Strip strip{pixels, stride, left, count, rows, area / kMostKept};
    std::size_t new_pixels = 0;
    if (strip_width <= kColumnStrip) {
      new_pixels = scans.columns(strip, seen, found, turned);
    } else {
      kept.count = 0;
      if (!scans.rows(strip, seen, kept)) {
        // A picture that turns colourful to the right: the strip is walked down its columns
        // instead, and the pixels read so far are read again.
        strip_width = kColumnStrip;
        continue;
      }
      AddInColumnOrder(kept, count, seen, found, starts, ordered);
      new_pixels = kept.count;
    }
    left += count;
    if (new_pixels * kDense > area) {
      strip_width = kColumnStrip;
    } else if (new_pixels * kSparse < area) {
      strip_width = count * 4;
    }
  }
  return std::vector<ColorValue>(found.colors.get(), found.colors.get() + found.count);
}

}  // namespace tintara
