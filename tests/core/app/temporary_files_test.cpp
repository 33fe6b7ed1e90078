#include "core/app/temporary_files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "tests/core/ended_process.h"

namespace tintara {
namespace {

using testing::ScratchDir;

TEST(TemporaryFilesTest, NamesCarryTheMarkAndTheWritersId) {
  struct Case {
    std::uint32_t id;
    fs::Path temp;
  };
  const Case cases[] = {
      {1, u8"/d/한글 Zoë😀.tcf.tintara-1.tmp"},
      {1234, u8"/d/한글 Zoë😀.tcf.tintara-1234.tmp"},
      {4294967295u, u8"/d/한글 Zoë😀.tcf.tintara-4294967295.tmp"},
  };
  for (const Case& c : cases) {
    const fs::Path temp = TemporaryPathFor(u8"/d/한글 Zoë😀.tcf", c.id);
    EXPECT_EQ(temp.native(), c.temp.native());
    EXPECT_EQ(TemporaryFileWriter(temp), c.id);
  }
}

TEST(TemporaryFilesTest, OnlyTheProgramsOwnPatternIsRecognised) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> writer;
  };
  const Case cases[] = {
      {"Tintara.tcf.tintara-1234.tmp", 1234},
      {"export.tcf.tintara-7.tmp", 7},
      {"x.tintara-4294967295.tmp", 4294967295u},
      {"Tintara.tcf.tmp1234", std::nullopt},  // what a user or another program may name a file
      {".tintara-12.tmp", std::nullopt},      // no file of which it is the copy
      {"Tintara.tcf.tintara-.tmp", std::nullopt},
      {"Tintara.tcf.tintara-012.tmp", std::nullopt},
      {"Tintara.tcf.tintara-0.tmp", std::nullopt},
      {"Tintara.tcf.tintara-12a.tmp", std::nullopt},
      {"Tintara.tcf.tintara-1 2.tmp", std::nullopt},
      {"Tintara.tcf.tintara-12.tmp.txt", std::nullopt},
      {"Tintara.tcf.tintara-12.TMP", std::nullopt},
      {"Tintara.tcf.TINTARA-12.tmp", std::nullopt},
      {"Tintara.tcf.tintara12.tmp", std::nullopt},
      {"Tintara.tcf.tintara-4294967296.tmp", std::nullopt},
      {"Tintara.tcf.tintara-12345678901.tmp", std::nullopt},
      {"tintara-12.tmp", std::nullopt},
      {".tmp", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TemporaryFileWriter(c.name), c.writer) << c.name;
}

TEST(TemporaryFilesTest, TheSaveWritesItsTemporaryFileByThatName) {
  ScratchDir dir;
  // A folder where the save's temporary file would go makes the save fail before anything else.
  std::filesystem::create_directory(TemporaryPathFor(dir / "Tintara.ini", fs::CurrentProcessId()));
  EXPECT_EQ(fs::WriteFileReplacing(dir / "Tintara.ini", "data").failed, fs::WriteStage::kCreate);
  EXPECT_FALSE(fs::Exists(dir / "Tintara.ini"));
}

TEST(TemporaryFilesTest, StaleOnesGoAndEverythingElseStays) {
  ScratchDir dir;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string running = std::to_string(fs::CurrentProcessId());
  const std::map<std::string, std::string> stale = {
      {"Tintara.tcf.tintara-" + ended + ".tmp", "half a collection"},
      {"SavedColors.dat.tintara-" + ended + ".tmp", "1 2 "},
      // The earlier naming, after the program's own files only.
      {"Tintara.tcf.tmp" + ended, "half a collection of an earlier version"},
      {"Tintara_bak3.ini.tmp" + ended, "half a backup of an earlier version"},
  };
  const std::map<std::string, std::string> kept = {
      {"Tintara.tcf", "[a]\r\n"},
      {"Tintara.ini.tintara-" + running + ".tmp", "a save in progress"},
      {"Tintara.ini.tmp" + running, "an earlier version's save in progress"},
      {"notes.txt.tmp" + ended, "the user's"},
      {"Tintara.tcf.tmp0" + ended, "the user's"},
      {"Tintara.tcf.tmp" + ended + "x", "the user's"},
      {"Tintara.tcf.tintara-" + ended + ".tmp.txt", "the user's"},
      {"Tintara.tcf.tintara-0" + ended + ".tmp", "the user's"},
  };
  for (const auto& files : {stale, kept}) {
    for (const auto& [name, bytes] : files) dir.Write(name, bytes);
  }
  // Only files directly in the directory: a folder of that name and what is inside it stay.
  const std::string folder = "folder.tintara-" + ended + ".tmp";
  std::filesystem::create_directories(dir / folder);
  dir.Write(folder + "/inner.tintara-" + ended + ".tmp", "elsewhere");

  const fs::Path own[] = {"Tintara.ini", "Tintara.tcf", "SavedColors.dat", "Tintara_bak3.ini"};
  RemoveStaleTemporaryFiles(dir.Path(), own);
  EXPECT_EQ(dir.Files(), kept);
  EXPECT_TRUE(std::filesystem::is_directory(dir / folder));
  EXPECT_EQ(dir.Read(folder + "/inner.tintara-" + ended + ".tmp"), "elsewhere");
}

}  // namespace
}  // namespace tintara
