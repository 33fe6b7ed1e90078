// The saved-colour reader on any bytes: no crash, at most 100 distinct colours, and its own
// decimal form reads back, to its end, to the same list.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/collection/saved_color_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tintara::SavedColorList;
  const std::deque<tintara::ColorValue> colors =
      SavedColorList::Parse(std::string_view(reinterpret_cast<const char*>(data), size)).colors;
  if (colors.size() > SavedColorList::kCapacity) __builtin_trap();
  std::string written;
  for (const tintara::ColorValue color : colors) {
    if (color > tintara::kMaxColorValue) __builtin_trap();
    if (std::count(colors.begin(), colors.end(), color) != 1) __builtin_trap();
    written += std::to_string(color) + ' ';
  }
  const SavedColorList::Parsed reread = SavedColorList::Parse(written);
  if (reread.colors != colors || !reread.toTheEnd) __builtin_trap();
  return 0;
}
