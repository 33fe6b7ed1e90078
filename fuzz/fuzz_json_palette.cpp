// A JSON palette (.json) read from any bytes: see palette_round_trip.h.

#include "palette_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckPaletteRoundTrip(tintara::PaletteFormat::kJson, data, size);
}
