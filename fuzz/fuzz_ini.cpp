// Arbitrary bytes as a settings file: parsing never fails, an unchanged file serialises to its
// own bytes, what the save writes loads back as the same settings, and a second load and save
// changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/ini_file.h"
#include "core/app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintara;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini(bytes);
  if (ini.Serialize() != bytes) __builtin_trap();

  Settings settings;
  LoadSettings(ini, settings);
  StoreSettings(settings, ini);
  const std::string saved = ini.Serialize();

  IniFile reparsed(saved);
  if (reparsed.Serialize() != saved) __builtin_trap();
  Settings reloaded;
  LoadSettings(reparsed, reloaded);
  if (!(reloaded == settings)) __builtin_trap();
  StoreSettings(reloaded, reparsed);
  if (reparsed.Serialize() != saved) __builtin_trap();
  return 0;
}
