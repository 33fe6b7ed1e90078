#pragma once
// Names of the files the program works with. Paths are GBK text, so separators are looked for
// a whole character at a time.

#include <string>
#include <string_view>

namespace tintara {

// The name used when the executable's path yields none.
inline constexpr std::string_view kDefaultApplicationName = "Tintara";

inline constexpr std::string_view kSettingsExtension = ".ini";
inline constexpr std::string_view kCollectionExtension = ".tcf";

// The executable's base name without its extension: "C:\\Tools\\Tintara.exe" gives "Tintara".
// Both '\\' and '/' end a directory.
std::string ApplicationName(std::string_view executablePath);

// directory + separator + name + ".ini" / ".tcf".
std::string SettingsPath(std::string_view directory, std::string_view applicationName);
std::string CollectionPath(std::string_view directory, std::string_view applicationName);

// The executable's path up to, not including, its last separator.
std::string ProgramDirectory(std::string_view executablePath);

// programDirectory + "\\Help\\Help.htm" (with the platform's separator).
std::string HelpPath(std::string_view programDirectory);

// directory + separator + name.
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace tintara
