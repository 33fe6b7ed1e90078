// The picture header reader on any bytes: no crash and no read outside them, the verdict is the
// limit applied to every declared size, and the reading stops at the first size refused.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/shell/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintara::picture;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool allFit = true;
  std::size_t count = 0;
  ForEachDeclaredSize(bytes, [&](DeclaredSize declared) {
    // Every field is at most 32 bits wide; a GIF extent adds two 16-bit fields.
    if (declared.width > 0xFFFFFFFFu || declared.height > 0xFFFFFFFFu) __builtin_trap();
    allFit = allFit && FitsLimits(declared);
    ++count;
    return true;
  });
  if (DeclaredSizesFit(bytes) != allFit) __builtin_trap();
  std::size_t untilRefused = 0;
  ForEachDeclaredSize(bytes, [&](DeclaredSize) {
    ++untilRefused;
    return false;
  });
  if (untilRefused != (count > 0 ? 1u : 0u)) __builtin_trap();
  return 0;
}
