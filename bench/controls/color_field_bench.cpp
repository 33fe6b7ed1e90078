// The palette's colour field recomputed pixel by pixel, 256 x 256 in every mode, against a plain
// fill of the same bitmap: the least any recompute costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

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

}  // namespace
}  // namespace tintara
