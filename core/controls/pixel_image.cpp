#include "core/controls/pixel_image.h"

#include <algorithm>

namespace tintara {

void PixelImage::Resize(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

void PixelImage::Frame(ColorValue color) {
  if (width <= 0 || height <= 0) return;
  const std::uint32_t pixel = ToImagePixel(color);
  std::fill_n(Row(0), width, pixel);
  std::fill_n(Row(height - 1), width, pixel);
  for (int y = 0; y < height; ++y) {
    Row(y)[0] = pixel;
    Row(y)[width - 1] = pixel;
  }
}

}  // namespace tintara
