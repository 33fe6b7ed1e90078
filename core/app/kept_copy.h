#pragma once
// A file the program could read only in part holds more than the program would write back.
// Before a save replaces it, its bytes are kept, as they are, in a file of their own beside
// it: "<file>.unread", or "<file>.unread2", "<file>.unread3", ... up to kKeptCopyNames names
// when that name is taken, so an earlier copy is never replaced.

#include <optional>

#include "core/app/file_system.h"

namespace tintara {

inline constexpr unsigned kKeptCopyNames = 20;

// "<file>.unread" for the first attempt, "<file>.unread<attempt>" after it.
fs::Path KeptCopyName(const fs::Path& file, unsigned attempt);

// Copies the file as it is now to the first free name. The copy's path; an empty path when
// there is no file (left) to keep; nullopt when no copy could be written (the file is too big
// to hold now, the disk is full, or every name is taken by something that is no file), and
// the file must then not be replaced.
std::optional<fs::Path> KeepUnreadCopy(const fs::Path& file);

}  // namespace tintara
