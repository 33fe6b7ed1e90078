#include "core/collection/app_data.h"

#include "core/collection/collection_file.h"

namespace tintara {

LoadedAppData LoadAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                          Settings& settings, ColorCollection& collection) {
  SettingsFileLoadResult settingsLoad = LoadSettingsFile(settingsPath, settings);
  LoadedAppData loaded{std::move(settingsLoad.messages), std::move(settingsLoad.ini)};
  switch (LoadCollectionFile(collectionPath, collection)) {
    case CollectionFileLoad::kLoaded:
      break;
    case CollectionFileLoad::kUnreadable:
      loaded.keepCollectionFile = true;
      [[fallthrough]];
    case CollectionFileLoad::kMissing:
      collection.CreateGroup(kDefaultGroupName);
      break;
  }
  return loaded;
}

bool SaveAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                 const Settings& settings, const ColorCollection& collection, LoadedAppData& loaded,
                 PathMessage* collectionMessage) {
  const bool saved = SaveSettingsFile(settingsPath, settings, loaded.ini);
  if (settings.DontSaveColor) return saved;
  PathMessage message = loaded.keepCollectionFile ? CollectionFileFailureText(collectionPath)
                                                  : SaveCollectionFile(collectionPath, collection);
  if (collectionMessage) *collectionMessage = std::move(message);
  return saved;
}

}  // namespace tintara
