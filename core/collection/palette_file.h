#pragma once
// Palettes in the files other design tools read and write: GIMP palettes (.gpl), Adobe Swatch
// Exchange (.ase), CSS custom properties (.css, written only) and a JSON list of named colour
// lists (.json). The program's names are GBK; the files hold UTF-8 (gpl, css, json) or
// UTF-16BE (ase), so a name is converted on the way, and a character GBK cannot hold comes in
// as '?'.
//
// A reader either reads the whole file or refuses it with the reason to show: a file that is
// cut off, has lengths running past its end, holds more than the limits below or is no palette
// of its kind adds nothing at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

enum class PaletteFormat { kGimp, kAse, kCss, kJson };

inline constexpr PaletteFormat kPaletteFormats[] = {PaletteFormat::kGimp, PaletteFormat::kAse,
                                                    PaletteFormat::kCss, PaletteFormat::kJson};

// A file holds at most this many colours and groups; more is taken for a broken or hostile
// file rather than a palette.
inline constexpr std::size_t kMaxPaletteColors = 100000;
inline constexpr std::size_t kMaxPaletteGroups = 10000;

struct PaletteGroup {
  std::string name;  // GBK
  std::vector<ColorValue> colors;

  bool operator==(const PaletteGroup&) const = default;
};

// The file's extension with its dot ("gpl", "ase", "css", "json").
std::string_view PaletteExtension(PaletteFormat format);
// Whether the program reads the format back (all but CSS).
bool CanImportPalette(PaletteFormat format);

// The file for `groups`. A GIMP palette holds one list: several groups are written one after
// the other under the palette name `title` (the group's own name when there is one group).
std::string WritePalette(PaletteFormat format, const std::vector<PaletteGroup>& groups,
                         std::string_view title);

struct PaletteRead {
  std::vector<PaletteGroup> groups;  // names as the file gives them, converted to GBK
  std::size_t replacedNames = 0;     // names with a character GBK cannot hold ('?' now)
  std::size_t skippedColors = 0;     // ASE colours in a model other than RGB or grey
  std::string error;                 // why nothing was read (GBK); empty when read
};

// Reads a file of a format CanImportPalette allows. A group without a name in the file gets
// an empty name.
PaletteRead ReadPalette(PaletteFormat format, std::string_view bytes);

// The format a file's first bytes show, for a file whose extension names none.
std::optional<PaletteFormat> SniffPaletteFormat(std::string_view bytes);

}  // namespace tintara
