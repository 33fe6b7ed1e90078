#include "core/collection/app_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/app/backup.h"
#include "core/collection/collection_file.h"
#include "core/collection/saved_color_list.h"
#include "tests/core/collection/scratch_dir.h"
#include "tests/core/path_message_printer.h"

namespace tintara {
namespace {

class AppDataTest : public testing::Test {
 protected:
  std::string SettingsPath() const { return dir.File("Tintara.ini"); }
  std::string CollectionPath() const { return dir.File("Tintara.tcf"); }

  LoadedAppData Load() {
    return LoadAppData(SettingsPath(), CollectionPath(), settings, collection);
  }

  ScratchDir dir;
  Settings settings;
  ColorCollection collection;
};

TEST_F(AppDataTest, FirstStartGetsTheDefaultGroup) {
  const LoadedAppData loaded = Load();
  EXPECT_TRUE(loaded.messages.empty());
  EXPECT_FALSE(loaded.keepCollectionFile);
  EXPECT_EQ(collection.Names(), std::vector<std::string>{std::string(kDefaultGroupName)});
  EXPECT_EQ(settings, Settings());
}

TEST_F(AppDataTest, LoadsSettingsThenMergesTheCollection) {
  dir.Write("Tintara.ini", "[GotColor]\r\nGetColor3=16777216\r\n[Setting]\r\nTotalUndoNum=30\r\n");
  dir.Write("Tintara.tcf", "[a]\r\n#FF0000\r\n");
  const LoadedAppData loaded = Load();
  EXPECT_EQ(loaded.messages, std::vector<MessageId>{messages::kBadGetColor});
  EXPECT_EQ(settings.TotalUndoNum, 30);
  ASSERT_TRUE(collection.Contains("a"));
  EXPECT_EQ(collection.FindGroup("a")->Colors(), std::vector<ColorValue>{0x0000FF});
  EXPECT_TRUE(collection.Contains(kDefaultGroupName));
}

TEST_F(AppDataTest, SaveThenLoadGivesTheSameData) {
  Load();
  settings.TotalUndoNum = 5;
  settings.GetColor[2] = 0x123456;
  collection.CreateGroup("常用色");
  collection.AppendColor("常用色", 0xABCDEF);
  LoadedAppData loaded = Load();
  PathMessage message{"untouched"};
  ASSERT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &message));
  EXPECT_EQ(message, PathMessage{});

  Settings reloadedSettings;
  ColorCollection reloaded;
  LoadAppData(SettingsPath(), CollectionPath(), reloadedSettings, reloaded);
  EXPECT_EQ(reloadedSettings, settings);
  EXPECT_EQ(SerializeCollection(reloaded), SerializeCollection(collection));
}

TEST_F(AppDataTest, DontSaveColorLeavesTheCollectionFile) {
  dir.Write("Tintara.tcf", "[a]\r\n#FF0000\r\n");
  LoadedAppData loaded = Load();
  settings.DontSaveColor = true;
  collection.AppendColor("a", 0x00FF00);
  EXPECT_TRUE(SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded));
  EXPECT_EQ(dir.Read("Tintara.tcf"), "[a]\r\n#FF0000\r\n");
  EXPECT_NE(dir.Read("Tintara.ini").find("DontSaveColor=1"), std::string::npos);
}

TEST_F(AppDataTest, CollectionFailureDoesNotChangeTheResult) {
  LoadedAppData loaded = Load();
  const std::string unwritable = dir.File("missing dir/Tintara.tcf");
  PathMessage message;
  EXPECT_TRUE(SaveAppData(SettingsPath(), unwritable, settings, collection, loaded, &message));
  EXPECT_EQ(message, (PathMessage{"对不起，打开文件", unwritable, "失败！"}));
}

TEST_F(AppDataTest, SettingsFailureIsTheResult) {
  LoadedAppData loaded = Load();
  PathMessage message{"untouched"};
  EXPECT_FALSE(SaveAppData(dir.File("missing dir/Tintara.ini"), CollectionPath(), settings,
                           collection, loaded, &message));
  EXPECT_EQ(message, PathMessage{});
  EXPECT_NE(dir.Read("Tintara.tcf"), "<missing>");
}

TEST_F(AppDataTest, AnUnreadCollectionFileIsNeverReplaced) {
  dir.Write("Tintara.tcf", "[a]\r\n#FF0000\r\n");
  LoadedAppData loaded = Load();
  loaded.keepCollectionFile = true;  // as when the file existed but could not be read
  PathMessage message;
  EXPECT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &message));
  EXPECT_EQ(message, (PathMessage{"对不起，打开文件", CollectionPath(), "失败！"}));
  EXPECT_EQ(dir.Read("Tintara.tcf"), "[a]\r\n#FF0000\r\n");
}

// A folder and an executable named with characters GBK has not ("한글", "ë", an emoji): every
// file is read and written under exactly those names, and a message names the path as it is.
TEST(NamesOutsideGbkTest, EveryFileKeepsItsNameAcrossTwoRuns) {
  const ScratchDir scratch;
  const fs::Path directory = fs::Path(scratch.File("")) / u8"한글dir Zoë 😀";
  ASSERT_TRUE(std::filesystem::create_directory(directory));
  const fs::Path name = ApplicationName(directory / u8"Zoë😀.exe");
  const fs::Path settingsPath = SettingsPath(directory, name);
  const fs::Path collectionPath = CollectionPath(directory, name);
  Settings firstRun;
  std::string firstCollection;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Settings settings;
    ColorCollection collection;
    LoadedAppData loaded = LoadAppData(settingsPath, collectionPath, settings, collection);
    SavedColorList saved(directory / kSavedColorsFileName, /*dontSaveColor=*/false);
    if (run == 0) {
      settings.IsFirstRun = false;
      settings.GetColor[2] = 0x123456;
      collection.CreateGroup("常用色");
      collection.AppendColor("常用色", 0xABCDEF);
      saved.Add(0x00FF00);
      firstRun = settings;
      firstCollection = SerializeCollection(collection);
    } else {
      EXPECT_EQ(settings, firstRun);
      EXPECT_EQ(SerializeCollection(collection), firstCollection);
      ASSERT_EQ(saved.Length(), 1u);
      EXPECT_EQ(saved.Page(0, 1)[0].color, 0x00FF00u);
      EXPECT_EQ(RunAutomaticBackup(directory, name, settings), PathMessage{});
    }
    PathMessage message;
    EXPECT_TRUE(SaveAppData(settingsPath, collectionPath, settings, collection, loaded, &message));
    EXPECT_EQ(message, PathMessage{});
  }
  std::set<std::u8string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().u8string());
  }
  const std::set<std::u8string> expected = {u8"Zoë😀.ini", u8"Zoë😀.tcf", u8"Zoë😀_bak0.ini",
                                            u8"Zoë😀_bak0.tcf", u8"SavedColors.dat"};
  EXPECT_TRUE(names == expected);

  // A collection file that cannot be written is named in its message exactly.
  const fs::Path blocked = directory / u8"missing 😀" / u8"Zoë.tcf";
  LoadedAppData loaded;
  PathMessage message;
  SaveAppData(settingsPath, blocked, firstRun, ColorCollection(), loaded, &message);
  EXPECT_EQ(message.head, "对不起，打开文件");
  EXPECT_EQ(message.path.native(), blocked.native());
}

}  // namespace
}  // namespace tintara
