#pragma once
// Reading the bytes of a picture the user named (the main window's background). The decoder
// gets them in one block, so the read is capped: a bigger file is no picture anyone would set
// behind a window of a few hundred pixels, and holding it would only risk running out of memory.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/app/file_system.h"
#include "core/app/path_message.h"

namespace tintara {

inline constexpr std::size_t kMaxPictureFileBytes = 32u << 20;  // 32 MiB

enum class PictureFileStatus {
  kNoPath,      // no picture set
  kMissing,     // the file is not there: the user is told and the setting emptied
  kUnreadable,  // there but could not be read, or empty
  kTooLarge,    // more than kMaxPictureFileBytes
  kRead,
};

struct PictureFile {
  PictureFileStatus status = PictureFileStatus::kNoPath;
  std::string bytes;  // only for kRead
};

// The whole file, never more than kMaxPictureFileBytes of it held.
PictureFile ReadPictureFile(const fs::Path& path);

// "head\npath": the box that says the background picture is missing.
PathMessage MissingPictureMessage(std::string_view head, const fs::Path& path);

}  // namespace tintara
