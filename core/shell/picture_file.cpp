#include "core/shell/picture_file.h"

namespace tintara {

PictureFile ReadPictureFile(const fs::Path& path) {
  if (path.empty()) return {};
  PictureFile file;
  bool too_large = false;
  const bool read = fs::ReadFilePieces(path, [&](std::string_view piece) {
    if (too_large) return;
    if (piece.size() > kMaxPictureFileBytes - file.bytes.size()) {
      too_large = true;
      file.bytes = {};
      return;
    }
    file.bytes.append(piece);
  });
  if (!read) {
    // A short read discards what came; only a file that is not there is worth a message.
    file.bytes = {};
    file.status = fs::Exists(path) ? PictureFileStatus::kUnreadable : PictureFileStatus::kMissing;
  } else if (too_large) {
    file.status = PictureFileStatus::kTooLarge;
  } else {
    file.status = file.bytes.empty() ? PictureFileStatus::kUnreadable : PictureFileStatus::kRead;
  }
  return file;
}

PathMessage MissingPictureMessage(std::string_view head, const fs::Path& path) {
  return {std::string(head) + "\n", path, {}};
}

}  // namespace tintara
