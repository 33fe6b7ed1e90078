#pragma once
// The one form in which colours pass between windows and are stored: 0x00BBGGRR, red in the
// low byte, the top byte always 0.

#include <cstdint>

namespace tintara {

using ColorValue = std::uint32_t;

inline constexpr ColorValue kMaxColorValue = 0xFFFFFF;

constexpr ColorValue MakeColorValue(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<ColorValue>(r) | static_cast<ColorValue>(g) << 8 |
         static_cast<ColorValue>(b) << 16;
}

constexpr std::uint8_t RedOf(ColorValue value) { return static_cast<std::uint8_t>(value); }
constexpr std::uint8_t GreenOf(ColorValue value) { return static_cast<std::uint8_t>(value >> 8); }
constexpr std::uint8_t BlueOf(ColorValue value) { return static_cast<std::uint8_t>(value >> 16); }

}  // namespace tintara
