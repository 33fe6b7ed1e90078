// Arbitrary bytes as colour text, as format templates and as format lists: nothing may crash,
// and what the engine writes it must read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/color/color_text.h"
#include "core/color/color_value.h"
#include "core/color/format_template.h"

namespace {

using namespace tintara;

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadsBackWhatItWrites(ColorValue value) {
  for (std::string_view format : {kWebColorTemplate, kJustDigitalKeyword}) {
    RgbColor rgb;
    std::string error = "x";
    Check(ParseColorText(RenderColor(value, format), format, rgb, &error));
    Check(rgb.Value() == (value & kMaxColorValue) && error.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);

  RgbColor rgb;
  std::string error;
  for (std::string_view format : {kWebColorTemplate, kJustDigitalKeyword, input}) {
    if (ParseColorText(input, format, rgb, &error)) {
      Check(error.empty());
      ReadsBackWhatItWrites(rgb.Value());
    } else {
      Check(!error.empty());
    }
  }
  ParseWebColor(input, rgb);

  ColorValue value = 0;
  for (std::size_t i = 0; i < size && i < 4; ++i) value |= ColorValue{data[i]} << (8 * i);
  RenderColor(value, input);
  ReadsBackWhatItWrites(value);

  std::string escaped = EscapeAt(input);
  Check(escaped.size() >= input.size() && UnescapeAt(escaped) == input);
  UnescapeAt(input);
  // A single template stored as the whole list comes back as itself.
  if (!input.empty())
    Check(SplitFormatList(escaped) == std::vector<std::string>{std::string(input)});

  std::size_t total = 0;
  for (const std::string& format : SplitFormatList(input)) {
    RenderColor(value, format);
    total += format.size();
  }
  Check(total <= input.size());

  for (int start : {-1, 0, static_cast<int>(size / 2), static_cast<int>(size)}) {
    int position = start;
    std::string format;
    while (NextFormat(input, position, format))
      Check(position > 0 && position <= static_cast<int>(size));
  }
  return 0;
}
