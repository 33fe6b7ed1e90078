// Conversion throughput over whole colour spaces, with Little CMS 2 converting the same buffer
// as the yardstick for RGB to Lab, and template rendering against plain copies of the same
// template strings. RGB to Lab runs over the colours in order and in a random order: in order,
// neighbouring colours share most of their work (a cache of the last colour pays off), while
// a pick follows the pointer across unrelated colours.

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/figure_main.h"
#include "core/color/color_spaces.h"
#include "core/color/color_value.h"
#include "core/color/format_template.h"

namespace tintara {
namespace {

constexpr std::size_t kColorCount = std::size_t{kMaxColorValue} + 1;

enum class Order { kInOrder, kRandom };

// Every colour once, as packed R, G, B bytes (the layout TYPE_RGB_8 reads), in `order`.
std::vector<std::uint8_t> MakeColorBytes(Order order) {
  std::vector<ColorValue> colors(kColorCount);
  std::iota(colors.begin(), colors.end(), ColorValue{0});
  if (order == Order::kRandom) {
    std::mt19937 random(20240917);  // fixed: every run converts the same sequence
    std::shuffle(colors.begin(), colors.end(), random);
  }
  std::vector<std::uint8_t> b(kColorCount * 3);
  for (std::size_t i = 0; i < kColorCount; ++i) {
    b[3 * i] = RedOf(colors[i]);
    b[3 * i + 1] = GreenOf(colors[i]);
    b[3 * i + 2] = BlueOf(colors[i]);
  }
  return b;
}

const std::vector<std::uint8_t>& AllColorBytes(Order order = Order::kInOrder) {
  static const std::vector<std::uint8_t> in_order = MakeColorBytes(Order::kInOrder);
  static const std::vector<std::uint8_t> random = MakeColorBytes(Order::kRandom);
  return order == Order::kInOrder ? in_order : random;
}

template <typename Result, typename Convert>
void ConvertAllColors(benchmark::State& state, Convert convert, Order order = Order::kInOrder) {
  const std::vector<std::uint8_t>& in = AllColorBytes(order);
  std::vector<Result> out(kColorCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kColorCount; ++i) {
      out[i] = convert(RgbColor(in[3 * i], in[3 * i + 1], in[3 * i + 2]));
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kColorCount));
}

void BM_RgbToLab(benchmark::State& state, Order order) {
  ConvertAllColors<LabColor>(state, RgbToLab, order);
}
void BM_RgbToHsv(benchmark::State& state) { ConvertAllColors<HsvColor>(state, RgbToHsv); }
void BM_RgbToCmyk(benchmark::State& state) { ConvertAllColors<CmykColor>(state, RgbToCmyk); }

// Little CMS at its fastest for 8-bit sRGB: without its one-colour cache, which only costs time
// when every pixel differs from the one before (as here, in either order).
void BM_Lcms2RgbToLab(benchmark::State& state, Order order) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
  cmsHTRANSFORM transform =
      cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_16, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
  const std::vector<std::uint8_t>& in = AllColorBytes(order);
  std::vector<std::uint16_t> out(kColorCount * 3);
  for (auto _ : state) {
    cmsDoTransform(transform, in.data(), out.data(), static_cast<cmsUInt32Number>(kColorCount));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kColorCount));
  cmsDeleteTransform(transform);
  cmsCloseProfile(lab);
  cmsCloseProfile(srgb);
}

// Every Lab value the edits accept: L 0..100, a and b -128..127.
void BM_LabToRgb(benchmark::State& state) {
  std::vector<LabColor> in;
  for (int l = 0; l <= 100; ++l) {
    for (int a = -128; a <= 127; ++a) {
      for (int b = -128; b <= 127; ++b) in.emplace_back(l, a, b);
    }
  }
  std::vector<RgbColor> out(in.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = LabToRgb(in[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

// Every HSV value the edits accept: H 0..359, S and V 0..100 %.
void BM_HsvToRgb(benchmark::State& state) {
  std::vector<HsvColor> in;
  for (int h = 0; h < 360; ++h) {
    for (int s = 0; s <= 100; ++s) {
      for (int v = 0; v <= 100; ++v) in.emplace_back(h, s * 0.01, v * 0.01);
    }
  }
  std::vector<RgbColor> out(in.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = HsvToRgb(in[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

// One item is the whole default list for one colour: what the value list shows.
void BM_RenderDefaultTemplates(benchmark::State& state) {
  const std::vector<std::string> formats = SplitFormatList(kDefaultColorFormats);
  const ColorValue color = RgbColor(51, 153, 102).Value();
  for (auto _ : state) {
    for (const std::string& format : formats) {
      std::string text = RenderColor(color, format);
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_CopyDefaultTemplates(benchmark::State& state) {
  const std::vector<std::string> formats = SplitFormatList(kDefaultColorFormats);
  for (auto _ : state) {
    for (const std::string& format : formats) {
      std::string text = format;
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK_CAPTURE(BM_RgbToLab, in_order, Order::kInOrder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lcms2RgbToLab, in_order, Order::kInOrder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RgbToLab, random_order, Order::kRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lcms2RgbToLab, random_order, Order::kRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbToHsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RgbToCmyk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabToRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HsvToRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDefaultTemplates);
BENCHMARK(BM_CopyDefaultTemplates);

constexpr char kLcms[] = "Little CMS 2, TYPE_Lab_16, cmsFLAGS_NOCACHE";
const bench::Figures kFigures{
    {{"RGB to Lab, 16.7M colours in order", kLcms, bench::ComparatorKind::kIndependent, "ms",
      "ratio<=1"},
     "BM_RgbToLab/in_order",
     "BM_Lcms2RgbToLab/in_order"},
    {{"RGB to Lab, 16.7M colours random order", kLcms, bench::ComparatorKind::kIndependent, "ms",
      "ratio<=1"},
     "BM_RgbToLab/random_order",
     "BM_Lcms2RgbToLab/random_order"},
    {{"value list, default templates", "copies of the template strings",
      bench::ComparatorKind::kFloor, "us", "-"},
     "BM_RenderDefaultTemplates",
     "BM_CopyDefaultTemplates"},
};

}  // namespace
}  // namespace tintara
