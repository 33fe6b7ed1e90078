#pragma once
// The start-up load and the closing save of everything the program keeps between runs: the
// settings file, then the collection file.

#include <string>
#include <vector>

#include "core/app/ini_file.h"
#include "core/app/messages.h"
#include "core/app/path_message.h"
#include "core/app/settings.h"
#include "core/collection/color_collection.h"

namespace tintara {

// What the load step hands to the save step, besides the messages to show.
struct LoadedAppData {
  // One string id per unusable stored colour or rate, in reading order.
  std::vector<MessageId> messages;
  // The settings file as read, so that lines this program does not know are written back.
  IniFile ini;
  // The collection file exists but could not be read: saving would replace the user's groups
  // by the few this run holds, so it is left alone and the save reports it as unwritable.
  bool keepCollectionFile = false;
  // The collection file was read, but held content the load had to leave out (see
  // LoadCollectionFile): before the first save replaces it, its bytes are kept in a copy
  // beside it (kept_copy.h), and without that copy it is not replaced.
  bool keepUnreadCollectionBytes = false;
};

// Loads the settings, then merges the collection file into the collection. Without a readable
// file (first start) the collection still gets the default group, so that "添加到收藏夹" works.
LoadedAppData LoadAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                          Settings& settings, ColorCollection& collection);

// Saves the settings and, unless DontSaveColor is on, the collection. The result is the settings
// file's alone (false: show string 110); a failed collection save leaves its message in
// *collectionMessage and the old file whole. When the save first kept a copy of the collection
// file's unread bytes, *keptCopyMessage names that copy (KeptCopyMessage), to be shown titled
// with string 108.
bool SaveAppData(const fs::Path& settingsPath, const fs::Path& collectionPath,
                 const Settings& settings, const ColorCollection& collection, LoadedAppData& loaded,
                 PathMessage* collectionMessage = nullptr, PathMessage* keptCopyMessage = nullptr);

// "对不起，颜色收藏夹文件中有无法读取的内容，没有载入。\n\n改写该文件之前，它原来的内容已经保留在下列文件中：\n"
// + the copy's path.
PathMessage KeptCopyMessage(const fs::Path& copy);

}  // namespace tintara
