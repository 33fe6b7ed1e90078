#include "core/picking/pixel_stretch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tintara {

void StretchNearest(const PixelRows& source, const PixelRows& target) {
  if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return;
  // One division per column and per row, none per pixel.
  std::vector<int> columns(static_cast<std::size_t>(target.width));
  for (int x = 0; x < target.width; ++x) {
    columns[static_cast<std::size_t>(x)] =
        static_cast<int>(static_cast<long long>(x) * source.width / target.width);
  }
  for (int y = 0; y < target.height; ++y) {
    const int sourceRow =
        static_cast<int>(static_cast<long long>(y) * source.height / target.height);
    const std::uint32_t* from =
        source.pixels + static_cast<std::ptrdiff_t>(sourceRow) * source.stride;
    std::uint32_t* to = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    for (int x = 0; x < target.width; ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
  }
}

void DrawFrameAndCross(const PixelRows& area, int crossX, int crossY, std::uint32_t ink) {
  if (area.width <= 0 || area.height <= 0) return;
  const auto row = [&](int y) {
    if (y < 0 || y >= area.height) return;
    std::uint32_t* line = area.pixels + static_cast<std::ptrdiff_t>(y) * area.stride;
    for (int x = 0; x < area.width; ++x) line[x] = ink;
  };
  const auto column = [&](int x) {
    if (x < 0 || x >= area.width) return;
    for (int y = 0; y < area.height; ++y) {
      area.pixels[static_cast<std::ptrdiff_t>(y) * area.stride + x] = ink;
    }
  };
  row(0);
  row(area.height - 1);
  row(crossY);
  column(0);
  column(area.width - 1);
  column(crossX);
}

}  // namespace tintara

namespace tintara {

void DrawOutline(const PixelRows& area, int left, int top, int right, int bottom,
                 std::uint32_t ink) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, area.width);
  bottom = std::min(bottom, area.height);
  if (right <= left || bottom <= top) return;
  const auto at = [&](int x, int y) -> std::uint32_t& {
    return area.pixels[static_cast<std::ptrdiff_t>(y) * area.stride + x];
  };
  for (int x = left; x < right; ++x) at(x, top) = at(x, bottom - 1) = ink;
  for (int y = top; y < bottom; ++y) at(left, y) = at(right - 1, y) = ink;
}

}  // namespace tintara
