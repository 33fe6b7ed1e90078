#include "core/color/color_spaces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/color/cube_root.h"

namespace tintara {
namespace {

constexpr double kZeroTolerance = 0.001;
constexpr double kByteMax = 255.0;
constexpr int kDegreesPerSector = 60;
constexpr int kFullCircle = 360;

std::uint8_t ClampToByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// sRGB companding of one channel.
constexpr double kSrgbLinearLimit = 0.04045;
constexpr double kSrgbOffset = 0.055;
constexpr double kSrgbScale = 0.9478672985781991;  // 1 / 1.055
constexpr double kSrgbGamma = 2.4;
constexpr double kSrgbLinearSlope = 0.07739938080495357;  // 1 / 12.92

double LinearChannel(int v) {
  double x = v / kByteMax;
  if (x > kSrgbLinearLimit) return std::pow((x + kSrgbOffset) * kSrgbScale, kSrgbGamma);
  return x * kSrgbLinearSlope;
}

// What RgbToLab looks up: the sRGB curve, which depends on one byte only and so is held
// exactly, and the cube root's polynomials.
struct LabTables {
  LabTables() {
    for (int v = 0; v < 256; ++v) linear[v] = LinearChannel(v);
  }
  std::array<double, 256> linear;
  ApproximateCubeRoot cube_root;
};

// Built on first use and never changed afterwards.
const LabTables& Tables() {
  static const LabTables tables;
  return tables;
}

// The Lab companding function f(t) and its constants.
constexpr double kLabEpsilon = 0.008856;
constexpr double kOneThird = 0.3333333333333333;
constexpr double kLabKappaSlope = 7.787;
constexpr double kLabOffset = 0.13793103448275862;  // 16 / 116

double LabCompand(double t) {
  if (t > kLabEpsilon) return std::pow(t, kOneThird);
  return kLabKappaSlope * t + kLabOffset;
}

// L, a and b computed with the approximate cube root are off by at most 500 times twice its
// error (2e-7); a value this far from every rounding step rounds as the exact one would.
constexpr double kRoundingMargin = 1e-5;

// Display rounding of a value that lies clear of its rounding steps, which sit at +-(k + 0.5)
// (near zero every value gives 0): there it is simply the nearest integer. `clear` is false
// when the value is too close to a step to decide. Adding 1.5 * 2^52 rounds a double of
// magnitude below 2^51 to the nearest integer and leaves it, in two's complement, in the low
// bits of the sum, which keeps the conversion's dependency chain short.
struct ClearRounding {
  int value;
  bool clear;
};

ClearRounding RoundIfClear(double x) {
  constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
  double shifted = x + kRoundingShift;
  double nearest = shifted - kRoundingShift;
  return {static_cast<int>(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted))),
          std::fabs(x - nearest) < 0.5 - kRoundingMargin};
}

// X/Xn, Y/Yn and Z/Zn as the formula computes them, scaling each weighted sum by 100 and then
// by the reciprocal of the white point's component.
class Xyz {
 public:
  Xyz(const RgbColor& rgb, const LabTables& tables) {
    double r = tables.linear[rgb.R()], g = tables.linear[rgb.G()], b = tables.linear[rgb.B()];
    sums_ = {0.436052025 * r + 0.385081593 * g + 0.143087414 * b,
             0.222491598 * r + 0.71688606 * g + 0.060621486 * b,
             0.013929122 * r + 0.097097002 * g + 0.71418547 * b};
  }

  double Exact(int axis) const { return sums_[axis] * 100 * kWhiteReciprocals[axis]; }
  // The same with the two factors merged: off by a few ulps at most, which is nothing beside the
  // cube root's own error, and one multiplication shorter on the way to it.
  double Quick(int axis) const { return sums_[axis] * kMergedScales[axis]; }

 private:
  static constexpr std::array<double, 3> kWhiteReciprocals = {
      0.010371066384158818,  // 1 / 96.4221
      0.01,
      0.012118112822053995,  // 1 / 82.5211
  };
  static constexpr std::array<double, 3> kMergedScales = {
      100 * kWhiteReciprocals[0], 100 * kWhiteReciprocals[1], 100 * kWhiteReciprocals[2]};

  std::array<double, 3> sums_;
};

enum Axis { kX, kY, kZ };

// f(t) of the given axis, with the approximate cube root; NaN where t lies so close to the
// threshold that the quick t cannot tell which side the exact one is on (NaN then makes
// RoundIfClear report the colour as undecided).
double ApproximateLabCompand(const Xyz& xyz, int axis, const ApproximateCubeRoot& cube_root) {
  // The quick and the exact t differ by a few ulps at most.
  constexpr double kAboveThreshold = kLabEpsilon * (1 + 1e-14);
  constexpr double kBelowThreshold = kLabEpsilon * (1 - 1e-14);
  double quick = xyz.Quick(axis);
  if (quick > kAboveThreshold) return cube_root(quick);
  if (quick < kBelowThreshold) return kLabKappaSlope * xyz.Exact(axis) + kLabOffset;
  return std::numeric_limits<double>::quiet_NaN();
}

double LabExpand(double f) {
  constexpr double kLinearLimit = 0.206893;
  constexpr double kInverseSlope = 0.1284191601386927;  // 1 / 7.787
  if (f > kLinearLimit) return std::pow(f, 3.0);
  return (f - kLabOffset) * kInverseSlope;
}

}  // namespace

int DisplayRound(double x) {
  if (!(x < -kZeroTolerance || x > kZeroTolerance)) return 0;  // also catches NaN
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  int result = static_cast<int>(x);  // truncates toward zero
  double t = result;
  if (x > 0) return x - t >= 0.5 ? result + 1 : result;
  return x - t <= -0.5 ? result - 1 : result;
}

bool NearlyEqual(double a, double b) { return std::fabs(b - a) <= kZeroTolerance; }

HsvColor RgbToHsv(const RgbColor& rgb) {
  int r = rgb.R(), g = rgb.G(), b = rgb.B();
  int mx = std::max({r, g, b});
  int mn = std::min({r, g, b});
  int d = mx - mn;
  if (mx == 0) return HsvColor();
  double v = mx / kByteMax;
  if (d == 0) return HsvColor(0, 0.0, v);
  double s = static_cast<double>(d) / mx;
  double h;
  if (r == mx) {
    h = static_cast<double>(g - b) / d;
  } else if (g == mx) {
    h = 2 + static_cast<double>(b - r) / d;
  } else {
    h = 4 + static_cast<double>(r - g) / d;
  }
  int hue = DisplayRound(h * kDegreesPerSector);
  if (hue < 0) hue += kFullCircle;
  return HsvColor(hue, s, v);
}

RgbColor HsvToRgb(const HsvColor& hsv) {
  int vi = DisplayRound(hsv.V() * kByteMax);
  int si = DisplayRound(hsv.S() * kByteMax);
  double ch = static_cast<double>(si) * vi / kByteMax;
  double m = vi - ch;
  int h = hsv.H();
  double sector = h / static_cast<double>(kDegreesPerSector);
  double r, g, b;
  if (h <= 60) {
    r = vi, g = m + ch * h / kDegreesPerSector, b = m;
  } else if (h < 120) {
    r = m + ch * (2 - sector), g = vi, b = m;
  } else if (h < 180) {
    r = m, g = vi, b = m + ch * (sector - 2);
  } else if (h < 240) {
    r = m, g = m + ch * (4 - sector), b = vi;
  } else if (h <= 300) {
    r = m + ch * (sector - 4), g = m, b = vi;
  } else {
    r = vi, g = m, b = m + ch * (kFullCircle - h) / kDegreesPerSector;
  }
  return RgbColor(ClampToByte(DisplayRound(r)), ClampToByte(DisplayRound(g)),
                  ClampToByte(DisplayRound(b)));
}

LabColor RgbToLab(const RgbColor& rgb) {
  const LabTables& tables = Tables();
  Xyz xyz(rgb, tables);
  double fy = ApproximateLabCompand(xyz, kY, tables.cube_root);
  ClearRounding l = RoundIfClear(116 * fy - 16);
  ClearRounding a = RoundIfClear(500 * (ApproximateLabCompand(xyz, kX, tables.cube_root) - fy));
  ClearRounding b = RoundIfClear(200 * (fy - ApproximateLabCompand(xyz, kZ, tables.cube_root)));
  if (l.clear & a.clear & b.clear) return LabColor(l.value, a.value, b.value);
  // Too close to a rounding step for the approximation to decide: the exact formula does.
  fy = LabCompand(xyz.Exact(kY));
  return LabColor(DisplayRound(116 * fy - 16), DisplayRound(500 * (LabCompand(xyz.Exact(kX)) - fy)),
                  DisplayRound(200 * (fy - LabCompand(xyz.Exact(kZ)))));
}

double LabLightnessToY(int l) {
  constexpr double kInverse116 = 0.008620689655172414;
  constexpr double kInverseKappa = 0.0011070519207350825;  // 1 / 903.3
  // In floating point, so that no value typed into an edit can overflow an int.
  double y = std::pow((l + 16.0) * kInverse116, 3.0);
  if (y < kLabEpsilon) y = l * kInverseKappa;
  return y;
}

double LabCompandY(double y) { return LabCompand(y); }

double LabScaledX(double fy, int a) { return LabExpand(fy + a * 0.002) * 242.36628; }

double LabScaledY(double y) { return y * 255; }

double LabScaledZ(double fy, int b) { return LabExpand(fy - b * 0.005) * 277.63227; }

RgbColor ScaledXyzToRgb(double xs, double ys, double zs) {
  int r = DisplayRound(3.240479 * xs - 1.53715 * ys - 0.498535 * zs);
  int g = DisplayRound(-0.969256 * xs + 1.875992 * ys + 0.041556 * zs);
  int b = DisplayRound(0.055648 * xs - 0.204043 * ys + 1.057311 * zs);
  return RgbColor(ClampToByte(r), ClampToByte(g), ClampToByte(b));
}

RgbColor LabToRgb(const LabColor& lab) {
  double y = LabLightnessToY(lab.L());
  double fy = LabCompandY(y);
  return ScaledXyzToRgb(LabScaledX(fy, lab.A()), LabScaledY(y), LabScaledZ(fy, lab.B()));
}

CmykColor RgbToCmyk(const RgbColor& rgb) {
  double k = 1 - std::max({rgb.R(), rgb.G(), rgb.B()}) / kByteMax;
  double half_k = k / 2;
  return CmykColor(1 - rgb.R() / kByteMax - half_k, 1 - rgb.G() / kByteMax - half_k,
                   1 - rgb.B() / kByteMax - half_k, k);
}

RgbColor CmykToRgb(const CmykColor& cmyk) {
  double black = 100 - 100 * cmyk.K();
  // Inks outside 0..1 arrive only half-typed; they give the nearest byte.
  auto channel = [black](double ink) -> std::uint8_t {
    double value = (100 - 100 * ink) * black * kByteMax * 0.0001;
    if (!(value > 0)) return 0;                                         // also NaN
    return value >= kByteMax ? 255 : static_cast<std::uint8_t>(value);  // truncates
  };
  return RgbColor(channel(cmyk.C()), channel(cmyk.M()), channel(cmyk.Y()));
}

double SrgbToLinear(std::uint8_t channel) { return Tables().linear[channel]; }

}  // namespace tintara
