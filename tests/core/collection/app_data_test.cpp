#include "core/collection/app_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/app/backup.h"
#include "core/app/kept_copy.h"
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

// A collection file the load could read only in part (binary bytes, a UTF-16 name GBK cannot
// hold) is kept as it was, once, before the first save replaces it, and that save names the
// copy. One read whole, UTF-16 included, is replaced without a copy or a word.
TEST_F(AppDataTest, TheFirstSaveKeepsACollectionFileReadInPart) {
  using namespace std::string_view_literals;
  struct Case {
    const char* label;
    std::string bytes;
    bool kept;
  };
  const Case cases[] = {
      {"a NUL byte", std::string("[a]\r\n#FF0000\0 #00FF00\r\n"sv), true},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF"sv), true},
      {"UTF-16 of a name GBK has not", std::string("\xFF\xFE[\0\x5C\xD5]\0"sv), true},
      {"UTF-16 GBK can hold",
       std::string("\xFF\xFE[\0a\0]\0 \0#\0"
                   "0\0"
                   "0\0"
                   "0\0"
                   "0\0"
                   "0\0"
                   "F\0"sv),
       false},
      {"as written", "[a]\r\n#FF0000\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(CollectionPath());
    std::filesystem::remove(dir.File("Tintara.tcf.unread"));
    collection = ColorCollection();
    dir.Write("Tintara.tcf", c.bytes);
    LoadedAppData loaded = Load();
    EXPECT_EQ(loaded.keepUnreadCollectionBytes, c.kept);
    collection.AppendColor(kDefaultGroupName, 0x123456);
    for (int save = 0; save < 2; ++save) {
      SCOPED_TRACE(save);
      PathMessage failure{"untouched"};
      PathMessage kept;
      ASSERT_TRUE(SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded,
                              &failure, &kept));
      EXPECT_EQ(failure, PathMessage{});
      const bool told = c.kept && save == 0;
      EXPECT_EQ(kept, told ? KeptCopyMessage(dir.File("Tintara.tcf.unread")) : PathMessage{});
      EXPECT_EQ(dir.Read("Tintara.tcf"), SerializeCollection(collection));
      EXPECT_EQ(dir.Read("Tintara.tcf.unread"), c.kept ? c.bytes : "<missing>");
      EXPECT_EQ(dir.Read("Tintara.tcf.unread2"), "<missing>") << "one copy, said once";
    }
  }
}

TEST_F(AppDataTest, AKeptCollectionCopyNeverReplacesAnEarlierOne) {
  dir.Write("Tintara.tcf.unread", "an earlier copy");
  dir.Write("Tintara.tcf", std::string("[a] \0", 5));
  LoadedAppData loaded = Load();
  PathMessage kept;
  ASSERT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, nullptr, &kept));
  EXPECT_EQ(kept, KeptCopyMessage(dir.File("Tintara.tcf.unread2")));
  EXPECT_EQ(dir.Read("Tintara.tcf.unread"), "an earlier copy");
  EXPECT_EQ(dir.Read("Tintara.tcf.unread2"), std::string("[a] \0", 5));
}

// Every name for the copy taken by something that is no file: without its copy the file stays
// as it is, the save says the file was not written, and the next save tries again.
TEST_F(AppDataTest, WithoutItsCopyACollectionReadInPartIsNotReplaced) {
  const std::string bytes("[a]\r\n#FF0000 \x01\r\n", 16);
  dir.Write("Tintara.tcf", bytes);
  LoadedAppData loaded = Load();
  for (unsigned attempt = 1; attempt <= kKeptCopyNames; ++attempt) {
    std::filesystem::create_directory(KeptCopyName(CollectionPath(), attempt));
  }
  PathMessage failure;
  PathMessage kept;
  EXPECT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &failure, &kept));
  EXPECT_EQ(failure, (PathMessage{"对不起，打开文件", CollectionPath(), "失败！"}));
  EXPECT_EQ(kept, PathMessage{});
  EXPECT_EQ(dir.Read("Tintara.tcf"), bytes);

  std::filesystem::remove(KeptCopyName(CollectionPath(), 7));
  EXPECT_TRUE(
      SaveAppData(SettingsPath(), CollectionPath(), settings, collection, loaded, &failure, &kept));
  EXPECT_EQ(failure, PathMessage{});
  EXPECT_EQ(kept, KeptCopyMessage(KeptCopyName(CollectionPath(), 7)));
  EXPECT_EQ(dir.Read("Tintara.tcf.unread7"), bytes);
  EXPECT_EQ(dir.Read("Tintara.tcf"), SerializeCollection(collection));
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
