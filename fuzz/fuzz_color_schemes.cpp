// The interface colour scheme list on any bytes: no crash, "无" always first, and the stored
// form of what was read reads back to the same list.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/mainwnd/color_scheme_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintara;
  const std::vector<ColorScheme> schemes =
      ParseColorSchemes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (schemes.empty() || schemes.front().name != kPlainSchemeName) __builtin_trap();
  if (ParseColorSchemes(FormatColorSchemes(schemes)) != schemes) __builtin_trap();
  (void)SchemeAt(schemes, static_cast<int>(size) - 2);
  return 0;
}
