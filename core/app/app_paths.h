#pragma once
// Names of the files the program works with, as paths the system names them by (see
// file_system.h), so that a folder or an executable named outside GBK keeps its characters.

#include <string_view>

#include "core/app/file_system.h"

namespace tintara {

// The name used when the executable's path yields none.
inline constexpr std::string_view kDefaultApplicationName = "Tintara";

inline constexpr std::string_view kSettingsExtension = ".ini";
inline constexpr std::string_view kCollectionExtension = ".tcf";

// The executable's base name without its extension: "C:\\Tools\\Tintara.exe" gives "Tintara".
fs::Path ApplicationName(const fs::Path& executablePath);

// directory + separator + name + ".ini" / ".tcf".
fs::Path SettingsPath(const fs::Path& directory, const fs::Path& applicationName);
fs::Path CollectionPath(const fs::Path& directory, const fs::Path& applicationName);

// The executable's path up to its last separator.
fs::Path ProgramDirectory(const fs::Path& executablePath);

// programDirectory + "\\Help\\Help.htm" (with the platform's separator).
fs::Path HelpPath(const fs::Path& programDirectory);

// name + extension, for the names built from the application name.
fs::Path WithExtension(const fs::Path& name, std::string_view extension);

}  // namespace tintara
