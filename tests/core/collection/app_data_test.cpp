#include "core/collection/app_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/collection/collection_file.h"
#include "tests/core/collection/scratch_dir.h"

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
  std::string message = "untouched";
  ASSERT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &message));
  EXPECT_EQ(message, "");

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
  std::string message;
  EXPECT_TRUE(SaveAppData(SettingsPath(), unwritable, settings, collection, loaded, &message));
  EXPECT_EQ(message, "对不起，打开文件" + unwritable + "失败！");
}

TEST_F(AppDataTest, SettingsFailureIsTheResult) {
  LoadedAppData loaded = Load();
  std::string message = "untouched";
  EXPECT_FALSE(SaveAppData(dir.File("missing dir/Tintara.ini"), CollectionPath(), settings,
                           collection, loaded, &message));
  EXPECT_EQ(message, "");
  EXPECT_NE(dir.Read("Tintara.tcf"), "<missing>");
}

TEST_F(AppDataTest, AnUnreadCollectionFileIsNeverReplaced) {
  dir.Write("Tintara.tcf", "[a]\r\n#FF0000\r\n");
  LoadedAppData loaded = Load();
  loaded.keepCollectionFile = true;  // as when the file existed but could not be read
  std::string message;
  EXPECT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &message));
  EXPECT_EQ(message, "对不起，打开文件" + CollectionPath() + "失败！");
  EXPECT_EQ(dir.Read("Tintara.tcf"), "[a]\r\n#FF0000\r\n");
}

}  // namespace
}  // namespace tintara
