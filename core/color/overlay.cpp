#include "core/color/overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/color/color_operations.h"
#include "core/color/format_template.h"

namespace tintara {
namespace {

constexpr int kEqualColoursTransparency = 50;
constexpr std::string_view kFailureColorTemplate = "RGB(%R,%G,%B)";

std::array<int, 3> Channels(ColorValue value) {
  return {RedOf(value), GreenOf(value), BlueOf(value)};
}

// Non-negative values round half up, negative ones are truncated: a negative share is refused
// anyway, so how it rounds does not matter.
int RoundShare(double share) {
  double truncated = std::trunc(share);
  return static_cast<int>(truncated) + (share - truncated >= 0.5 ? 1 : 0);
}

}  // namespace

ColorValue OverlayResult(ColorValue lower, ColorValue upper, int transparency) {
  // The share of the upper colour, 100 - transparency, is taken in a wider type so that no
  // transparency overflows it; every share beyond 0..100 blends as the nearest one outside does.
  const long long share = kFullTransparency - static_cast<long long>(transparency);
  const long long below = -1, above = kFullTransparency + 1;
  return BlendColors(lower, upper, static_cast<int>(std::clamp(share, below, above)));
}

std::optional<int> InverseOverlayTransparency(ColorValue upper, ColorValue lower,
                                              ColorValue current) {
  auto u = Channels(upper), l = Channels(lower), x = Channels(current);
  std::optional<int> share;
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (u[i] == l[i]) continue;
    int w = RoundShare(100.0 * (x[i] - l[i]) / (u[i] - l[i]));
    if (w < 0 || w > kFullTransparency || (share && *share != w)) return std::nullopt;
    share = w;
  }
  if (!share) {
    if (u != x) return std::nullopt;
    return kEqualColoursTransparency;
  }
  return kFullTransparency - *share;
}

std::string InverseOverlayFailureText(ColorValue upper, ColorValue lower, ColorValue current) {
  return "对不起，无法根据：\n\n上层色（" + RenderColor(upper, kFailureColorTemplate) +
         "），下层色（" + RenderColor(lower, kFailureColorTemplate) +
         "）\n\n来叠加出：\n\n当前颜色（" + RenderColor(current, kFailureColorTemplate) + "）。";
}

}  // namespace tintara
