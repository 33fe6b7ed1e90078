#include "core/app/settings.h"

#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/temporary_files.h"
#include "scratch_dir.h"
#include "support/utf16_file.h"

namespace tintara {
namespace {

using testing::ScratchDir;
using testing::Utf16File;

Settings Load(const std::string& bytes, std::vector<MessageId>* shown = nullptr) {
  Settings settings;
  const SettingsLoadResult result = LoadSettings(IniFile(bytes), settings);
  if (shown) *shown = result.messages;
  return settings;
}

// Key names in the order they appear in `bytes`, each prefixed with its section.
std::vector<std::string> KeysInOrder(const std::string& bytes) {
  std::vector<std::string> keys;
  std::istringstream in(bytes);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.starts_with("[")) {
      section = line.substr(1, line.find(']') - 1);
    } else if (const size_t equals = line.find('='); equals != std::string::npos) {
      keys.push_back(section + "." + line.substr(0, equals));
    }
  }
  return keys;
}

// `key` is "Section.Key".
bool Has(const IniFile& ini, const std::string& key) {
  const size_t dot = key.find('.');
  return ini.Find(key.substr(0, dot), key.substr(dot + 1)).has_value();
}

const std::vector<std::string> kOptionKeyOrder = {
    "Setting.IsFirstRun",
    "Setting.IsTopMost",
    "Setting.CloseToolTip",
    "Setting.ButtonDownWhenGetColor",
    "Setting.LetMultipleRun",
    "Setting.ConfirmBeforeExit",
    "Setting.ShowTrayWhenMinimized",
    "Setting.HideWindowWhenGetColor",
    "Setting.DontSaveColor",
    "Setting.BeepWhenError",
    "Setting.AutoSimplifyWindow",
    "Setting.ShowAdvancedOption",
    "Setting.ShowMainMenu",
    "Setting.AutoBackupData",
    "Setting.AutoBackupDataTimes",
    "Setting.GetAroundColor",
    "Setting.ExchangeEnterAndESCWhenGetColor",
    "Setting.AutoCopyWhenDBClkCA",
    "Setting.AutoCopyAfterGetColorWhileMainWndHide",
    "Setting.AutoMvCursorAfterGettingColor",
    "Setting.ColorStyleSetting",
    "Setting.BackgroundPath",
    "Setting.ClipboardColorFormat",
    "Setting.TooltipColorFormat",
    "Setting.PasteColorFormat",
    "Setting.InputColorFormat",
    "Setting.ZoomHintColorFormat",
    "Setting.ColorAroundTitleColorFormat",
    "Setting.ColorFormats",
    "Setting.TotalUndoNum",
    "Setting.ZoomSize",
    "Setting.ZoomWidth",
    "Setting.CursorStyleOfGettingColor",
    "Setting.GetColorVirtualKeyCode",
    "Setting.GetColorModifiers",
    "Setting.UserCursorFile",
    "Setting.DefaultAddToColorType",
    "Setting.OptionColorStyleSetting",
    "Setting.SampleSize",
    "Setting.SampleMode",
    "Setting.FreezeScreenOnHotKey",
    "Other.WindowLeft",
    "Other.WindowTop",
    "Other.ColorWindowLeft",
    "Other.ColorWindowTop",
    "Other.ColorWindowWidth",
    "Other.ColorWindowHeight",
    "Other.ChangingTestTextColor",
    "Other.ColorCollectorBtnWidth",
    "Other.ColorCollectorBtnHeight",
};

const std::vector<std::string> kColorKeyOrder = {
    "Other.CommixUpColor",
    "Other.CommixDownColor",
    "Other.CommixUpColorRate",
    "Other.TestColor",
    "GotColor.CurActiveGetColorButton",
    "GotColor.GetColor1",
    "GotColor.GetColor2",
    "GotColor.GetColor3",
    "GotColor.GetColor4",
    "GotColor.GetColor5",
    "GotColor.GetColor6",
    "SavedColor.CurSavePos",
};

TEST(SettingsTest, NewFileHoldsEveryKeyInSaveOrderEvenAtDefaults) {
  IniFile ini;
  StoreSettings(Settings{}, ini);
  std::vector<std::string> expected = kOptionKeyOrder;
  expected.insert(expected.end(), kColorKeyOrder.begin(), kColorKeyOrder.end());
  EXPECT_EQ(KeysInOrder(ini.Serialize()), expected);
  EXPECT_TRUE(ini.Serialize().starts_with("[Setting]\r\nIsFirstRun=1\r\nIsTopMost=1\r\n"));
}

TEST(SettingsTest, EveryValueSurvivesASaveAndALoad) {
  Settings changed;
  changed.IsFirstRun = false;
  changed.CloseToolTip = true;
  changed.DontSaveColor = false;
  changed.AutoBackupDataTimes = 9;
  changed.GetAroundColor = 0;
  changed.ColorStyleSetting = 2;
  changed.BackgroundPath = "D:\\图片\\背景.bmp";
  changed.ClipboardColorFormat = "%R,%G,%B";
  changed.TooltipColorFormat = " %R ";
  changed.PasteColorFormat = "\"%R\"";
  changed.InputColorFormat = "'%G'";
  changed.ColorFormats = "#%HR%HG%HB@@@%R";
  changed.TotalUndoNum = 64;
  changed.ZoomSize = 30;
  changed.ZoomWidth = 40;
  changed.CursorStyleOfGettingColor = 0;
  changed.GetColorVirtualKeyCode = 65;
  changed.GetColorModifiers = 6;
  changed.DefaultAddToColorType = "我的颜色";
  changed.SampleSize = 21;
  changed.SampleMode = kSampleMedian;
  changed.FreezeScreenOnHotKey = true;
  changed.WindowLeft = 1200;
  changed.ChangingTestTextColor = true;
  changed.ColorCollectorBtnHeight = 0;
  changed.TestColor = 0;
  changed.CommixUpColor = kMaxColorValue;
  changed.CommixDownColor = 1;
  changed.CommixUpColorRate = 100;
  changed.CurActiveGetColorButton = 6;
  changed.GetColor = {1, 2, 3, 4, 5, kMaxColorValue};
  changed.CurSavePos = 42;

  IniFile ini;
  StoreSettings(changed, ini);
  std::vector<MessageId> shown;
  EXPECT_EQ(Load(ini.Serialize(), &shown), changed);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Load(IniFile(ini.Serialize()).Serialize()), Load(ini.Serialize()));
}

TEST(SettingsTest, DefaultTextsSurviveASaveAndALoad) {
  IniFile ini;
  StoreSettings(Settings{}, ini);
  EXPECT_EQ(Load(ini.Serialize()), Settings{});
  EXPECT_EQ(Settings{}.DefaultAddToColorType, "\xC4\xAC\xC8\xCF\xD1\xD5\xC9\xAB\xD7\xE9")
      << "the default texts are GBK";
}

struct ReadCase {
  const char* line;  // "Section.Key=value"
  std::function<bool(const Settings&)> holds;
};

TEST(SettingsTest, ReadingRulesAndBounds) {
  const ReadCase cases[] = {
      {"Setting.IsTopMost=2", [](const Settings& s) { return !s.IsTopMost; }},
      {"Setting.IsTopMost=1", [](const Settings& s) { return s.IsTopMost; }},
      {"Setting.IsTopMost=0", [](const Settings& s) { return !s.IsTopMost; }},
      {"Setting.CloseToolTip=2", [](const Settings& s) { return s.CloseToolTip; }},
      {"Setting.CloseToolTip=-1", [](const Settings& s) { return s.CloseToolTip; }},
      {"Setting.LetMultipleRun=0", [](const Settings& s) { return !s.LetMultipleRun; }},
      {"Setting.DontSaveColor=7", [](const Settings& s) { return s.DontSaveColor; }},
      {"Setting.BeepWhenError=1abc", [](const Settings& s) { return s.BeepWhenError; }},
      {"Setting.TotalUndoNum=0", [](const Settings& s) { return s.TotalUndoNum == 16; }},
      {"Setting.TotalUndoNum=65", [](const Settings& s) { return s.TotalUndoNum == 16; }},
      {"Setting.TotalUndoNum=-1", [](const Settings& s) { return s.TotalUndoNum == 16; }},
      {"Setting.TotalUndoNum=1", [](const Settings& s) { return s.TotalUndoNum == 1; }},
      {"Setting.TotalUndoNum=12abc", [](const Settings& s) { return s.TotalUndoNum == 12; }},
      {"Setting.TotalUndoNum=99999999999", [](const Settings& s) { return s.TotalUndoNum == 16; }},
      {"Setting.ZoomSize=31", [](const Settings& s) { return s.ZoomSize == 4; }},
      {"Setting.ZoomSize=30", [](const Settings& s) { return s.ZoomSize == 30; }},
      {"Setting.ZoomWidth=39", [](const Settings& s) { return s.ZoomWidth == 100; }},
      {"Setting.ZoomWidth=301", [](const Settings& s) { return s.ZoomWidth == 100; }},
      {"Setting.ZoomWidth=300", [](const Settings& s) { return s.ZoomWidth == 300; }},
      {"Setting.CursorStyleOfGettingColor=-2",
       [](const Settings& s) { return s.CursorStyleOfGettingColor == 131; }},
      {"Setting.GetColorVirtualKeyCode=-1",
       [](const Settings& s) { return s.GetColorVirtualKeyCode == 87; }},
      {"Setting.GetColorVirtualKeyCode=65536",
       [](const Settings& s) { return s.GetColorVirtualKeyCode == 87; }},
      {"Setting.GetColorModifiers=4", [](const Settings& s) { return s.GetColorModifiers == 4; }},
      {"Setting.GetColorModifiers=-3", [](const Settings& s) { return s.GetColorModifiers == 3; }},
      {"Setting.AutoBackupDataTimes=25",
       [](const Settings& s) { return s.AutoBackupDataTimes == 25; }},
      {"Setting.ColorFormats=  %R  ", [](const Settings& s) { return s.ColorFormats == "%R"; }},
      {"Setting.ColorFormats=", [](const Settings& s) { return s.ColorFormats.empty(); }},
      {"Setting.ZoomSize=abc", [](const Settings& s) { return s.ZoomSize == 4; }},
      {"Setting.SampleSize=15", [](const Settings& s) { return s.SampleSize == 15; }},
      {"Setting.SampleSize=13", [](const Settings& s) { return s.SampleSize == 1; }},
      {"Setting.SampleSize=0", [](const Settings& s) { return s.SampleSize == 1; }},
      {"Setting.SampleSize=-3", [](const Settings& s) { return s.SampleSize == 1; }},
      {"Setting.SampleSize=23", [](const Settings& s) { return s.SampleSize == 1; }},
      {"Setting.SampleMode=1", [](const Settings& s) { return s.SampleMode == kSampleMedian; }},
      {"Setting.SampleMode=2", [](const Settings& s) { return s.SampleMode == kSampleMean; }},
      {"Setting.SampleMode=-1", [](const Settings& s) { return s.SampleMode == kSampleMean; }},
      {"Setting.FreezeScreenOnHotKey=1", [](const Settings& s) { return s.FreezeScreenOnHotKey; }},
      {"Setting.FreezeScreenOnHotKey=2", [](const Settings& s) { return !s.FreezeScreenOnHotKey; }},
      // A present value without leading digits reads 0, then the row's rule applies.
      {"Setting.ConfirmBeforeExit=false", [](const Settings& s) { return !s.ConfirmBeforeExit; }},
      {"Setting.IsFirstRun=W", [](const Settings& s) { return !s.IsFirstRun; }},
      {"Setting.ShowMainMenu=- 1", [](const Settings& s) { return !s.ShowMainMenu; }},
      {"Setting.GetAroundColor=+", [](const Settings& s) { return s.GetAroundColor == 0; }},
      {"Other.WindowLeft=left", [](const Settings& s) { return s.WindowLeft == 0; }},
      {"GotColor.CurActiveGetColorButton=x",
       [](const Settings& s) { return s.CurActiveGetColorButton == 1; }},
      {"Other.CommixUpColorRate=none", [](const Settings& s) { return s.CommixUpColorRate == 0; }},
      {"Setting.ConfirmBeforeExit=", [](const Settings& s) { return s.ConfirmBeforeExit; }},
      {"Setting.ConfirmBeforeExit", [](const Settings& s) { return s.ConfirmBeforeExit; }},
      // One pair of quotes around a value is not part of it.
      {"Setting.ZoomSize=\"7\"", [](const Settings& s) { return s.ZoomSize == 7; }},
      {"Setting.TotalUndoNum='12'", [](const Settings& s) { return s.TotalUndoNum == 12; }},
      {"Setting.BackgroundPath=\"C:\\pic\\a b.bmp\"",
       [](const Settings& s) { return s.BackgroundPath == "C:\\pic\\a b.bmp"; }},
      {"Other.WindowLeft=-10", [](const Settings& s) { return s.WindowLeft == 0; }},
      {"Other.WindowTop=-99999999999", [](const Settings& s) { return s.WindowTop == 0; }},
      {"Other.ColorWindowWidth=-1", [](const Settings& s) { return s.ColorWindowWidth == 385; }},
      {"Other.ColorWindowHeight=-1", [](const Settings& s) { return s.ColorWindowHeight == 289; }},
      {"Other.ColorCollectorBtnWidth=-1",
       [](const Settings& s) { return s.ColorCollectorBtnWidth == 24; }},
      {"Other.ColorCollectorBtnHeight=-1",
       [](const Settings& s) { return s.ColorCollectorBtnHeight == 48; }},
      {"GotColor.CurActiveGetColorButton=7",
       [](const Settings& s) { return s.CurActiveGetColorButton == 1; }},
      {"GotColor.CurActiveGetColorButton=0",
       [](const Settings& s) { return s.CurActiveGetColorButton == 1; }},
      {"GotColor.CurActiveGetColorButton=6",
       [](const Settings& s) { return s.CurActiveGetColorButton == 6; }},
      {"Other.CommixUpColorRate=0", [](const Settings& s) { return s.CommixUpColorRate == 0; }},
      {"Other.CommixUpColor=16777215",
       [](const Settings& s) { return s.CommixUpColor == kMaxColorValue; }},
  };
  for (const ReadCase& c : cases) {
    const std::string line = c.line;
    const size_t dot = line.find('.');
    std::vector<MessageId> shown;
    const Settings settings =
        Load("[" + line.substr(0, dot) + "]\r\n" + line.substr(dot + 1), &shown);
    EXPECT_TRUE(c.holds(settings)) << line;
    EXPECT_TRUE(shown.empty()) << line;
  }
}

TEST(SettingsTest, TestColorDefaultFollowsChangingTestTextColor) {
  EXPECT_EQ(Load("[Other]\nChangingTestTextColor=1\n").TestColor, MakeColorValue(51, 157, 102));
  EXPECT_EQ(Load("[Other]\nChangingTestTextColor=0\n").TestColor, MakeColorValue(255, 255, 255));
  std::vector<MessageId> shown;
  EXPECT_EQ(Load("[Other]\nChangingTestTextColor=1\nTestColor=16777216\n", &shown).TestColor,
            kChangingTestColor);
  EXPECT_EQ(shown, std::vector<MessageId>{messages::kBadTestColor});
}

TEST(SettingsTest, BadGetColorShowsOneMessageAndKeepsItsDefault) {
  std::vector<MessageId> shown;
  const Settings settings = Load(
      "[GotColor]\r\nGetColor1=1\r\nGetColor2=2\r\nGetColor3=16777216\r\nGetColor4=4\r\n"
      "GetColor5=5\r\nGetColor6=6\r\n",
      &shown);
  EXPECT_EQ(shown, std::vector<MessageId>{messages::kBadGetColor});
  const std::array<ColorValue, 6> expected = {1, 2, MakeColorValue(153, 153, 153), 4, 5, 6};
  EXPECT_EQ(settings.GetColor, expected);
}

TEST(SettingsTest, MessagesComeInReadingOrderOnePerBadKey) {
  std::vector<MessageId> shown;
  const Settings settings = Load(
      "[GotColor]\nGetColor6=-1\nGetColor1=99999999999\n"
      "[Other]\nCommixUpColorRate=101\nCommixDownColor=-5\nCommixUpColor=16777216\n"
      "TestColor=20000000\n",
      &shown);
  const std::vector<MessageId> expected = {messages::kBadTestColor,    messages::kBadOverlayColor,
                                           messages::kBadOverlayColor, messages::kBadOverlayRate,
                                           messages::kBadGetColor,     messages::kBadGetColor};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(settings, Settings{});
}

TEST(SettingsTest, DontSaveColorKeepsTheFilesColoursButWritesEveryOption) {
  const std::string file =
      "[Setting]\r\nZoomSize=5\r\n[Other]\r\nTestColor=111\r\n"
      "[GotColor]\r\nGetColor2=222\r\nCurActiveGetColorButton=3\r\n";
  IniFile ini(file);
  Settings settings;
  LoadSettings(ini, settings);
  settings.DontSaveColor = true;
  settings.ZoomSize = 7;
  settings.TestColor = 999;
  settings.GetColor[1] = 888;
  settings.CommixUpColorRate = 1;
  settings.CurActiveGetColorButton = 5;
  StoreSettings(settings, ini);

  const Settings reloaded = Load(ini.Serialize());
  EXPECT_EQ(reloaded.ZoomSize, 7);
  EXPECT_TRUE(reloaded.DontSaveColor);
  EXPECT_EQ(reloaded.TestColor, 111u);
  EXPECT_EQ(reloaded.GetColor[1], 222u);
  EXPECT_EQ(reloaded.CommixUpColorRate, 48);
  EXPECT_EQ(reloaded.CurActiveGetColorButton, 3);
  const IniFile saved(ini.Serialize());
  for (const std::string& key : kOptionKeyOrder) EXPECT_TRUE(Has(saved, key)) << key;
  for (const char* key : {"Other.CommixUpColor", "Other.CommixUpColorRate", "GotColor.GetColor1",
                          "SavedColor.CurSavePos"}) {
    EXPECT_FALSE(Has(saved, key)) << key;
  }
}

// Whatever the file holds, the load gives defaults for what it cannot read, and the save keeps
// every byte of it (only adding a line end to an unterminated last line).
void ExpectDefaultsAndKeptBytes(const std::string& file) {
  std::vector<MessageId> shown;
  Settings settings;
  IniFile ini(file);
  shown = LoadSettings(ini, settings).messages;
  EXPECT_EQ(settings, Settings{});
  EXPECT_TRUE(shown.empty());
  StoreSettings(settings, ini);
  const std::string saved = ini.Serialize();
  EXPECT_TRUE(saved.starts_with(file));
  EXPECT_EQ(Load(saved), Settings{});
}

TEST(SettingsTest, UnreadableContentGivesDefaultsAndIsKeptOnSave) {
  ExpectDefaultsAndKeptBytes("");
  ExpectDefaultsAndKeptBytes(std::string("\0\x01\xff\x81\n\x80[\r\n\0", 10));
  ExpectDefaultsAndKeptBytes("[Setting\nZoomSize=9\n[setting]]\n");
  ExpectDefaultsAndKeptBytes("ZoomSize=9\r\n[Unknown]\r\nZoomSize=9\r\n");

  std::mt19937 random(20100815);
  std::string noise(10 * 1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  ExpectDefaultsAndKeptBytes(noise);
}

TEST(SettingsTest, HandEditedFileKeepsEveryLineItDoesNotKnow) {
  const std::vector<std::string> lines = {
      "; my settings",
      "[Setting]",
      "  zoomsize =  12  ",
      "ZoomSize=20",
      "a line without an equals sign",
      "Unknown=kept",
      "TotalUndoNum=30 undo steps",
      "",
      "[Plugins]",
      "Path=C:\\插件",
      "[SETTING]",
      "ZoomWidth=200",
      "[GotColor]",
      "GetColor1=255",
  };
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  std::vector<MessageId> shown;
  Settings settings;
  IniFile ini(file);
  shown = LoadSettings(ini, settings).messages;
  EXPECT_EQ(settings.ZoomSize, 12) << "the first of duplicate keys wins";
  EXPECT_EQ(settings.TotalUndoNum, 30);
  EXPECT_EQ(settings.ZoomWidth, 100) << "a duplicate section is not read";
  EXPECT_EQ(settings.GetColor[0], 255u);
  EXPECT_TRUE(shown.empty());

  StoreSettings(settings, ini);
  const std::string saved = ini.Serialize();
  // Every original line is still there, in order; only the value of a read key may change.
  size_t pos = 0;
  for (const std::string& line : lines) {
    const std::string expected = line == "TotalUndoNum=30 undo steps" ? "TotalUndoNum=30" : line;
    const size_t found = saved.find(expected + "\r\n", pos);
    ASSERT_NE(found, std::string::npos) << expected;
    pos = found + expected.size();
  }
  EXPECT_EQ(Load(saved), settings);
}

TEST(SettingsFileTest, MissingFileGivesDefaultsAndTheSaveCreatesIt) {
  ScratchDir dir;
  Settings settings;
  settings.ZoomSize = 9;
  SettingsFileLoadResult loaded = LoadSettingsFile(dir / "Tintara.ini", settings);
  EXPECT_EQ(settings, Settings{});
  EXPECT_TRUE(loaded.messages.empty());
  settings.IsFirstRun = false;
  ASSERT_TRUE(SaveSettingsFile(dir / "Tintara.ini", settings, loaded.ini));
  Settings reloaded;
  EXPECT_TRUE(LoadSettingsFile(dir / "Tintara.ini", reloaded).messages.empty());
  EXPECT_EQ(reloaded, settings);
}

TEST(SettingsFileTest, LoadReportsMessagesAndSaveKeepsUnknownLines) {
  ScratchDir dir;
  dir.Write("Tintara.ini", "[Extra]\nKept=1\n[GotColor]\nGetColor3=16777216\n");
  Settings settings;
  SettingsFileLoadResult loaded = LoadSettingsFile(dir / "Tintara.ini", settings);
  EXPECT_EQ(loaded.messages, std::vector<MessageId>{messages::kBadGetColor});
  ASSERT_TRUE(SaveSettingsFile(dir / "Tintara.ini", settings, loaded.ini));
  const std::string saved = dir.Read("Tintara.ini");
  EXPECT_TRUE(saved.starts_with("[Extra]\nKept=1\n[GotColor]\nGetColor3=10066329\n")) << saved;
}

TEST(SettingsFileTest, FailedSaveReportsFalseAndLeavesTheOldFileWhole) {
  ScratchDir dir;
  const std::string old_bytes = "[Setting]\r\nZoomSize=5\r\n";
  dir.Write("Tintara.ini", old_bytes);
  Settings settings;
  SettingsFileLoadResult loaded = LoadSettingsFile(dir / "Tintara.ini", settings);
  settings.ZoomSize = 6;
  std::filesystem::create_directory(TemporaryPathFor(dir / "Tintara.ini", fs::CurrentProcessId()));
  EXPECT_FALSE(SaveSettingsFile(dir / "Tintara.ini", settings, loaded.ini));
  EXPECT_EQ(dir.Read("Tintara.ini"), old_bytes);
  EXPECT_FALSE(SaveSettingsFile(dir / "no-such-dir/Tintara.ini", settings, loaded.ini));
}

TEST(SettingsFileTest, Utf16FileIsReadAndStaysUtf16) {
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
    ScratchDir dir;
    dir.Write("Tintara.ini", Utf16File(u"[Setting]\r\nIsFirstRun=0\r\nZoomSize=9\r\n"
                                       u"DefaultAddToColorType=我的颜色\r\n",
                                       big_endian));
    Settings settings;
    SettingsFileLoadResult loaded = LoadSettingsFile(dir / "Tintara.ini", settings);
    EXPECT_FALSE(settings.IsFirstRun);
    EXPECT_EQ(settings.ZoomSize, 9);
    EXPECT_EQ(settings.DefaultAddToColorType, "我的颜色");
    settings.DefaultAddToColorType = "新的组";
    ASSERT_TRUE(SaveSettingsFile(dir / "Tintara.ini", settings, loaded.ini));

    const std::string saved = dir.Read("Tintara.ini");
    EXPECT_TRUE(
        saved.starts_with(Utf16File(u"[Setting]\r\nIsFirstRun=0\r\nZoomSize=9\r\n"
                                    u"DefaultAddToColorType=新的组\r\nIsTopMost=1\r\n",
                                    big_endian)));
    // Every added line is UTF-16 too: the whole file converts back to the same GBK lines.
    const IniFile reread(saved);
    EXPECT_EQ(reread.Serialize(), saved);
    EXPECT_EQ(reread.Find("Setting", "OptionColorStyleSetting"),
              Settings{}.OptionColorStyleSetting);
    Settings reloaded;
    LoadSettingsFile(dir / "Tintara.ini", reloaded);
    EXPECT_EQ(reloaded, settings);
  }
}

TEST(SettingsFileTest, UnreadableFileGivesDefaultsButIsNotOverwritten) {
  Settings settings;
  SettingsFileLoadResult loaded = LoadSettingsFile("/proc/self/mem", settings);
  EXPECT_EQ(settings, Settings{});
  EXPECT_TRUE(loaded.messages.empty());
  EXPECT_FALSE(SaveSettingsFile("/proc/self/mem", settings, loaded.ini));
}

}  // namespace
}  // namespace tintara
