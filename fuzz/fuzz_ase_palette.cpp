// An Adobe Swatch Exchange file (.ase) read from any bytes: see palette_round_trip.h.

#include "palette_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckPaletteRoundTrip(tintara::PaletteFormat::kAse, data, size);
}
