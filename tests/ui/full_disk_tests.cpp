// Saves on a full disk: the program runs in a folder of a small file system (mounted for the
// run by small_disk.sh) that is filled almost or wholly to the top. Every save that does not fit
// fails with its own message, and every file the program had is left whole: no file is cut
// short, and no temporary file stays behind.

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/paths.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

using FullDiskTest = TintaraTest;

// Writes zeros to `path` until not one more byte fits on its file system, then gives `room`
// bytes back. The free space that is left, or nullopt when the file could not be written so.
std::optional<ULONGLONG> FillLeaving(const std::wstring& path, ULONGLONG room) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::string zeros(65536, '\0');
  for (const DWORD chunk : {65536u, 4096u, 512u, 1u}) {
    DWORD written = chunk;
    while (written == chunk && WriteFile(file, zeros.data(), chunk, &written, nullptr)) {
    }
  }
  LARGE_INTEGER size{};
  bool shrunk = GetFileSizeEx(file, &size) && static_cast<ULONGLONG>(size.QuadPart) >= room;
  if (shrunk && room > 0) {
    size.QuadPart -= static_cast<LONGLONG>(room);
    shrunk = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  }
  CloseHandle(file);
  ULARGE_INTEGER free_bytes{};
  if (!shrunk ||
      !GetDiskFreeSpaceExW(ParentDirectory(path).c_str(), &free_bytes, nullptr, nullptr)) {
    return std::nullopt;
  }
  return free_bytes.QuadPart;
}

// Every file bigger than a page of the file system, so that none of their new versions fits
// into the room left: the settings with a section the program does not know (written back as
// it is) and a collection of a few thousand colours.
std::string LargeSettings() {
  std::string ini = "[Setting]\nIsFirstRun=0\nAutoBackupData=1\nAutoBackupDataTimes=3\n[Notes]\n";
  for (int i = 0; i < 200; ++i) ini += "Note" + std::to_string(i) + "=kept by the user\n";
  return CrLf(ini);
}

std::string LargeCollection() {
  std::string tcf = "[默认颜色组]\n";
  for (int i = 0; i < 4000; ++i) {
    char color[8];
    std::snprintf(color, sizeof color, "#%06X", i * 4099 % 0x1000000);
    tcf += color;
    tcf += i % 16 == 15 ? "\n" : " ";
  }
  return CrLf(tcf + "\n[组一]\n#336699\n");
}

struct FullDiskCase {
  const char* label;
  ULONGLONG room;            // bytes left free
  std::string saved_colors;  // "SavedColors.dat"
};

TEST_F(FullDiskTest, EveryFailedSaveIsReportedAndEveryOldFileStaysWhole) {
  if (!FileExists(SmallDiskMarker())) {
    GTEST_SKIP() << "no small file system is mounted at " << ToUtf8(SmallDiskRoot())
                 << " (mounting needs root; the ui_small_disk_mount test tells why it failed)";
  }
  const std::vector<FullDiskCase> cases = {
      // Room for the saved colours, which are written; nothing else fits.
      {"one-page-left", 4096, "255 65280 16711680 "},
      // Nothing fits: the saved colours are not written either, and a file read only in part
      // is not replaced when its bytes cannot be kept first.
      {"full", 0, "255 65280 blue 16711680 "},
  };
  const std::string settings = LargeSettings();
  const std::string collection = LargeCollection();
  for (const FullDiskCase& row : cases) {
    SCOPED_TRACE(row.label);
    AppUnderTest& app = NewAppIn(SmallDiskRoot(), row.label);
    ASSERT_TRUE(app.Seed("Tintara.ini", settings));
    ASSERT_TRUE(app.Seed("Tintara.tcf", collection));
    ASSERT_TRUE(app.Seed("SavedColors.dat", row.saved_colors));
    const DirectorySnapshot before = app.Snapshot();
    const std::wstring filler = JoinPath(SmallDiskRoot(), L"filler.bin");
    const std::optional<ULONGLONG> free_bytes = FillLeaving(filler, row.room);
    ASSERT_TRUE(free_bytes.has_value()) << "cannot fill the small file system";
    ASSERT_LE(*free_bytes, row.room);

    AppProcess& process = app.Start();
    HWND backup_failure = WaitForMessageBox(process, "Tintara");
    ASSERT_NE(backup_failure, nullptr);
    AnswerMessageBox(backup_failure,
                     "对不起，复制文件时出错（" + ToGbk(app.PathOf("Tintara_bak0.ini")) +
                         "）失败！\n错误原因：112",
                     IDOK, std::string(row.label) + "-backup-failed");
    HWND main_window = WaitForMainWindow(process, row.label);
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(PostSystemClose(main_window));
    HWND question = WaitForMessageBox(process, kHintCaption);
    ASSERT_NE(question, nullptr);
    AnswerMessageBox(question, kConfirmExitText, IDYES, std::string(row.label) + "-confirm-exit");
    HWND collection_failure = WaitForMessageBox(process, "Tintara");
    ASSERT_NE(collection_failure, nullptr);
    AnswerMessageBox(collection_failure,
                     "对不起，打开文件" + ToGbk(app.PathOf("Tintara.tcf")) + "失败！", IDOK,
                     std::string(row.label) + "-collection-not-written");
    HWND settings_failure = WaitForMessageBox(process, "Tintara");
    ASSERT_NE(settings_failure, nullptr);
    AnswerMessageBox(settings_failure, kSettingsWriteFailedText, IDOK,
                     std::string(row.label) + "-settings-not-written");
    EXPECT_TRUE(process.WaitForExit(kExitTimeout)) << "more boxes after the failures";

    EXPECT_EQ(app.Snapshot(), before);
    EXPECT_TRUE(DeleteFileW(filler.c_str()));
  }
}

}  // namespace
}  // namespace tintara::ui
