#include "core/picking/screen_area.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tintara {

ScreenRect ScreenRect::Intersect(const ScreenRect& other) const {
  ScreenRect cut{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                 std::min(bottom, other.bottom)};
  return cut.IsEmpty() ? ScreenRect{} : cut;
}

ScreenRect BlockAround(ScreenPoint centre, int radius, const ScreenRect& screen) {
  // 64-bit sums: a pointer position near INT_MAX must not wrap.
  const auto clampToInt = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
  };
  const ScreenRect square{clampToInt(static_cast<long long>(centre.x) - radius),
                          clampToInt(static_cast<long long>(centre.y) - radius),
                          clampToInt(static_cast<long long>(centre.x) + radius + 1),
                          clampToInt(static_cast<long long>(centre.y) + radius + 1)};
  return square.Intersect(screen);
}

ScreenRect KeepPixelSize(const ScreenRect& current, const ScreenRect& suggested) {
  return {suggested.left, suggested.top, suggested.left + current.Width(),
          suggested.top + current.Height()};
}

ScreenRect MonitorAt(ScreenPoint point, const std::vector<ScreenRect>& monitors) {
  // Squared distance from the point to the nearest pixel of the rectangle, in 64 bits.
  const auto distance = [point](const ScreenRect& r) {
    const auto gap = [](long long v, long long low, long long high) {
      return v < low ? low - v : v >= high ? v - high + 1 : 0;
    };
    const long long dx = gap(point.x, r.left, r.right);
    const long long dy = gap(point.y, r.top, r.bottom);
    return dx * dx + dy * dy;
  };
  ScreenRect best;
  long long bestDistance = -1;
  for (const ScreenRect& monitor : monitors) {
    if (monitor.IsEmpty()) continue;
    const long long d = distance(monitor);
    if (bestDistance < 0 || d < bestDistance) {
      best = monitor;
      bestDistance = d;
    }
  }
  return best;
}

PixelBlock::PixelBlock(ScreenRect rect, std::vector<ColorValue> pixels)
    : rect_(rect), pixels_(std::move(pixels)) {
  if (rect_.IsEmpty() || pixels_.size() != static_cast<std::size_t>(rect_.Width()) *
                                               static_cast<std::size_t>(rect_.Height())) {
    rect_ = {};
    pixels_.clear();
  }
}

std::optional<ColorValue> PixelBlock::At(ScreenPoint p) const {
  if (!rect_.Contains(p)) return std::nullopt;
  const auto column = static_cast<std::size_t>(p.x - rect_.left);
  const auto row = static_cast<std::size_t>(p.y - rect_.top);
  return pixels_[row * static_cast<std::size_t>(rect_.Width()) + column];
}

}  // namespace tintara
