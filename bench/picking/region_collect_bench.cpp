// Collecting the distinct colours of a region pick over a whole 3840 x 2160 screen, against
// the machine's floor for that work, measured on the same frame: every pixel tested against
// its left and upper neighbours and looked up once, by vector gather, in a set that already
// holds the frame's colours (nothing inserted, nothing put in order). A memcpy of the frame
// is a second view only: the 33 MB frame against a 32 MB last-level cache moves it a lot with
// the cache's state. Four frames: a flat one (one long run), noise of 200,000 colours (every
// pixel a look-up), a photo (about 1.2 M colours, met all across the frame) and a desktop
// (panels, text, pictures; about 400 k).

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "bench/figure_main.h"
#include "bench/picking/screen_frames.h"
#include "core/picking/distinct_colors.h"
#include "core/picking/region_pick_dlg_model.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tintara {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kNoiseColors = 200000;

enum Kind { kFlat, kNoise, kPhoto, kDesktop };

// Each frame is made once a process: repetitions taken in turns would make it again and again.
std::array<std::optional<PixelBlock>, kDesktop + 1> made_frames;

const PixelBlock& Frame(const benchmark::State& state) {
  const auto kind = static_cast<std::size_t>(state.range(0));
  if (!made_frames[kind]) {
    std::vector<ColorValue> pixels;
    switch (kind) {
      case kNoise: pixels = frames::Noise(kWidth, kHeight, kNoiseColors, 7); break;
      case kPhoto: pixels = frames::Photo(kWidth, kHeight, 3); break;
      case kDesktop: pixels = frames::Desktop(kWidth, kHeight, 4); break;
      default: pixels.assign(std::size_t{kWidth} * kHeight, 0x336699); break;
    }
    made_frames[kind] = PixelBlock({0, 0, kWidth, kHeight}, std::move(pixels));
  }
  return *made_frames[kind];
}

// The selection whose interior is the whole frame.
constexpr ScreenRect kWholeFrame{-1, -1, kWidth + 1, kHeight + 1};

// Times `collect` over the frame of the benchmark's argument.
template <typename Collect>
void MeasureCollect(benchmark::State& state, Collect collect) {
  const PixelBlock& frame = Frame(state);
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<ColorValue> colors = collect(frame);
    found = colors.size();
    benchmark::DoNotOptimize(colors.data());
  }
  state.counters["colours"] = static_cast<double>(found);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.Pixels().size() * 4));
}

void BM_CollectInterior(benchmark::State& state) {
  MeasureCollect(state,
                 [](const PixelBlock& frame) { return CollectInterior(frame, kWholeFrame); });
}

// The same walk one pixel at a time, as on a processor without vector gathers.
void BM_DistinctColorsPortable(benchmark::State& state) {
  MeasureCollect(state, [](const PixelBlock& frame) {
    return DistinctColorsByColumn(frame.Pixels().data(), kWidth, kWidth, kHeight,
                                  ColorScan::kPortable);
  });
}

#if defined(__x86_64__)
// The pixels that repeat neither neighbour and whose colour `seen` holds: eight pixels to a
// vector, two vectors at a time, as the collection's own scan reads them.
__attribute__((target("avx2"))) std::size_t FloorScan(const PixelBlock& frame,
                                                      const ColorSeenSet& seen) {
  const ColorValue* pixels = frame.Pixels().data();
  const int* words = reinterpret_cast<const int*>(seen.Words());
  const __m256i low24 = _mm256_set1_epi32(0xFFFFFF);
  const __m256i low5 = _mm256_set1_epi32(31);
  std::size_t count = 0;
  for (std::size_t y = 0; y < kHeight; ++y) {
    const ColorValue* row = pixels + y * kWidth;
    const ColorValue* above = y > 0 ? row - kWidth : row;
    // The first column's left neighbour is itself: its first vector starts one column in.
    for (std::size_t x = 1; x + 8 <= kWidth; x += 8) {
      const __m256i color = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
      const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x - 1));
      const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + x));
      const __m256i repeat =
          _mm256_or_si256(_mm256_cmpeq_epi32(color, left), _mm256_cmpeq_epi32(color, up));
      const __m256i index = _mm256_and_si256(color, low24);
      const __m256i word = _mm256_i32gather_epi32(words, _mm256_srli_epi32(index, 5), 4);
      const __m256i bit =
          _mm256_slli_epi32(_mm256_srlv_epi32(word, _mm256_and_si256(index, low5)), 31);
      const unsigned known = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(bit)));
      const unsigned repeats =
          static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(repeat)));
      count += static_cast<std::size_t>(__builtin_popcount(known & ~repeats));
    }
  }
  return count;
}

void BM_FloorScan(benchmark::State& state) {
  if (!__builtin_cpu_supports("avx2")) {
    state.SkipWithError("no AVX2");
    return;
  }
  const PixelBlock& frame = Frame(state);
  ColorSeenSet seen;
  for (const ColorValue color : frame.Pixels()) seen.Insert(color);
  for (auto _ : state) benchmark::DoNotOptimize(FloorScan(frame, seen));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.Pixels().size() * 4));
}
#endif

void BM_MemcpyFrame(benchmark::State& state) {
  const PixelBlock& frame = Frame(state);
  std::vector<ColorValue> copy(frame.Pixels().size());
  for (auto _ : state) {
    std::memcpy(copy.data(), frame.Pixels().data(), copy.size() * sizeof(ColorValue));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(copy.size() * 4));
}

// Argument: the frame's Kind.
void Frames(benchmark::internal::Benchmark* b) {
  b->ArgName("frame")->DenseRange(kFlat, kDesktop)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_CollectInterior)->Apply(Frames);
#if defined(__x86_64__)
BENCHMARK(BM_FloorScan)->Apply(Frames);
#endif
BENCHMARK(BM_DistinctColorsPortable)->Apply(Frames);
BENCHMARK(BM_MemcpyFrame)->Apply(Frames);

constexpr char kFloor[] = "neighbour tests + 1 gather a pixel into a set already filled";
constexpr char kMemcpy[] = "memcpy of the frame (cache-sensitive; no goal)";
const bench::Figures kFigures{
    {{"region colours 4K flat", kFloor, bench::ComparatorKind::kFloor, "ms", "ratio<=2"},
     "BM_CollectInterior/frame:0",
     "BM_FloorScan/frame:0"},
    {{"region colours 4K noise 200k", kFloor, bench::ComparatorKind::kFloor, "ms", "ratio<=2"},
     "BM_CollectInterior/frame:1",
     "BM_FloorScan/frame:1"},
    {{"region colours 4K photo 1.2M", kFloor, bench::ComparatorKind::kFloor, "ms", "ratio<=2"},
     "BM_CollectInterior/frame:2",
     "BM_FloorScan/frame:2"},
    {{"region colours 4K desktop 440k", kFloor, bench::ComparatorKind::kFloor, "ms", "ratio<=2"},
     "BM_CollectInterior/frame:3",
     "BM_FloorScan/frame:3"},
    {{"region colours 4K noise 200k", kMemcpy, bench::ComparatorKind::kFloor, "ms", "-"},
     "BM_CollectInterior/frame:1",
     "BM_MemcpyFrame/frame:1"},
    {{"region colours 4K photo 1.2M", kMemcpy, bench::ComparatorKind::kFloor, "ms", "-"},
     "BM_CollectInterior/frame:2",
     "BM_MemcpyFrame/frame:2"},
};

}  // namespace
}  // namespace tintara
