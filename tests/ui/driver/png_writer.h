#pragma once
// A minimal PNG encoder for screenshots: 8-bit RGB, stored (uncompressed) deflate blocks.

#include <cstdint>
#include <string>
#include <vector>

namespace tintara::ui {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes per pixel
};

std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, size_t size);

std::string EncodePng(const Image& image);

}  // namespace tintara::ui
