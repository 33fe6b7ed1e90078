#include "core/app/backup.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "allocation_failure.h"
#include "tests/core/file_size_limit.h"
#include "scratch_dir.h"
#include "tests/core/path_message_printer.h"

namespace tintara {
namespace {

using testing::ScratchDir;
using Files = std::map<std::string, std::string>;

TEST(BackupNamesTest, SlotAndDatedNames) {
  EXPECT_EQ(BackupSlotName("Tintara", 0, kSettingsExtension).string(), "Tintara_bak0.ini");
  EXPECT_EQ(BackupSlotName("Tintara", 9, kCollectionExtension).string(), "Tintara_bak9.tcf");
  EXPECT_EQ(DatedBackupName("Tintara", {2010, 8, 15}, kSettingsExtension).string(),
            "Tintara_20100815.ini");
  EXPECT_EQ(DatedBackupName("我的", {2024, 1, 5}, kCollectionExtension).string(),
            "我的_20240105.tcf");
}

TEST(CopyFileTest, CopiesTheWholeFileOverAnOldOne) {
  ScratchDir dir;
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7);
  dir.Write("source", bytes);
  dir.Write("destination", "old and longer than nothing");
  EXPECT_EQ(CopyFileWithMessage(dir / "source", dir / "destination"), PathMessage{});
  EXPECT_EQ(dir.Read("destination"), bytes);
}

enum class Fault { kNone, kFileSizeLimit, kNoMemory };

PathMessage CopyWith(Fault fault, const fs::Path& source, const fs::Path& destination,
                     size_t sourceSize) {
  std::optional<FileSizeLimit> limit;
  std::optional<testing::LargeAllocationsFail> noMemory;
  if (fault == Fault::kFileSizeLimit) limit.emplace(sourceSize / 2);
  if (fault == Fault::kNoMemory) noMemory.emplace(sourceSize);
  return CopyFileWithMessage(source, destination);
}

// One row per failure the copy tells apart. The destination, when it is a file, keeps its old
// bytes, and no temporary file is left beside it.
TEST(CopyFileTest, EachFailureHasItsText) {
  constexpr size_t kSourceSize = 100000;
  const std::string open = "对不起，打开文件（";
  const std::string copy = "对不起，复制文件时出错（";
  struct Case {
    const char* label;
    std::string source;
    std::string destination;
    Fault fault;
    std::string head;   // empty: the text is the memory one
    std::string named;  // the file the text names
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"the source cannot be opened", "missing", "destination", Fault::kNone, open, "missing", "2"},
      {"the destination's folder is missing", "source", "no-dir/destination", Fault::kNone, open,
       "no-dir/destination", "2"},
      {"a folder stands in the destination's place", "source", "taken", Fault::kNone, open, "taken",
       "21"},
      {"reading fails after the source opened (a folder opens, but does not read)", "taken",
       "destination", Fault::kNone, copy, "destination", "21"},
      {"writing fails part-way", "source", "destination", Fault::kFileSizeLimit, copy,
       "destination", "27"},
      {"the copy buffer cannot be allocated", "source", "destination", Fault::kNoMemory, "", "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchDir dir;
    dir.Write("source", std::string(kSourceSize, 's'));
    dir.Write("destination", "old");
    std::filesystem::create_directory(dir / "taken");
    const Files before = dir.Files();
    const PathMessage expected =
        c.head.empty() ? PathMessage{"对不起，内存分配失败！"}
                       : PathMessage{c.head, dir / c.named, "）失败！\n错误原因：" + c.cause};
    EXPECT_EQ(CopyWith(c.fault, dir / c.source, dir / c.destination, kSourceSize), expected);
    EXPECT_EQ(dir.Files(), before);
  }
}

struct RingCase {
  const char* name;
  bool enabled;
  int times;
  Files before;  // the live files are "live.ini" / "live.tcf" contents under Tintara.*
  Files after;
};

Files Slots(std::initializer_list<std::pair<unsigned, const char*>> slots) {
  Files files;
  for (const auto& [slot, content] : slots) {
    files[BackupSlotName("Tintara", slot, ".ini")] = std::string(content) + ".ini";
    files[BackupSlotName("Tintara", slot, ".tcf")] = std::string(content) + ".tcf";
  }
  return files;
}

Files Live() { return {{"Tintara.ini", "live.ini"}, {"Tintara.tcf", "live.tcf"}}; }

Files Merge(Files a, const Files& b) {
  for (const auto& [name, content] : b) a[name] = content;
  return a;
}

Files Without(Files files, const std::string& name) {
  files.erase(name);
  return files;
}

TEST(AutomaticBackupTest, Ring) {
  const Files full3 = Merge(Live(), Slots({{0, "s0"}, {1, "s1"}, {2, "s2"}}));
  const Files full11 = Merge(Live(), Slots({{0, "s0"},
                                            {1, "s1"},
                                            {2, "s2"},
                                            {3, "s3"},
                                            {4, "s4"},
                                            {5, "s5"},
                                            {6, "s6"},
                                            {7, "s7"},
                                            {8, "s8"},
                                            {9, "s9"},
                                            {10, "s10"}}));
  const Files gap = Without(Merge(Live(), Slots({{0, "s0"}, {1, "s1"}, {2, "s2"}, {3, "s3"}})),
                            "Tintara_bak1.tcf");
  const RingCase cases[] = {
      {"first start ever", true, 5, {}, {}},
      {"no collection file yet", true, 5, Without(Live(), "Tintara.tcf"),
       Without(Live(), "Tintara.tcf")},
      {"first backup", true, 3, Live(), Merge(Live(), Slots({{0, "live"}}))},
      {"fills the next slot", true, 3, Merge(Live(), Slots({{0, "s0"}})),
       Merge(Live(), Slots({{0, "s0"}, {1, "live"}}))},
      {"times 3 rotates", true, 3, full3,
       Merge(Live(), Slots({{0, "s1"}, {1, "s2"}, {2, "live"}}))},
      {"times 1 replaces slot 0", true, 1, Merge(Live(), Slots({{0, "s0"}})),
       Merge(Live(), Slots({{0, "live"}}))},
      {"times 25 rotates like 10, slot 10 untouched", true, 25, full11,
       Merge(Live(), Slots({{0, "s1"},
                            {1, "s2"},
                            {2, "s3"},
                            {3, "s4"},
                            {4, "s5"},
                            {5, "s6"},
                            {6, "s7"},
                            {7, "s8"},
                            {8, "s9"},
                            {9, "live"},
                            {10, "s10"}}))},
      {"times 2 leaves the slots above alone", true, 2, full3,
       Merge(Live(), Slots({{0, "s1"}, {1, "live"}, {2, "s2"}}))},
      {"a missing .tcf of slot 1 makes it the target", true, 5, gap,
       Merge(gap, Slots({{1, "live"}}))},
      {"off", false, 5, full3, full3},
      {"times 0", true, 0, full3, full3},
      {"negative times", true, -1, full3, full3},
  };
  for (const RingCase& c : cases) {
    ScratchDir dir;
    for (const auto& [name, content] : c.before) dir.Write(name, content);
    Settings settings;
    settings.AutoBackupData = c.enabled;
    settings.AutoBackupDataTimes = c.times;
    EXPECT_EQ(RunAutomaticBackup(dir.Path(), "Tintara", settings), PathMessage{}) << c.name;
    EXPECT_EQ(dir.Files(), c.after) << c.name;
  }
}

// A folder standing where a slot file belongs: that file cannot be created. A failed settings
// copy stops before the collection.
TEST(AutomaticBackupTest, ASlotFileThatCannotBeCreatedIsNamed) {
  const struct {
    const char* folder;
    Files after;
  } cases[] = {
      {"Tintara_bak0.ini", Live()},
      {"Tintara_bak0.tcf", Merge(Live(), {{"Tintara_bak0.ini", "live.ini"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    ScratchDir dir;
    for (const auto& [name, content] : Live()) dir.Write(name, content);
    std::filesystem::create_directory(dir / c.folder);
    EXPECT_EQ(RunAutomaticBackup(dir.Path(), "Tintara", Settings{}),
              (PathMessage{"对不起，打开文件（", dir / c.folder, "）失败！\n错误原因：21"}));
    EXPECT_EQ(dir.Files(), c.after);
  }
}

TEST(ManualBackupTest, SavesThenCopiesBothFilesToTheDatedPair) {
  ScratchDir dir;
  int saves = 0;
  const auto save = [&] {
    ++saves;
    dir.Write("Tintara.ini", "saved " + std::to_string(saves));
    dir.Write("Tintara.tcf", "collection");
    return true;
  };
  BackupReport report = RunManualBackup(dir.Path(), "Tintara", {2010, 8, 15}, save);
  EXPECT_EQ(report.kind, BackupReport::Kind::kInformation);
  EXPECT_EQ(report.Title(), messages::kInformationTitle);
  EXPECT_EQ(report.text, PathMessage{"成功备份程序设置和颜色信息！"});
  EXPECT_EQ(dir.Read("Tintara_20100815.ini"), "saved 1");
  EXPECT_EQ(dir.Read("Tintara_20100815.tcf"), "collection");

  report = RunManualBackup(dir.Path(), "Tintara", {2010, 8, 15}, save);
  EXPECT_EQ(report.kind, BackupReport::Kind::kInformation);
  EXPECT_EQ(dir.Read("Tintara_20100815.ini"), "saved 2") << "the same day overwrites its pair";
}

TEST(ManualBackupTest, Failures) {
  ScratchDir dir;
  BackupReport report = RunManualBackup(dir.Path(), "Tintara", {2010, 8, 15}, [] { return false; });
  EXPECT_EQ(report.kind, BackupReport::Kind::kError);
  EXPECT_EQ(report.Title(), messages::kErrorTitle);
  EXPECT_EQ(report.text, PathMessage{"对不起，在保存程序设置时出现错误！"});
  EXPECT_TRUE(dir.Files().empty()) << "nothing is copied after a failed save";

  dir.Write("Tintara.ini", "settings");
  report = RunManualBackup(dir.Path(), "Tintara", {2010, 8, 15}, [] { return true; });
  EXPECT_EQ(report.kind, BackupReport::Kind::kError);
  EXPECT_EQ(report.text,
            (PathMessage{"对不起，打开文件（", dir / "Tintara.tcf", "）失败！\n错误原因：2"}));
  EXPECT_EQ(dir.Read("Tintara_20100815.ini"), "settings");
}

}  // namespace
}  // namespace tintara
