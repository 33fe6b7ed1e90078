#include "core/color/cube_root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tintara {
namespace {

const ApproximateCubeRoot kCubeRoot;

double RelativeError(double t) {
  double exact = std::cbrt(t);
  return std::fabs(kCubeRoot(t) - exact) / exact;
}

// The Lab conversion feeds it X/Xn, Y/Yn and Z/Zn, which lie in 0.008856..1.0001; the error
// bound must hold there densely, and it holds for every exponent.
TEST(CubeRootTest, StaysWithinTheStatedErrorBound) {
  double worst = 0;
  for (double t = 0.008856; t < 1.01; t += 1.0 / 1048576) worst = std::max(worst, RelativeError(t));
  for (double t = 1e-300; t < 1e300; t *= 1.37) worst = std::max(worst, RelativeError(t));
  EXPECT_LT(worst, kCubeRootRelativeError);
}

TEST(CubeRootTest, ExactCubesComeOutClose) {
  for (double root : {1.0, 2.0, 0.5, 0.25, 3.0, 0.3, 0.9999}) {
    EXPECT_NEAR(kCubeRoot(root * root * root), root, root * kCubeRootRelativeError);
  }
}

}  // namespace
}  // namespace tintara
