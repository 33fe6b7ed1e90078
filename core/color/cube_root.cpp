#include "core/color/cube_root.h"

namespace tintara {

ApproximateCubeRoot::ApproximateCubeRoot() {
  for (std::uint64_t i = 0; i < kSegmentCount; ++i) {
    double octave = std::ldexp(1.0, kFirstExponent + static_cast<int>(i / kSegmentsPerOctave));
    double c =
        octave * (1 + (static_cast<double>(i % kSegmentsPerOctave) + 0.5) / kSegmentsPerOctave);
    double root = std::cbrt(c);
    // d^n/dt^n t^(1/3) / n! at c, for n = 0..3.
    segments_[i] = {c, {root, root / (3 * c), -root / (9 * c * c), 5 * root / (81 * c * c * c)}};
  }
}

}  // namespace tintara
