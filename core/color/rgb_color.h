#pragma once

#include <cstdint>

#include "core/color/color_value.h"

namespace tintara {

// Three bytes; the record every cross conversion between the other colour spaces passes through.
class RgbColor {
 public:
  constexpr RgbColor() = default;
  constexpr RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r_(r), g_(g), b_(b) {}
  constexpr explicit RgbColor(ColorValue value)
      : r_(RedOf(value)), g_(GreenOf(value)), b_(BlueOf(value)) {}

  constexpr std::uint8_t R() const { return r_; }
  constexpr std::uint8_t G() const { return g_; }
  constexpr std::uint8_t B() const { return b_; }
  constexpr void SetR(std::uint8_t r) { r_ = r; }
  constexpr void SetG(std::uint8_t g) { g_ = g; }
  constexpr void SetB(std::uint8_t b) { b_ = b; }

  constexpr ColorValue Value() const { return MakeColorValue(r_, g_, b_); }

  friend constexpr bool operator==(const RgbColor&, const RgbColor&) = default;

 private:
  std::uint8_t r_ = 0;
  std::uint8_t g_ = 0;
  std::uint8_t b_ = 0;
};

}  // namespace tintara
