#pragma once
// The magnifier's enlargement done in memory: nearest-neighbour, each target pixel taking the
// source pixel its position falls on, as a plain stretch of one bitmap onto another does
// (no blending). Pixels are 32-bit words in rows of `stride` words; any pixel layout.

#include <cstdint>

namespace tintara {

struct PixelRows {
  std::uint32_t* pixels;
  int width;
  int height;
  int stride;  // words from one row to the next
};

// Target pixel (x, y) takes source pixel (x * sw / tw, y * sh / th), truncated. Nothing
// happens when either side is empty.
void StretchNearest(const PixelRows& source, const PixelRows& target);

// The magnifier's frame (the area's outermost pixels) and crosshair (column crossX and row
// crossY, counted in the area) in one pixel value.
void DrawFrameAndCross(const PixelRows& area, int crossX, int crossY, std::uint32_t ink);

// The outermost pixels of the half-open rectangle (left, top, right, bottom), counted in the
// area and cut to it; nothing for an empty rectangle.
void DrawOutline(const PixelRows& area, int left, int top, int right, int bottom,
                 std::uint32_t ink);

}  // namespace tintara
