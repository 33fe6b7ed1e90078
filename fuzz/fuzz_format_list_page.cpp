// The format maintenance page on any stored list: no crash, and whenever the apply accepts the
// rows (also after moving the first one down), the list it writes reads back to those rows.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/dialogs/dlgset_maintain_interface_model.h"

namespace {

void CheckRoundTrip(const tintara::FormatListPage& page) {
  tintara::Settings settings;
  if (page.Apply(settings)) return;  // refused: nothing to read back
  if (tintara::FormatListPage(settings.ColorFormats).Rows() != page.Rows()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintara;
  FormatListPage page(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckRoundTrip(page);
  page.Select(0);
  page.MoveDown();
  CheckRoundTrip(page);
  page.Select(page.Rows().empty() ? 0 : page.Rows().size() - 1);
  (void)page.Add(std::string_view(reinterpret_cast<const char*>(data), size / 2));
  CheckRoundTrip(page);
  return 0;
}
