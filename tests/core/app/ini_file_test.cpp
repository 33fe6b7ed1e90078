#include "core/app/ini_file.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/app/temporary_files.h"
#include "scratch_dir.h"

namespace tintara {
namespace {

using testing::ScratchDir;

TEST(IniFileTest, UnchangedFileSerialisesToItsOwnBytes) {
  constexpr char kBinary[] = "bin\0ary\xff\xfe\x81]\n[\x81]]\n";
  const std::string inputs[] = {
      "",
      "\n",
      "[Setting]",
      "[Setting]\r\nA=1\nB=2\r\n\r\n; note\n[Other]\r\nno equals sign here",
      "k=v\r\r\n\r",
      std::string(kBinary, sizeof kBinary - 1),
      "\xEF\xBB\xBF[Setting]\r\nA=1\r\n",
  };
  for (const std::string& input : inputs) {
    EXPECT_EQ(IniFile(input).Serialize(), input);
  }
}

TEST(IniFileTest, FindsNamesLikeTheProfileFunctions) {
  const IniFile ini(
      "orphan=before any section\r\n"
      "\xEF\xBB\xBF[ignored because the mark only counts on the first line]\r\n"
      "  [ Setting ] trailing text\r\n"
      "  Key Name  =  spaced value \t\r\n"
      "key name=second of the same name\r\n"
      "line without equals\r\n"
      "Empty=\r\n"
      "[SETTING]\r\n"
      "Other=in the duplicate section\r\n"
      "[Next]\r\n"
      "Key Name=in the next section\r\n");
  EXPECT_EQ(ini.Find("setting", "KEY NAME"), "spaced value");
  EXPECT_EQ(ini.Find("Setting", "Empty"), "");
  EXPECT_EQ(ini.Find("Setting", "Other"), std::nullopt) << "only the first section is read";
  EXPECT_EQ(ini.Find("Setting", "line without equals"), std::nullopt);
  EXPECT_EQ(ini.Find("Setting", "orphan"), std::nullopt);
  EXPECT_EQ(ini.Find("next", "key name"), "in the next section");
  EXPECT_EQ(ini.GetString("Missing", "Key", "fallback"), "fallback");
}

TEST(IniFileTest, BomBeforeTheFirstHeaderIsSkipped) {
  EXPECT_EQ(IniFile("\xEF\xBB\xBF[Setting]\r\nA=1\r\n").Find("Setting", "A"), "1");
}

TEST(IniFileTest, DoubleByteCharactersInNamesStayWhole) {
  // 0x81 0x5D is one character whose trail byte is ']'; 0x81 0x41 and 0x81 0x61 are two
  // different characters whose trail bytes look like 'A' and 'a'.
  const IniFile ini("[\x81]]\r\nk=bracket\r\n[\x81\x41]\r\nk=upper\r\n[\x81\x61]\r\nk=lower\r\n");
  EXPECT_EQ(ini.Find("\x81]", "k"), "bracket");
  EXPECT_EQ(ini.Find("\x81\x41", "k"), "upper");
  EXPECT_EQ(ini.Find("\x81\x61", "k"), "lower");
  EXPECT_EQ(ini.Find("\x81", "k"), std::nullopt);
}

TEST(IniFileTest, ReadsIntegersLikeGetPrivateProfileInt) {
  struct Case {
    const char* stored;
    int expected;
  };
  const Case cases[] = {
      {"12", 12},          {"+7", 7},
      {"-5", -5},          {"  42  ", 42},
      {"12abc", 12},       {"0x10", 0},
      {"abc", -1},         {"", -1},
      {"-", -1},           {"- 5", -1},
      {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
      {"99999999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    const IniFile ini(std::string("[S]\nK=") + c.stored + "\n");
    EXPECT_EQ(ini.GetInt("S", "K", -1), c.expected) << '"' << c.stored << '"';
  }
  EXPECT_EQ(IniFile("[S]\n").GetInt("S", "K", 77), 77);
}

TEST(IniFileTest, SetReplacesOnlyTheValueOfTheFirstMatchingKey) {
  IniFile ini("; comment\r\n[Setting]\n  zoomsize = 4 \nZoomSize=9\r\n[Setting]\r\nZoomSize=8");
  ini.SetInt("SETTING", "ZoomSize", 12);
  EXPECT_EQ(ini.Serialize(),
            "; comment\r\n[Setting]\n  zoomsize = 12\nZoomSize=9\r\n[Setting]\r\nZoomSize=8");
  EXPECT_EQ(ini.GetInt("Setting", "ZoomSize", 0), 12);

  IniFile spaced("[S]\r\n k =  5  \r\n");
  spaced.SetInt("S", "K", 5);
  EXPECT_EQ(spaced.Serialize(), "[S]\r\n k =  5  \r\n") << "an equal value leaves the line alone";
}

TEST(IniFileTest, SetAppendsMissingKeysAfterTheLastLineOfTheirSection) {
  IniFile ini("[A]\nx=1\n\n\n[B]\ny=2");
  ini.SetString("a", "New", "text");
  ini.SetString("B", "Tail", "t");
  ini.SetString("C", "Fresh", "f");
  EXPECT_EQ(ini.Serialize(),
            "[A]\nx=1\nNew=text\r\n\n\n[B]\ny=2\r\nTail=t\r\n[C]\r\nFresh=f\r\n");
  // Lines after an insertion moved; reads and writes must still find them.
  ini.SetString("B", "y", "3");
  ini.SetString("A", "Second", "s");
  EXPECT_EQ(ini.Find("B", "y"), "3");
  EXPECT_EQ(ini.Find("B", "Tail"), "t");
  EXPECT_EQ(ini.Find("C", "Fresh"), "f");
  EXPECT_EQ(ini.Serialize(), "[A]\nx=1\nNew=text\r\nSecond=s\r\n\n\n[B]\ny=3\r\nTail=t\r\n"
                             "[C]\r\nFresh=f\r\n");
}

TEST(IniFileTest, SetIntoEmptySectionAndEmptyFile) {
  IniFile ini("[Empty]\r\n");
  ini.SetInt("Empty", "K", -3);
  EXPECT_EQ(ini.Serialize(), "[Empty]\r\nK=-3\r\n");
  IniFile fresh;
  fresh.SetString("Setting", "K", "v");
  EXPECT_EQ(fresh.Serialize(), "[Setting]\r\nK=v\r\n");
}

TEST(IniFileTest, ValuesCannotBreakTheLineStructure) {
  IniFile ini;
  ini.SetString("S", "K", "one\r\ntwo\nthree");
  ini.SetString("S", "After", "x");
  EXPECT_EQ(ini.Find("S", "K"), "one\rtwothree");
  EXPECT_EQ(IniFile(ini.Serialize()).Find("S", "After"), "x");
}

TEST(IniFileTest, FileRoundTripAndMissingFile) {
  ScratchDir dir;
  IniFile missing = IniFile::ReadFrom(dir / "absent.ini");
  EXPECT_FALSE(missing.ReadFailed());
  missing.SetInt("S", "K", 5);
  ASSERT_TRUE(missing.WriteTo(dir / "absent.ini"));
  EXPECT_EQ(dir.Read("absent.ini"), "[S]\r\nK=5\r\n");
  EXPECT_EQ(IniFile::ReadFrom(dir / "absent.ini").GetInt("S", "K", 0), 5);
  EXPECT_EQ(dir.Files().size(), 1u) << "no temporary file is left behind";
}

TEST(IniFileTest, ReplacedFileKeepsItsPermissions) {
  ScratchDir dir;
  dir.Write("private.ini", "[S]\r\n");
  std::filesystem::permissions(dir / "private.ini", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
  IniFile ini = IniFile::ReadFrom(dir / "private.ini");
  ini.SetInt("S", "K", 1);
  ASSERT_TRUE(ini.WriteTo(dir / "private.ini"));
  EXPECT_EQ(std::filesystem::status(dir / "private.ini").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(IniFileTest, FileThatExistsButCannotBeReadIsNeverReplaced) {
  // Reading /proc/self/mem from its start fails (EIO) although it is a regular file, even for
  // root, for whom permission bits would not stop the read.
  const std::string path = "/proc/self/mem";
  IniFile ini = IniFile::ReadFrom(path);
  EXPECT_TRUE(ini.ReadFailed());
  EXPECT_EQ(ini.Serialize(), "");
  ini.SetInt("S", "K", 1);
  EXPECT_FALSE(ini.WriteTo(path));
}

TEST(IniFileTest, FailedWriteLeavesTheOldFileWhole) {
  ScratchDir dir;
  EXPECT_FALSE(IniFile("[S]\r\n").WriteTo(dir / "missing-dir/x.ini"));
  EXPECT_TRUE(dir.Files().empty());

  const std::string old_bytes = "[S]\r\nK=old\r\n";
  dir.Write("x.ini", old_bytes);
  // A stale directory where the temporary file goes makes the write fail, even for root.
  std::filesystem::create_directory(TemporaryPathFor(dir / "x.ini", fs::CurrentProcessId()));
  IniFile ini = IniFile::ReadFrom(dir / "x.ini");
  ini.SetString("S", "K", "new");
  EXPECT_FALSE(ini.WriteTo(dir / "x.ini"));
  EXPECT_EQ(dir.Read("x.ini"), old_bytes);
}

}  // namespace
}  // namespace tintara
