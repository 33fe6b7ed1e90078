#include "core/app/app_paths.h"

#include "core/app/file_system.h"
#include "core/color/gbk.h"

namespace tintara {
namespace {

constexpr std::string_view kHelpFolder = "Help";
constexpr std::string_view kHelpFile = "Help.htm";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Position of the last directory separator, stepping over double-byte characters (a trail byte
// can be '\\'); npos when there is none.
std::size_t LastSeparator(std::string_view path) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) {
    if (IsSeparator(path[i])) last = i;
  }
  return last;
}

}  // namespace

std::string ApplicationName(std::string_view executablePath) {
  const std::size_t separator = LastSeparator(executablePath);
  std::string_view name =
      separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
  // '.' is below 0x40 and so never a trail byte. A leading dot starts a name, not an extension.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name.empty() ? std::string(kDefaultApplicationName) : std::string(name);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  path += fs::PathSeparator();
  path += name;
  return path;
}

std::string SettingsPath(std::string_view directory, std::string_view applicationName) {
  return JoinPath(directory, applicationName) + std::string(kSettingsExtension);
}

std::string CollectionPath(std::string_view directory, std::string_view applicationName) {
  return JoinPath(directory, applicationName) + std::string(kCollectionExtension);
}

std::string ProgramDirectory(std::string_view executablePath) {
  const std::size_t separator = LastSeparator(executablePath);
  return std::string(separator == std::string_view::npos ? std::string_view()
                                                         : executablePath.substr(0, separator));
}

std::string HelpPath(std::string_view programDirectory) {
  return JoinPath(JoinPath(programDirectory, kHelpFolder), kHelpFile);
}

}  // namespace tintara
