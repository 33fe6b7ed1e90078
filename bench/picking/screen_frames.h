// Frames of the kinds a region pick meets, row by row, made from a seed: the collection
// benchmark times them at 3840 x 2160 and the collection's tests check smaller ones against
// the plain column walk.
//  - noise: `colors` distinct colours in random places, no two neighbours alike by design;
//  - photo: smooth shading with a little grain, so neighbours differ a little and most colours
//    come back nearby (about 1.2 M distinct at 3840 x 2160);
//  - desktop: flat panels, title bars shaded end to end, lines of anti-aliased glyphs and a
//    picture in a window (about 400 k distinct at 3840 x 2160).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "core/color/color_value.h"

namespace tintara::frames {

inline ColorValue Rgb(int r, int g, int b) {
  const auto clamp = [](int v) { return static_cast<ColorValue>(std::clamp(v, 0, 255)); };
  return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

inline std::vector<ColorValue> Noise(int width, int height, std::size_t colors,
                                     std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<ColorValue> palette;
  std::vector<bool> taken(std::size_t{1} << 24);
  while (palette.size() < colors) {
    const ColorValue c = random() & 0xFFFFFF;
    if (!taken[c]) {
      taken[c] = true;
      palette.push_back(c);
    }
  }
  // Every palette colour at least once, the rest drawn at random, all in random places.
  std::vector<ColorValue> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = i < palette.size() ? palette[i] : palette[random() % colors];
  }
  std::shuffle(pixels.begin(), pixels.end(), random);
  return pixels;
}

// Draws the photo-like shading into the rectangle (left, top, width, height) of `pixels`.
inline void PaintPhoto(std::vector<ColorValue>& pixels, int stride, int left, int top, int width,
                       int height, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> phase(0, 6.3);
  double p[6];
  for (double& v : p) v = phase(random);
  std::uniform_int_distribution<int> grain(-2, 2);
  for (int y = 0; y < height; ++y) {
    const double v = static_cast<double>(y) / height;
    for (int x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width;
      const int r = static_cast<int>(128 + 80 * std::sin(5.1 * u + 2.3 * v + p[0]) +
                                     30 * std::sin(13.0 * v + p[1]));
      const int g = static_cast<int>(120 + 70 * std::sin(3.7 * v - 4.4 * u + p[2]) +
                                     35 * std::sin(11.0 * u * v + p[3]));
      const int b = static_cast<int>(110 + 62 * std::sin(6.3 * u * u + 3.1 * v + p[4]) +
                                     40 * std::sin(9.0 * (u - v) + p[5]));
      pixels[static_cast<std::size_t>(top + y) * stride + left + x] =
          Rgb(r + grain(random), g + grain(random), b + grain(random));
    }
  }
}

inline std::vector<ColorValue> Photo(int width, int height, std::uint32_t seed) {
  std::vector<ColorValue> pixels(static_cast<std::size_t>(width) * height);
  PaintPhoto(pixels, width, 0, 0, width, height, seed);
  return pixels;
}

inline std::vector<ColorValue> Desktop(int width, int height, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<ColorValue> pixels(static_cast<std::size_t>(width) * height, Rgb(0, 99, 177));
  const auto fill = [&](int l, int t, int w, int h, ColorValue c) {
    for (int y = std::max(t, 0); y < std::min(t + h, height); ++y) {
      for (int x = std::max(l, 0); x < std::min(l + w, width); ++x) {
        pixels[static_cast<std::size_t>(y) * width + x] = c;
      }
    }
  };
  // Windows from back to front: a title bar shaded from one colour to another, a flat client
  // area, lines of glyphs blended into it, and in every third window a picture.
  const int windows = 12;
  for (int i = 0; i < windows; ++i) {
    const int w =
        std::max(8, static_cast<int>(random() % static_cast<unsigned>(width / 2 + 1)) + width / 5);
    const int h = std::max(
        8, static_cast<int>(random() % static_cast<unsigned>(height / 2 + 1)) + height / 5);
    const int l = static_cast<int>(random() % static_cast<unsigned>(width)) - w / 4;
    const int t = static_cast<int>(random() % static_cast<unsigned>(height)) - h / 4;
    const int bar = std::max(2, h / 24);
    const int r0 = static_cast<int>(random() % 256), g0 = static_cast<int>(random() % 256);
    const int r1 = static_cast<int>(random() % 256), g1 = static_cast<int>(random() % 256);
    for (int x = 0; x < w; ++x) {
      fill(l + x, t, 1, bar, Rgb(r0 + (r1 - r0) * x / w, g0 + (g1 - g0) * x / w, 200));
    }
    const ColorValue paper = i % 2 ? Rgb(255, 255, 255) : Rgb(240, 240, 240);
    fill(l, t + bar, w, h - bar, paper);
    if (i % 3 == 2) {
      const int pl = std::max(l + w / 3, 0), pt = std::max(t + bar + h / 3, 0);
      const int pw = std::min(l + w - w / 3, width) - pl, ph = std::min(t + h - h / 3, height) - pt;
      if (pw > 0 && ph > 0) PaintPhoto(pixels, width, pl, pt, pw, ph, random());
      continue;
    }
    // Glyph cells of 7 x 12 pixels: strokes in the text colour, edges blended with the paper.
    const ColorValue ink =
        Rgb(static_cast<int>(random() % 80), 0, static_cast<int>(random() % 120));
    for (int y = t + bar + 4; y + 12 < t + h; y += 16) {
      for (int x = l + 4; x + 7 < l + w; x += 8) {
        if (random() % 5 == 0) continue;  // a space
        const std::uint32_t glyph = random();
        for (int gy = 0; gy < 12; ++gy) {
          for (int gx = 0; gx < 7; ++gx) {
            const int px = x + gx, py = y + gy;
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const unsigned bit = (glyph >> ((gx * 3 + gy * 5) % 32)) & 3u;
            if (bit == 0) continue;
            const int a = bit == 3 ? 255 : static_cast<int>(random() % 256);
            const auto blend = [&](int shift) {
              const int f = static_cast<int>((ink >> shift) & 0xFF);
              const int p = static_cast<int>((paper >> shift) & 0xFF);
              return p + (f - p) * a / 255;
            };
            pixels[static_cast<std::size_t>(py) * width + px] = Rgb(blend(16), blend(8), blend(0));
          }
        }
      }
    }
  }
  return pixels;
}

}  // namespace tintara::frames
