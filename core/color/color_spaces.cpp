#include "core/color/color_spaces.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

double LinearChannel(std::uint8_t v) {
  double x = v / kByteMax;
  if (x > kSrgbLinearLimit) return std::pow((x + kSrgbOffset) * kSrgbScale, kSrgbGamma);
  return x * kSrgbLinearSlope;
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
  double t = std::trunc(x);
  int result = static_cast<int>(t);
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
  double r = LinearChannel(rgb.R()), g = LinearChannel(rgb.G()), b = LinearChannel(rgb.B());
  double x = (0.436052025 * r + 0.385081593 * g + 0.143087414 * b) * 100 * 0.010371066384158818;
  double y = (0.222491598 * r + 0.71688606 * g + 0.060621486 * b) * 100 * 0.01;
  double z = (0.013929122 * r + 0.097097002 * g + 0.71418547 * b) * 100 * 0.012118112822053995;
  double fx = LabCompand(x), fy = LabCompand(y), fz = LabCompand(z);
  return LabColor(DisplayRound(116 * fy - 16), DisplayRound(500 * (fx - fy)),
                  DisplayRound(200 * (fy - fz)));
}

RgbColor LabToRgb(const LabColor& lab) {
  constexpr double kInverse116 = 0.008620689655172414;
  constexpr double kInverseKappa = 0.0011070519207350825;  // 1 / 903.3
  double y = std::pow((lab.L() + 16) * kInverse116, 3.0);
  if (y < kLabEpsilon) y = lab.L() * kInverseKappa;
  double fy = LabCompand(y);
  double fx = fy + lab.A() * 0.002;
  double fz = fy - lab.B() * 0.005;
  double xs = LabExpand(fx) * 242.36628;
  double ys = y * 255;
  double zs = LabExpand(fz) * 277.63227;
  int r = DisplayRound(3.240479 * xs - 1.53715 * ys - 0.498535 * zs);
  int g = DisplayRound(-0.969256 * xs + 1.875992 * ys + 0.041556 * zs);
  int b = DisplayRound(0.055648 * xs - 0.204043 * ys + 1.057311 * zs);
  return RgbColor(ClampToByte(r), ClampToByte(g), ClampToByte(b));
}

CmykColor RgbToCmyk(const RgbColor& rgb) {
  double k = 1 - std::max({rgb.R(), rgb.G(), rgb.B()}) / kByteMax;
  double half_k = k / 2;
  return CmykColor(1 - rgb.R() / kByteMax - half_k, 1 - rgb.G() / kByteMax - half_k,
                   1 - rgb.B() / kByteMax - half_k, k);
}

RgbColor CmykToRgb(const CmykColor& cmyk) {
  double black = 100 - 100 * cmyk.K();
  auto channel = [black](double ink) {
    double value = std::trunc((100 - 100 * ink) * black * kByteMax * 0.0001);
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, kByteMax));
  };
  return RgbColor(channel(cmyk.C()), channel(cmyk.M()), channel(cmyk.Y()));
}

}  // namespace tintara
