#pragma once
// A cube root for the Lab conversion that needs no libm call where RgbToLab needs it, for t in
// [2^-7, 2): each 1/64 of an octave has its own cubic Taylor polynomial, picked by the bits of t.
// Elsewhere it is std::cbrt. Its relative error stays below kCubeRootRelativeError everywhere;
// RgbToLab relies on that bound to know when the exact std::pow is still needed.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tintara {

inline constexpr double kCubeRootRelativeError = 2e-10;

class ApproximateCubeRoot {
 public:
  ApproximateCubeRoot();

  // Inline, because RgbToLab calls it three times per colour.
  double operator()(double t) const {
    // Sign, exponent and the top mantissa bits together number the segment.
    auto segment_number = std::bit_cast<std::uint64_t>(t) >> kSegmentShift;
    std::uint64_t index = segment_number - kFirstSegmentNumber;
    if (index >= kSegmentCount) return std::cbrt(t);
    const Segment& s = segments_[index];
    double d = t - s.center;
    double d2 = d * d;
    return (s.k[0] + s.k[1] * d) + d2 * (s.k[2] + s.k[3] * d);
  }

 private:
  static constexpr int kMantissaBits = 52;
  static constexpr int kSegmentBits = 6;
  static constexpr int kSegmentShift = kMantissaBits - kSegmentBits;
  static constexpr int kSegmentsPerOctave = 1 << kSegmentBits;
  static constexpr int kFirstExponent = -7;  // 2^-7 = 0.0078 lies below the Lab threshold 0.008856
  static constexpr int kOctaves = 8;         // up to 2: X/Xn, Y/Yn and Z/Zn stay below 1.0001
  static constexpr std::uint64_t kExponentBias = 1023;
  static constexpr std::uint64_t kFirstSegmentNumber = (kExponentBias + kFirstExponent)
                                                       << kSegmentBits;
  static constexpr std::uint64_t kSegmentCount = kOctaves * kSegmentsPerOctave;

  // The Taylor polynomial of t^(1/3) about the middle of one segment, in t - center.
  struct Segment {
    double center;
    std::array<double, 4> k;
  };

  std::array<Segment, kSegmentCount> segments_;
};

}  // namespace tintara
