// Collecting the distinct colours of a region pick over a whole 3840 x 2160 screen, against a
// memcpy of the same frame: the user waits for neither. A noise frame of 200,000 distinct
// colours (every pixel a lookup) and a flat frame (one long run) bound the cases between them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/picking/distinct_colors.h"
#include "core/picking/region_pick_dlg_model.h"

namespace tintara {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kNoiseColors = 200000;

PixelBlock FlatFrame() {
  return PixelBlock({0, 0, kWidth, kHeight},
                    std::vector<ColorValue>(std::size_t{kWidth} * kHeight, 0x336699));
}

PixelBlock NoiseFrame() {
  std::mt19937 random(7);
  std::vector<ColorValue> palette;
  std::vector<bool> taken(std::size_t{1} << 24);
  while (palette.size() < kNoiseColors) {
    const ColorValue c = random() & 0xFFFFFF;
    if (!taken[c]) {
      taken[c] = true;
      palette.push_back(c);
    }
  }
  // Every palette colour at least once, the rest drawn at random, all in random places.
  std::vector<ColorValue> pixels(std::size_t{kWidth} * kHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = i < palette.size() ? palette[i] : palette[random() % kNoiseColors];
  }
  std::shuffle(pixels.begin(), pixels.end(), random);
  return PixelBlock({0, 0, kWidth, kHeight}, std::move(pixels));
}

PixelBlock Frame(const benchmark::State& state) {
  return state.range(0) != 0 ? NoiseFrame() : FlatFrame();
}

// The selection whose interior is the whole frame.
constexpr ScreenRect kWholeFrame{-1, -1, kWidth + 1, kHeight + 1};

// Times `collect` over the frame of the benchmark's argument.
template <typename Collect>
void MeasureCollect(benchmark::State& state, Collect collect) {
  const PixelBlock frame = Frame(state);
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
  MeasureCollect(state, [](const PixelBlock& frame) { return CollectInterior(frame, kWholeFrame); });
}

// The same walk one pixel at a time, as on a processor without vector gathers.
void BM_DistinctColorsPortable(benchmark::State& state) {
  MeasureCollect(state, [](const PixelBlock& frame) {
    return DistinctColorsByColumn(frame.Pixels().data(), kWidth, kWidth, kHeight,
                                  ColorScan::kPortable);
  });
}

void BM_MemcpyFrame(benchmark::State& state) {
  const PixelBlock frame = Frame(state);
  std::vector<ColorValue> copy(frame.Pixels().size());
  for (auto _ : state) {
    std::memcpy(copy.data(), frame.Pixels().data(), copy.size() * sizeof(ColorValue));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(copy.size() * 4));
}

// Argument: 1 for the noise frame, 0 for the flat one.
BENCHMARK(BM_CollectInterior)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistinctColorsPortable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintara
