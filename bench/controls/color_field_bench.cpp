// The palette's colour field recomputed pixel by pixel, 256 x 256 in every mode, against a plain
// fill of the same bitmap: the least any recompute costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/figure_main.h"
#include "core/controls/color_field_model.h"

namespace tintara {
namespace {

// A one-pixel frame on each side of a 256 x 256 field (w = h = 255).
constexpr PixelRect kClient = {0, 0, 258, 258};

void BM_FieldRecompute(benchmark::State& state) {
  FieldImageRequest request;
  request.client = kClient;
  request.mode = static_cast<int>(state.range(0));
  // A fixed value inside every mode's range.
  request.fixedValue = 77;
  PixelImage image;
  for (auto _ : state) {
    RenderFieldImage(request, image);
    benchmark::DoNotOptimize(image.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256 * 256);
}

void BM_PlainFill(benchmark::State& state) {
  PixelImage image;
  std::uint32_t pixel = 0;
  for (auto _ : state) {
    image.Resize(kClient.Width(), kClient.Height());
    std::fill(image.pixels.begin(), image.pixels.end(), ++pixel);
    benchmark::DoNotOptimize(image.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256 * 256);
}

BENCHMARK(BM_FieldRecompute)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

// The goal is a quarter of a 60 Hz frame, the fill beside it.
constexpr char kFill[] = "plain fill of the same bitmap";
const bench::Figures kFigures{
    {{"palette field recompute, mode 0", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/0",
     "BM_PlainFill"},
    {{"palette field recompute, mode 1", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/1",
     "BM_PlainFill"},
    {{"palette field recompute, mode 2", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/2",
     "BM_PlainFill"},
    {{"palette field recompute, mode 3", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/3",
     "BM_PlainFill"},
    {{"palette field recompute, mode 4", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/4",
     "BM_PlainFill"},
    {{"palette field recompute, mode 5", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/5",
     "BM_PlainFill"},
    {{"palette field recompute, mode 6", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/6",
     "BM_PlainFill"},
    {{"palette field recompute, mode 7", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/7",
     "BM_PlainFill"},
    {{"palette field recompute, mode 8", kFill, bench::ComparatorKind::kFloor, "us", "ours<=4167"},
     "BM_FieldRecompute/8",
     "BM_PlainFill"},
};

}  // namespace
}  // namespace tintara
