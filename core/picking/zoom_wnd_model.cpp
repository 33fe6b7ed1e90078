#include "core/picking/zoom_wnd_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/color/color_operations.h"
#include "core/color/format_template.h"

namespace tintara {

int MagnifierSourceSide(int width, int factor) {
  const double area = std::trunc(static_cast<double>(width) * width / (factor < 1 ? 1 : factor));
  return static_cast<int>(std::trunc(std::sqrt(area)));
}

ScreenRect MagnifierSourceRect(ScreenPoint pointer, int side) {
  const int half = side / 2;
  return {pointer.x - half, pointer.y - half, pointer.x + half, pointer.y + half};
}

ScreenRect MagnifierWindowRect(ScreenPoint pointer, int width, const ScreenRect& screen) {
  // 64-bit: 2 * width of a very wide desktop must not wrap.
  const long long twoThirdsX = screen.left + 2LL * screen.Width() / 3;
  const long long twoThirdsY = screen.top + 2LL * screen.Height() / 3;
  ScreenRect rect;
  if (pointer.x > twoThirdsX) {
    rect.left = pointer.x - kMagnifierPointerOffset - width;
    rect.right = pointer.x - kMagnifierPointerOffset;
  } else {
    rect.left = pointer.x + kMagnifierPointerOffset;
    rect.right = pointer.x + kMagnifierPointerOffset + width;
  }
  if (pointer.y > twoThirdsY) {
    rect.top = pointer.y - kMagnifierPointerOffset - width;
    rect.bottom = pointer.y - kMagnifierPointerOffset + kMagnifierHintHeight;
  } else {
    rect.top = pointer.y + kMagnifierPointerOffset;
    rect.bottom = pointer.y + kMagnifierPointerOffset + width + kMagnifierHintHeight;
  }
  return rect;
}

MagnifierPicture MagnifierPictureOf(int width) {
  return {{0, 0, width, kMagnifierHintHeight},
          {0, kMagnifierHintHeight, width, width + kMagnifierHintHeight},
          width / 2,
          kMagnifierHintHeight + width / 2};
}

std::string MagnifierHint(ColorValue given, std::string_view format, int sampleSize) {
  std::string hint = RenderColor(InvertColor(given), format.empty() ? kWebColorTemplate : format);
  if (sampleSize > 1) {
    const std::string side = std::to_string(sampleSize);
    hint += " " + side + "×" + side;
  }
  return hint;
}

ScreenRect MagnifierSampleOutline(int width, int side, int sampleSize) {
  // The stretch shows source column c on the zoom columns x with trunc(x * sw / W) == c; the
  // pointer's pixel is source column side / 2 (MagnifierSourceRect).
  const long long sourceWidth = 2LL * (side / 2);
  if (sampleSize <= 1 || sourceWidth <= 0 || width <= 0) return {};
  const long long first = side / 2 - sampleSize / 2;
  const long long last = side / 2 + sampleSize / 2;
  // The first zoom pixel of a source column, ceil(c * W / sw).
  const auto start = [&](long long column) {
    return (std::max(column, 0LL) * width + sourceWidth - 1) / sourceWidth;
  };
  const auto clampToArea = [width](long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, width));
  };
  const int low = clampToArea(start(first) - 1);
  const int high = clampToArea(start(last + 1) + 1);
  return {low, low, high, high};
}

}  // namespace tintara
