#include "core/shell/balloon_geometry.h"

namespace tintara::balloon {
namespace {

// sqrt(1/2), as the inscribed rectangle of an ellipse has it for its half sizes.
constexpr double kInscribedRatio = 0.7071085623775817952;
constexpr int kPointerDepth = 15;
constexpr int kPointerTopAbove = 10;
constexpr int kPointerHalfBase = 5;

}  // namespace

Outline OutlineOf(int width, int height) {
  const int middle = height / 2;
  return {{kPointerWidth, 0, width, height},
          {{{0, middle - kPointerTopAbove},
            {kPointerDepth, middle - kPointerHalfBase},
            {kPointerDepth, middle + kPointerHalfBase}}}};
}

PixelRect TextRect(int width, int height) {
  const int w = width - kPointerWidth;
  const int dx = static_cast<int>(w * 0.5 * kInscribedRatio);
  const int dy = static_cast<int>(height * 0.5 * kInscribedRatio);
  return {w / 2 - dx + kPointerWidth, height / 2 - dy, w / 2 + dx + kPointerWidth, height / 2 + dy};
}

}  // namespace tintara::balloon
