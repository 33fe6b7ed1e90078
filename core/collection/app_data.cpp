#include "core/collection/app_data.h"

#include "core/app/kept_copy.h"
#include "core/collection/collection_file.h"

namespace tintara {

LoadedAppData LoadAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                          Settings& settings, ColorCollection& collection) {
  SettingsFileLoadResult settingsLoad = LoadSettingsFile(settingsPath, settings);
  LoadedAppData loaded{std::move(settingsLoad.messages), std::move(settingsLoad.ini)};
  switch (LoadCollectionFile(collectionPath, collection, &loaded.keepUnreadCollectionBytes)) {
    case CollectionFileLoad::kLoaded: break;
    case CollectionFileLoad::kUnreadable: loaded.keepCollectionFile = true; [[fallthrough]];
    case CollectionFileLoad::kMissing: collection.CreateGroup(kDefaultGroupName); break;
  }
  return loaded;
}

bool SaveAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                 const Settings& settings, const ColorCollection& collection, LoadedAppData& loaded,
                 PathMessage* collectionMessage, PathMessage* keptCopyMessage) {
  const bool saved = SaveSettingsFile(settingsPath, settings, loaded.ini);
  if (settings.DontSaveColor) return saved;
  PathMessage message;
  if (loaded.keepUnreadCollectionBytes && !loaded.keepCollectionFile) {
    if (const std::optional<fs::Path> copy = KeepUnreadCopy(collectionPath)) {
      loaded.keepUnreadCollectionBytes = false;
      if (keptCopyMessage && !copy->empty()) *keptCopyMessage = KeptCopyMessage(*copy);
    }
  }
  // Without its copy, a file the load could read only in part is left as it is, like one it
  // could not read at all.
  if (loaded.keepCollectionFile || loaded.keepUnreadCollectionBytes) {
    message = CollectionFileFailureText(collectionPath);
  } else {
    message = SaveCollectionFile(collectionPath, collection);
  }
  if (collectionMessage) *collectionMessage = std::move(message);
  return saved;
}

PathMessage KeptCopyMessage(const fs::Path& copy) {
  return {
      "对不起，颜色收藏夹文件中有无法读取的内容，没有载入。\n\n"
      "改写该文件之前，它原来的内容已经保留在下列文件中：\n",
      copy,
      {}};
}

}  // namespace tintara
