#pragma once
// The collection window's palette exchange: a group or the whole collection written in one of
// the palette formats other tools read, and a palette file read into new groups, with the box
// that tells how it went.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/collection_transfer.h"
#include "core/collection/palette_file.h"

namespace tintara {

// Files larger than this are no palette; they are refused before they are parsed.
inline constexpr std::size_t kMaxPaletteFileSize = 32u << 20;

// The format a path's extension names (any case), or nullopt.
std::optional<PaletteFormat> PaletteFormatOfPath(const fs::Path& path);

// The format an export writes: the one the file's extension names, else the one the user
// chose in the dialog's type list.
PaletteFormat ExportFormat(const fs::Path& path, PaletteFormat chosen);

// The save dialog's type list ("名称(*.ext)|*.ext|" per format, in kPaletteFormats' order),
// and the format of its 1-based entry (the first for an index outside the list).
std::string PaletteExportFilter();
PaletteFormat PaletteFormatAtFilter(unsigned index);
// The open dialog's type list: every format the program reads, then each alone, then all files.
std::string PaletteImportFilter();

// Writes the group named `group`, or the whole collection when it is nullopt, in the
// collection's order. The success text names the group or says "all"; a file that could not be
// written is named in the open failure, the old file left whole.
TransferReport ExportPalette(const fs::Path& path, PaletteFormat format,
                             const ColorCollection& collection,
                             const std::optional<std::string>& group);

// The name an imported group gets: white space, '[', ']' and ':' (which a group name cannot
// hold) become '_', an empty name becomes "导入颜色组", a long one is cut to what a name may
// hold, and a name taken already gets "(2)", "(3)" ... appended.
std::string ImportedGroupName(std::string_view name, const ColorCollection& collection);

struct PaletteImport {
  TransferReport report;
  std::vector<std::string> added;  // the new groups, in the file's order
};

// Reads the file (format by extension, else by its first bytes) into new groups, one per
// group of the file. Refused or unread, the collection stays as it was.
PaletteImport ImportPalette(const fs::Path& path, ColorCollection& collection);

}  // namespace tintara
