#include "core/app/kept_copy.h"

#include <new>
#include <string>

namespace tintara {

fs::Path KeptCopyName(const fs::Path& file, unsigned attempt) {
  fs::Path name = file;
  name += ".unread";
  if (attempt > 1) name += std::to_string(attempt);
  return name;
}

std::optional<fs::Path> KeepUnreadCopy(const fs::Path& file) {
  // The file as it is now is what the save would replace; one too big to hold now is not
  // replaced either.
  std::optional<std::string> bytes;
  try {
    bytes = fs::ReadFile(file);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  if (!bytes) {
    if (fs::Exists(file)) return std::nullopt;
    return fs::Path();
  }
  for (unsigned attempt = 1; attempt <= kKeptCopyNames; ++attempt) {
    const fs::Path copy = KeptCopyName(file, attempt);
    if (fs::Exists(copy)) continue;
    const fs::WriteResult written = fs::WriteFileReplacing(copy, *bytes);
    if (written) return copy;
    // Something that is no file stands under that name: the next one is tried. Any other
    // failure (a full disk) would fail for every name.
    if (written.failed != fs::WriteStage::kMove) return std::nullopt;
  }
  // A folder that lets files be made but not renamed fails the move for every name: the save,
  // which runs as the program closes, must not wait on it for ever.
  return std::nullopt;
}

}  // namespace tintara
