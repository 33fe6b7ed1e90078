// Every one of the 2^24 colours against a plain transcription of the conversion formulas. The
// production RgbToLab takes shortcuts for speed (a table for the sRGB curve, an approximate
// cube root checked against the rounding); this is where they have to prove they change no
// result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/color/color_spaces.h"
#include "core/color/color_value.h"

namespace tintara {
namespace {

int ReferenceRound(double x) {
  if (x >= -0.001 && x <= 0.001) return 0;
  double t = std::trunc(x);
  if (x > 0.001) return static_cast<int>(x - t >= 0.5 ? t + 1 : t);
  return static_cast<int>(x - t <= -0.5 ? t - 1 : t);
}

HsvColor ReferenceHsv(int r, int g, int b) {
  int mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  if (mx == 0) return HsvColor(0, 0, 0);
  double v = mx / 255.0;
  double s = static_cast<double>(d) / mx;
  if (d == 0) return HsvColor(0, 0, v);
  double h;
  if (r == mx) {
    h = static_cast<double>(g - b) / d;
  } else if (g == mx) {
    h = 2 + static_cast<double>(b - r) / d;
  } else {
    h = 4 + static_cast<double>(r - g) / d;
  }
  int hue = ReferenceRound(h * 60);
  return HsvColor(hue < 0 ? hue + 360 : hue, s, v);
}

double ReferenceLinear(int v) {
  double x = v / 255.0;
  if (x > 0.04045) return std::pow((x + 0.055) * 0.9478672985781991, 2.4);
  return x * 0.07739938080495357;
}

double ReferenceF(double t) {
  if (t > 0.008856) return std::pow(t, 0.3333333333333333);
  return 7.787 * t + 0.13793103448275862;
}

LabColor ReferenceLab(int r8, int g8, int b8) {
  double r = ReferenceLinear(r8), g = ReferenceLinear(g8), b = ReferenceLinear(b8);
  double x = (0.436052025 * r + 0.385081593 * g + 0.143087414 * b) * 100 * 0.010371066384158818;
  double y = (0.222491598 * r + 0.71688606 * g + 0.060621486 * b) * 100 * 0.01;
  double z = (0.013929122 * r + 0.097097002 * g + 0.71418547 * b) * 100 * 0.012118112822053995;
  return LabColor(ReferenceRound(116 * ReferenceF(y) - 16),
                  ReferenceRound(500 * (ReferenceF(x) - ReferenceF(y))),
                  ReferenceRound(200 * (ReferenceF(y) - ReferenceF(z))));
}

CmykColor ReferenceCmyk(int r, int g, int b) {
  double k = 1 - std::max({r, g, b}) / 255.0;
  return CmykColor(1 - r / 255.0 - k / 2, 1 - g / 255.0 - k / 2, 1 - b / 255.0 - k / 2, k);
}

// What one worker found: the number of differing colours and the first of them.
struct Mismatches {
  std::uint64_t count = 0;
  std::string first;
};

void Compare(ColorValue begin, ColorValue end, Mismatches& out) {
  for (ColorValue value = begin; value < end; ++value) {
    RgbColor rgb(value);
    int r = rgb.R(), g = rgb.G(), b = rgb.B();
    bool hsv_ok = RgbToHsv(rgb) == ReferenceHsv(r, g, b);
    bool lab_ok = RgbToLab(rgb) == ReferenceLab(r, g, b);
    bool cmyk_ok = RgbToCmyk(rgb) == ReferenceCmyk(r, g, b);
    if (hsv_ok && lab_ok && cmyk_ok) continue;
    if (out.count++ == 0) {
      std::ostringstream text;
      text << "RGB(" << r << "," << g << "," << b << ")" << (hsv_ok ? "" : " HSV")
           << (lab_ok ? "" : " Lab") << (cmyk_ok ? "" : " CMYK");
      out.first = text.str();
    }
  }
}

TEST(ExhaustiveConversionTest, EveryColourMatchesTheFormulas) {
  constexpr ColorValue kColorCount = kMaxColorValue + 1;
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 64u);
  std::vector<Mismatches> results(workers);
  std::vector<std::thread> threads;
  ColorValue chunk = (kColorCount + workers - 1) / workers;
  for (unsigned i = 0; i < workers; ++i) {
    ColorValue begin = std::min(kColorCount, i * chunk);
    ColorValue end = std::min(kColorCount, begin + chunk);
    threads.emplace_back(Compare, begin, end, std::ref(results[i]));
  }
  for (std::thread& t : threads) t.join();
  for (const Mismatches& m : results) EXPECT_EQ(m.count, 0u) << "first: " << m.first;
}

}  // namespace
}  // namespace tintara
