#include "core/app/app_paths.h"

namespace tintara {
namespace {

constexpr std::string_view kHelpFolder = "Help";
constexpr std::string_view kHelpFile = "Help.htm";

}  // namespace

fs::Path ApplicationName(const fs::Path& executablePath) {
  // A leading dot starts a name, not an extension: ".hidden" stays whole.
  const fs::Path name = executablePath.filename().stem();
  return name.empty() ? fs::Path(kDefaultApplicationName) : name;
}

fs::Path WithExtension(const fs::Path& name, std::string_view extension) {
  fs::Path path = name;
  path += extension;
  return path;
}

fs::Path SettingsPath(const fs::Path& directory, const fs::Path& applicationName) {
  return directory / WithExtension(applicationName, kSettingsExtension);
}

fs::Path CollectionPath(const fs::Path& directory, const fs::Path& applicationName) {
  return directory / WithExtension(applicationName, kCollectionExtension);
}

fs::Path ProgramDirectory(const fs::Path& executablePath) { return executablePath.parent_path(); }

fs::Path HelpPath(const fs::Path& programDirectory) {
  return programDirectory / kHelpFolder / kHelpFile;
}

}  // namespace tintara
