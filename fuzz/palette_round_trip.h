#pragma once
// What every palette reader must do with any bytes: no crash, and whatever it reads must write
// out and read back to the same groups.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/collection/palette_file.h"

inline int CheckPaletteRoundTrip(tintara::PaletteFormat format, const std::uint8_t* data,
                                 std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tintara::PaletteRead read = tintara::ReadPalette(format, bytes);
  if (!read.error.empty()) {
    if (!read.groups.empty()) __builtin_trap();  // a refused file adds nothing
    return 0;
  }
  const std::string_view title = read.groups.empty() ? std::string_view() : read.groups[0].name;
  const tintara::PaletteRead again =
      tintara::ReadPalette(format, tintara::WritePalette(format, read.groups, title));
  if (!again.error.empty() || again.groups != read.groups) __builtin_trap();
  return 0;
}
