#include "core/picking/zoom_wnd_model.h"

#include <cmath>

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

std::string MagnifierHint(ColorValue given, std::string_view format) {
  return RenderColor(InvertColor(given), format.empty() ? kWebColorTemplate : format);
}

}  // namespace tintara
