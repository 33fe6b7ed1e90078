// Arbitrary bytes as a settings file, as they are and as the body of a UTF-16 file of either
// byte order: parsing never fails, an unchanged file serialises to its own bytes, what the save
// writes keeps the file's encoding and loads back as the same settings, and a second load and
// save changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/ini_file.h"
#include "core/app/settings.h"

namespace {

using namespace tintara;

// The round trip of a load and a save. A UTF-16 file starts from what one load and save wrote:
// the default texts the save adds are GBK in the program, but UTF-8 in this clang build, and
// only GBK text goes into UTF-16 and back unchanged.
void CheckRoundTrip(std::string_view bytes) {
  IniFile ini(bytes);
  if (ini.Serialize() != bytes) __builtin_trap();
  if (ini.GetEncoding() != IniFile::Encoding::kGbk) {
    Settings settled;
    LoadSettings(ini, settled);
    StoreSettings(settled, ini);
    ini = IniFile(ini.Serialize());
  }

  Settings settings;
  LoadSettings(ini, settings);
  StoreSettings(settings, ini);
  const std::string saved = ini.Serialize();

  IniFile reparsed(saved);
  if (reparsed.GetEncoding() != ini.GetEncoding()) __builtin_trap();
  if (reparsed.Serialize() != saved) __builtin_trap();
  Settings reloaded;
  LoadSettings(reparsed, reloaded);
  if (!(reloaded == settings)) __builtin_trap();
  StoreSettings(reloaded, reparsed);
  if (reparsed.Serialize() != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(bytes);
  for (const std::string_view mark : {std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")}) {
    CheckRoundTrip(std::string(mark) + std::string(bytes));
  }
  return 0;
}
