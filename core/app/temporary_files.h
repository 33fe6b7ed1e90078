#pragma once
// The temporary files of a save (fs::WriteFileReplacing). Each is named after the file it is
// to replace, with this program's mark and the id of the process writing it:
// "Tintara.tcf.tintara-1234.tmp". A save cut short (a crash, a kill, a power cut) leaves one
// behind, possibly as big as the collection; the next start removes those, and nothing that
// merely looks like one.

#include <cstdint>
#include <optional>
#include <span>

#include "core/app/file_system.h"

namespace tintara {

// target + ".tintara-" + process id + ".tmp".
fs::Path TemporaryPathFor(const fs::Path& target, std::uint32_t processId);

// The id of the process that named a temporary file so; nullopt for any other name.
std::optional<std::uint32_t> TemporaryFileWriter(const fs::Path& fileName);

// Earlier versions named the copy target + ".tmp" + process id, a name that cannot be told
// apart from anyone's file in general; it is recognised only after one of `ownFiles` (the
// program's own file names, where nothing else makes such names). Nullopt for any other name.
std::optional<std::uint32_t> EarlierTemporaryFileWriter(const fs::Path& fileName,
                                                        std::span<const fs::Path> ownFiles);

// Removes the temporary files directly in `directory` whose writer no longer runs (one that
// still runs may be another copy of the program saving at this moment): those of the present
// naming, and those of the earlier one after the program's own file names `ownFiles`.
void RemoveStaleTemporaryFiles(const fs::Path& directory, std::span<const fs::Path> ownFiles);

}  // namespace tintara
