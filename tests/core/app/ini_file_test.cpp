#include "core/app/ini_file.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/app/temporary_files.h"
#include "scratch_dir.h"
#include "support/utf16_file.h"

namespace tintara {
namespace {

using testing::ScratchDir;

using testing::Utf16File;

struct ByteOrder {
  bool big_endian;
  IniFile::Encoding encoding;
};
constexpr ByteOrder kByteOrders[] = {{false, IniFile::Encoding::kUtf16Le},
                                     {true, IniFile::Encoding::kUtf16Be}};

TEST(IniFileTest, UnchangedFileSerialisesToItsOwnBytes) {
  constexpr char kBinary[] = "bin\0ary\xff\xfe\x81]\n[\x81]]\n";
  const std::string inputs[] = {
      "",
      "\n",
      "[Setting]",
      "[Setting]\r\nA=1\nB=2\r\n\r\n; note\n[Other]\r\nno equals sign here",
      "k=v\r\r\n\r",
      "[S]\rk=v\r\r",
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
    const char* line;  // the whole line, "K" being the key read
    int expected;
  };
  // A key with text but no leading digits reads 0, as the platform reads it; only a missing
  // key, one without a value and an empty value give the fallback (-1 here).
  const Case cases[] = {
      {"K=12", 12},
      {"K=+7", 7},
      {"K=-5", -5},
      {"K=  42  ", 42},
      {"K=12abc", 12},
      {"K=0x10", 0},
      {"K=007", 7},
      {"K=-0", 0},
      {"K=abc", 0},
      {"K=false", 0},
      {"K=-", 0},
      {"K=+", 0},
      {"K=- 5", 0},
      {"K=+-5", 0},
      {"K=\xA3\xB5", 0},  // a full-width digit
      {"K=\"7\"", 7},
      {"K='7'", 7},
      {"K=\" 7\"", 7},
      {"K=\"7", 0},
      {"K=", -1},
      {"K=\"\"", -1},
      {"K", -1},
      {"K  ", -1},
      {"K\nK=5", -1},  // the bare key comes first
      {"Other=5", -1},
      {"K=2147483647", INT_MAX},
      {"K=2147483648", INT_MAX},
      {"K=4294967297", INT_MAX},
      {"K=99999999999999999999999", INT_MAX},
      {"K=-2147483648", INT_MIN},
      {"K=-99999999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    const IniFile ini(std::string("[S]\n") + c.line + "\n");
    EXPECT_EQ(ini.GetInt("S", "K", -1), c.expected) << '"' << c.line << '"';
  }
}

TEST(IniFileTest, ReadsValuesLikeGetPrivateProfileString) {
  struct Case {
    const char* line;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"K=plain", "plain"},
      {"K = \t spaced \t", "spaced"},
      {"K=\"C:\\pic\\a b.bmp\"", "C:\\pic\\a b.bmp"},
      {"K='single'", "single"},
      {"K= \" inner blanks stay \" ", " inner blanks stay "},
      {"K=\"\"", ""},
      {"K=\"\"twice\"\"", "\"twice\""},
      {"K=\"a\"b\"", "a\"b"},
      {"K=\"mixed'", "\"mixed'"},
      {"K=\"", "\""},
      {"K='", "'"},
      {"K=x\"", "x\""},
      {"K=a=b", "a=b"},
      {"K=; not a comment", "; not a comment"},
      {"K=\x95\x5C\x81\x5D", "\x95\x5C\x81\x5D"},  // trail bytes '\\' and ']'
      {"K", std::nullopt},
      {"k\nK=second", std::nullopt},
      {"Other=1", std::nullopt},
  };
  for (const Case& c : cases) {
    const IniFile ini(std::string("[S]\r\n") + c.line + "\r\n");
    EXPECT_EQ(ini.Find("S", "K"), c.expected) << c.line;
  }
}

TEST(IniFileTest, LinesEndAtLfCrLfOrALoneCr) {
  struct Case {
    std::string file;
    std::string a;  // the values of keys A and B in section S
    std::string b;
  };
  const Case cases[] = {
      {"[S]\rA=1\rB=2", "1", "2"},           {"[S]\nA=1\nB=2\n", "1", "2"},
      {"[S]\r\nA=1\r\nB=2\r\n", "1", "2"},   {"[S]\r\nA=ab\rB=0\n", "ab", "0"},
      {"[S]\r\r\nA=1\n\rB=2\r\r", "1", "2"},
  };
  for (const Case& c : cases) {
    const IniFile ini(c.file);
    EXPECT_EQ(ini.Find("S", "A"), c.a) << ::testing::PrintToString(c.file);
    EXPECT_EQ(ini.Find("S", "B"), c.b) << ::testing::PrintToString(c.file);
    EXPECT_EQ(ini.Serialize(), c.file);
  }
}

TEST(IniFileTest, SectionNameRunsToTheLastBracketOnTheLine) {
  struct Case {
    const char* header;
    std::optional<std::string> name;  // nullopt: the line is no header
  };
  const Case cases[] = {
      {"[Setting]", "Setting"},
      {"  [ Setting ]  trailing", "Setting"},
      {"[Setting] ; see [notes]", "Setting] ; see [notes"},
      {"[a]b]", "a]b"},
      {"[\x81]]", "\x81]"},       // 0x81 0x5D is one character
      {"[x\x81]", std::nullopt},  // its trail byte is no bracket
      {"[Setting", std::nullopt},
      {"[]", ""},
  };
  for (const Case& c : cases) {
    const IniFile ini(std::string(c.header) + "\nK=v\n");
    if (c.name) {
      EXPECT_EQ(ini.Find(*c.name, "K"), "v") << c.header;
    } else {
      EXPECT_EQ(ini.Find("x\x81]", "K"), std::nullopt) << c.header;
      EXPECT_EQ(ini.Find("Setting", "K"), std::nullopt) << c.header;
    }
  }
  EXPECT_EQ(IniFile("[Setting] ; see [notes]\nK=v\n").Find("Setting", "K"), std::nullopt);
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
  IniFile ini("[A]\r\nx=1\n\n\n[B]\ny=2");
  ini.SetString("a", "New", "text");
  ini.SetString("B", "Tail", "t");
  ini.SetString("C", "Fresh", "f");
  EXPECT_EQ(ini.Serialize(),
            "[A]\r\nx=1\nNew=text\r\n\n\n[B]\ny=2\r\nTail=t\r\n[C]\r\nFresh=f\r\n");
  // Lines after an insertion moved; reads and writes must still find them.
  ini.SetString("B", "y", "3");
  ini.SetString("A", "Second", "s");
  EXPECT_EQ(ini.Find("B", "y"), "3");
  EXPECT_EQ(ini.Find("B", "Tail"), "t");
  EXPECT_EQ(ini.Find("C", "Fresh"), "f");
  EXPECT_EQ(ini.Serialize(),
            "[A]\r\nx=1\nNew=text\r\nSecond=s\r\n\n\n[B]\ny=3\r\nTail=t\r\n"
            "[C]\r\nFresh=f\r\n");
}

TEST(IniFileTest, AddedLinesEndAsTheFilesFirstLineEnds) {
  struct Case {
    std::string file;
    std::string saved;
  };
  const Case cases[] = {
      {"[A]\nx=1\n", "[A]\nx=1\nNew=n\n[B]\nNew=n\n"},
      {"[A]\nx=1", "[A]\nx=1\nNew=n\n[B]\nNew=n\n"},
      {"[A]\rx=1\r", "[A]\rx=1\rNew=n\r[B]\rNew=n\r"},
      {"[A]\r\nx=1\n", "[A]\r\nx=1\nNew=n\r\n[B]\r\nNew=n\r\n"},
      {"[A]", "[A]\r\nNew=n\r\n[B]\r\nNew=n\r\n"},
      {"", "[A]\r\nNew=n\r\n[B]\r\nNew=n\r\n"},
  };
  for (const Case& c : cases) {
    IniFile ini(c.file);
    ini.SetString("A", "New", "n");
    ini.SetString("B", "New", "n");
    EXPECT_EQ(ini.Serialize(), c.saved) << ::testing::PrintToString(c.file);
  }
}

TEST(IniFileTest, SetWritesValuesThatReadBackAsTheyAre) {
  // Blanks at the ends and a pair of quotes around a value would be lost on reading: such a
  // value is written in quotes. A quoted value in the file keeps its quotes.
  struct Case {
    const char* file;
    const char* value;
    const char* saved;
  };
  const Case cases[] = {
      {"[S]\nK=1\n", "plain", "[S]\nK=plain\n"},
      {"[S]\nK=1\n", " lead", "[S]\nK=\" lead\"\n"},
      {"[S]\nK=1\n", "trail\t", "[S]\nK=\"trail\t\"\n"},
      {"[S]\nK=1\n", "\"q\"", "[S]\nK=\"\"q\"\"\n"},
      {"[S]\nK=1\n", "'q'", "[S]\nK=\"'q'\"\n"},
      {"[S]\nK=1\n", "\"q'", "[S]\nK=\"q'\n"},
      {"[S]\nK=1\n", "\"", "[S]\nK=\"\n"},
      {"[S]\nK=1\n", "", "[S]\nK=\n"},
      {"[S]\n K = '1' \n", "2", "[S]\n K = '2'\n"},
      {"[S]\nK=\"1\"\n", " x ", "[S]\nK=\" x \"\n"},
      {"[S]\nK=\"7\"\n", "7", "[S]\nK=\"7\"\n"},
      {"[S]\n  K  \nK=5\n", "7", "[S]\n  K=7\nK=5\n"},
      {"[S]\n", " new ", "[S]\nK=\" new \"\n"},
  };
  for (const Case& c : cases) {
    IniFile ini(c.file);
    ini.SetString("S", "K", c.value);
    EXPECT_EQ(ini.Serialize(), c.saved) << c.file << " <- " << c.value;
    EXPECT_EQ(IniFile(ini.Serialize()).Find("S", "K"), c.value) << c.file << " <- " << c.value;
  }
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
  EXPECT_EQ(ini.Find("S", "K"), "onetwothree");
  EXPECT_EQ(IniFile(ini.Serialize()).Find("S", "After"), "x");
}

TEST(IniFileTest, Utf16FileIsReadThroughGbkAndWrittenBackInItsOwnForm) {
  for (const ByteOrder& order : kByteOrders) {
    SCOPED_TRACE(order.big_endian ? "big-endian" : "little-endian");
    const std::string file = Utf16File(
        u"; 한국어 comment, not GBK\r\n[Setting]\r\nDefaultAddToColorType=我的颜色\r\n"
        u"BackgroundPath=C:\\한\\a.bmp\r\nZoomSize=\"7\"\r\nEmoji=\U0001F600 \xD800 x",
        order.big_endian);
    IniFile ini(file);
    EXPECT_EQ(ini.GetEncoding(), order.encoding);
    EXPECT_EQ(ini.Serialize(), file) << "an unchanged file is written back byte for byte";
    EXPECT_EQ(ini.Find("Setting", "DefaultAddToColorType"), "我的颜色");
    EXPECT_EQ(ini.Find("setting", "BackgroundPath"), "C:\\?\\a.bmp");
    EXPECT_EQ(ini.GetInt("Setting", "ZoomSize", 4), 7);
    EXPECT_EQ(ini.Find("Setting", "Emoji"), "?? ? x") << "a pair of surrogates is two units";

    ini.SetString("Setting", "BackgroundPath", "C:\\?\\a.bmp");  // reads the same: untouched
    ini.SetString("Setting", "DefaultAddToColorType", "新的组");
    ini.SetInt("Setting", "ZoomSize", 9);
    ini.SetString("Setting", "Added", "颜色");
    ini.SetString("Other", "New", "x");
    const std::string saved = ini.Serialize();
    // (Not inside the check: its text would have to be GBK.)
    const std::string expected = Utf16File(
        u"; 한국어 comment, not GBK\r\n[Setting]\r\nDefaultAddToColorType=新的组\r\n"
        u"BackgroundPath=C:\\한\\a.bmp\r\nZoomSize=\"9\"\r\n"
        u"Emoji=\U0001F600 \xD800 x\r\nAdded=颜色\r\n[Other]\r\nNew=x\r\n",
        order.big_endian);
    EXPECT_EQ(saved, expected);
    const IniFile reread(saved);
    EXPECT_EQ(reread.Find("Setting", "DefaultAddToColorType"), "新的组");
    EXPECT_EQ(reread.Find("Setting", "Added"), "颜色");
  }
}

TEST(IniFileTest, Utf16FileKeepsItsLineEndsAndAnOddLastByte) {
  for (const ByteOrder& order : kByteOrders) {
    SCOPED_TRACE(order.big_endian ? "big-endian" : "little-endian");
    const std::string file = Utf16File(u"[S]\nA=1\rB=2", order.big_endian) + "\x41";
    IniFile ini(file);
    EXPECT_EQ(ini.Serialize(), file);
    EXPECT_EQ(ini.Find("S", "A"), "1");
    EXPECT_EQ(ini.Find("S", "B"), "2");
    ini.SetString("S", "C", "3");
    EXPECT_EQ(ini.Serialize(), Utf16File(u"[S]\nA=1\rB=2\nC=3\n", order.big_endian) + "\x41");
  }
  IniFile empty(Utf16File(u"", false));
  empty.SetInt("S", "K", 1);
  EXPECT_EQ(empty.Serialize(), Utf16File(u"[S]\r\nK=1\r\n", false));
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
