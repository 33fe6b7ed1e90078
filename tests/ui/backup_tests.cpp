// The automatic backup ring that every start of the real program fills or rotates.

#include <string>

#include "driver/files.h"
#include "driver/gbk_text.h"
#include "tintara_session.h"

namespace tintara::ui {
namespace {

using BackupTest = TintaraTest;

constexpr int kLive = -1;
const std::string kLiveTcf = CrLf("[组一]\n#336699\n#FFCC00\n");

std::string SlotName(int slot, std::string_view extension) {
  return "Tintara_bak" + std::to_string(slot) + "." + std::string(extension);
}

// Distinct contents per slot, so a test sees which file moved where.
std::string SlotIni(int slot) { return CrLf("[Setting]\nSlot=" + std::to_string(slot) + "\n"); }
std::string SlotTcf(int slot) { return CrLf("[slot " + std::to_string(slot) + "]\n#00000A\n"); }

struct Slot {
  int slot;
  int origin;  // whose files it holds: a slot number, or kLive for the live pair
  bool has_tcf = true;
};

struct BackupCase {
  std::string label;
  std::string options;  // lines of section Setting
  std::vector<Slot> before;
  std::vector<Slot> after;
  bool live_tcf = true;  // both live files must exist for a backup
};

std::string LiveIni(const BackupCase& row) {
  return CrLf("[Setting]\nIsFirstRun=0\n" + row.options);
}

DirectorySnapshot SlotFiles(const BackupCase& row, const std::vector<Slot>& slots) {
  DirectorySnapshot files;
  for (const Slot& slot : slots) {
    files[SlotName(slot.slot, "ini")] = slot.origin == kLive ? LiveIni(row) : SlotIni(slot.origin);
    if (slot.has_tcf) {
      files[SlotName(slot.slot, "tcf")] = slot.origin == kLive ? kLiveTcf : SlotTcf(slot.origin);
    }
  }
  return files;
}

DirectorySnapshot BackupFiles(const DirectorySnapshot& all) {
  DirectorySnapshot backups;
  for (const auto& [name, bytes] : all) {
    if (name.find("_bak") != std::string::npos) backups[name] = bytes;
  }
  return backups;
}

std::vector<Slot> Unchanged(int first, int last) {
  std::vector<Slot> slots;
  for (int i = first; i <= last; ++i) slots.push_back({i, i});
  return slots;
}

std::vector<Slot> MovedDown(int first, int last) {
  std::vector<Slot> slots;
  for (int i = first; i <= last; ++i) slots.push_back({i - 1, i});
  return slots;
}

std::vector<Slot> Join(std::vector<Slot> slots, const std::vector<Slot>& more) {
  slots.insert(slots.end(), more.begin(), more.end());
  return slots;
}

std::vector<BackupCase> BackupCases() {
  return {
      {"first-backup", "AutoBackupDataTimes=5\n", {}, {{0, kLive}}},
      {"rotation", "AutoBackupDataTimes=3\n", Unchanged(0, 2), Join(MovedDown(1, 2), {{2, kLive}})},
      {"single-slot", "AutoBackupDataTimes=1\n", Unchanged(0, 0), {{0, kLive}}},
      {"incomplete-slot-is-refilled",
       "AutoBackupDataTimes=3\n",
       {{0, 0}, {1, 1, false}, {2, 2}},
       {{0, 0}, {1, kLive}, {2, 2}}},
      {"at-most-ten-slots", "AutoBackupDataTimes=25\n", Unchanged(0, 10),
       Join(Join(MovedDown(1, 9), {{9, kLive}}), {{10, 10}})},
      {"switched-off", "AutoBackupData=0\nAutoBackupDataTimes=3\n", Unchanged(0, 0),
       Unchanged(0, 0)},
      {"no-slots", "AutoBackupDataTimes=0\n", {}, {}},
      {"no-collection-file", "AutoBackupDataTimes=3\n", {}, {}, false},
  };
}

TEST_F(BackupTest, EachStartFillsTheFirstIncompleteSlotOrRotatesTheRing) {
  for (const BackupCase& row : BackupCases()) {
    SCOPED_TRACE(row.label);
    AppUnderTest& app = NewApp(row.label);
    ASSERT_TRUE(app.Seed("Tintara.ini", LiveIni(row)));
    if (row.live_tcf) {
      ASSERT_TRUE(app.Seed("Tintara.tcf", kLiveTcf));
    }
    for (const auto& [name, bytes] : SlotFiles(row, row.before)) {
      ASSERT_TRUE(app.Seed(name, bytes));
    }

    AppProcess& process = app.Start();
    // The backup is made before it shows.
    HWND main_window = WaitForMainWindow(process, row.label);
    ASSERT_NE(main_window, nullptr);
    EXPECT_EQ(BackupFiles(app.Snapshot()), SlotFiles(row, row.after));
  }
}

// A folder standing where slot 0's collection copy belongs: the settings copy is made, the
// collection copy cannot be created, and the start says so with that file's path and the
// system's cause (access denied) before the main window shows.
TEST_F(BackupTest, ASlotFileThatCannotBeCreatedIsNamedAtStart) {
  AppUnderTest& app = NewApp();
  const BackupCase row{"blocked-slot", "AutoBackupDataTimes=3\n", {}, {}};
  ASSERT_TRUE(app.Seed("Tintara.ini", LiveIni(row)));
  ASSERT_TRUE(app.Seed("Tintara.tcf", kLiveTcf));
  const std::string blocked = SlotName(0, "tcf");
  ASSERT_TRUE(app.Seed(blocked + "\\kept.txt", "the user's"));

  AppProcess& process = app.Start();
  HWND failure = WaitForMessageBox(process, "Tintara");
  ASSERT_NE(failure, nullptr);
  AnswerMessageBox(failure,
                   "对不起，打开文件（" + ToGbk(app.PathOf(blocked)) + "）失败！\n错误原因：5",
                   IDOK, "slot-not-created");
  ASSERT_NE(WaitForMainWindow(process), nullptr);
  EXPECT_EQ(app.Read(SlotName(0, "ini")), LiveIni(row)) << "the settings copy is made first";
  EXPECT_EQ(app.Read(blocked + "\\kept.txt"), "the user's");
}

}  // namespace
}  // namespace tintara::ui
