#pragma once
// A picture the drawn controls render off the window: rows from the top, each pixel 0x00RRGGBB
// (the byte order of a 32-bit top-down device-independent bitmap), so the window layer copies
// it to the screen as it is.

#include <cstdint>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

constexpr std::uint32_t ToImagePixel(ColorValue color) {
  return static_cast<std::uint32_t>(RedOf(color)) << 16 |
         static_cast<std::uint32_t>(GreenOf(color)) << 8 | BlueOf(color);
}

constexpr ColorValue FromImagePixel(std::uint32_t pixel) {
  return MakeColorValue(static_cast<std::uint8_t>(pixel >> 16),
                        static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel));
}

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height

  // Sized and cleared to black; a negative size counts as 0.
  void Resize(int w, int h);
  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // A one-pixel hollow frame along the picture's edges.
  void Frame(ColorValue color);
};

}  // namespace tintara
