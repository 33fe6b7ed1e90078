// The settings file through the real program: bad values in a hand-edited file, the options
// that must be written even when colours are not, and a save that is never left half done.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "support/utf16_file.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

using SettingsTest = TintaraTest;

// Six valid get-colour colours, none of them a default, so a reset to a default shows.
constexpr std::string_view kSeededGetColors[] = {"255",     "65280",   "16711680",
                                                 "1193046", "8421504", "0"};

std::string GotColorSection(std::string_view replaced_key, std::string_view replaced_value) {
  std::string section = "[GotColor]\n";
  for (size_t i = 0; i < std::size(kSeededGetColors); ++i) {
    const std::string key = "GetColor" + std::to_string(i + 1);
    section +=
        key + "=" + std::string(key == replaced_key ? replaced_value : kSeededGetColors[i]) + "\n";
  }
  return section;
}

struct BadValueCase {
  std::string_view section;
  std::string_view key;
  std::string_view stored;
  std::string_view message;
  std::string_view saved;  // the built-in default, written back at the end
};

constexpr BadValueCase kBadValueCases[] = {
    {"GotColor", "GetColor3", "16777216", kBadGetColorText, "10066329"},
    {"Other", "TestColor", "-5", kBadTestColorText, "16777215"},
    {"Other", "CommixDownColor", "16777216", kBadOverlayColorText, "6697830"},
    {"Other", "CommixUpColorRate", "101", kBadOverlayRateText, "48"},
};

TEST_F(SettingsTest, ValueOutOfRangeShowsOneMessageAndTheDefaultIsSaved) {
  for (const BadValueCase& bad : kBadValueCases) {
    SCOPED_TRACE(std::string(bad.key) + "=" + std::string(bad.stored));
    AppUnderTest& app = NewApp(bad.key);
    std::string ini = "[Setting]\nIsFirstRun=0\n" + GotColorSection(bad.key, bad.stored);
    if (bad.section == "Other")
      ini += "[Other]\n" + std::string(bad.key) + "=" + std::string(bad.stored) + "\n";
    ASSERT_TRUE(app.Seed("Tintara.ini", CrLf(ini)));

    AppProcess& process = app.Start();
    HWND box = WaitForMessageBox(process);
    ASSERT_NE(box, nullptr);
    AnswerMessageBox(box, bad.message, IDOK, std::string(bad.key) + "-message");
    // Fails on a second message.
    HWND main_window = WaitForMainWindow(process, std::string(bad.key) + "-main-window");
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(ExitWithYes(process, main_window));

    const IniDocument saved = ReadIni(app);
    EXPECT_EQ(saved.Value(bad.section, bad.key), bad.saved);
    for (size_t i = 0; i < std::size(kSeededGetColors); ++i) {
      const std::string key = "GetColor" + std::to_string(i + 1);
      if (key != bad.key) {
        EXPECT_EQ(saved.Value("GotColor", key), kSeededGetColors[i]) << key;
      }
    }
  }
}

TEST_F(SettingsTest, NumbersOutOfBoundsAreReplacedWithoutAMessage) {
  AppUnderTest& app = NewApp();
  ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\nIsTopMost=2\n"
                                           "CloseToolTip=2\nTotalUndoNum=65\nZoomSize=31\n"
                                           "ZoomWidth=39\nCursorStyleOfGettingColor=-1\n"
                                           "GetColorVirtualKeyCode=-4\nGetColorModifiers=-2\n"
                                           "[Other]\nColorCollectorBtnWidth=-3\n"
                                           "ColorCollectorBtnHeight=-9\n"
                                           "[GotColor]\nCurActiveGetColorButton=7\n")));
  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process, "main-window");  // fails on any message
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(GetWindowLongPtrW(main_window, GWL_EXSTYLE) & WS_EX_TOPMOST)
      << "IsTopMost=2 is not 1, so the window is not kept on top";
  ASSERT_TRUE(ExitWithYes(process, main_window));

  const IniDocument saved = ReadIni(app);
  const struct {
    std::string_view section;
    std::string_view key;
    std::string_view value;
  } kExpected[] = {
      {"Setting", "IsTopMost", "0"},
      {"Setting", "CloseToolTip", "1"},
      {"Setting", "TotalUndoNum", "16"},
      {"Setting", "ZoomSize", "4"},
      {"Setting", "ZoomWidth", "100"},
      {"Setting", "CursorStyleOfGettingColor", "131"},
      {"Setting", "GetColorVirtualKeyCode", "87"},
      {"Setting", "GetColorModifiers", "3"},
      {"Other", "ColorCollectorBtnWidth", "24"},
      {"Other", "ColorCollectorBtnHeight", "48"},
      {"GotColor", "CurActiveGetColorButton", "1"},
  };
  for (const auto& expected : kExpected) {
    EXPECT_EQ(saved.Value(expected.section, expected.key), expected.value) << expected.key;
  }
}

TEST_F(SettingsTest, DontSaveColorWritesTheOptionsButKeepsTheStoredColours) {
  AppUnderTest& app = NewApp();
  ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\nDontSaveColor=1\n"
                                           "[GotColor]\nGetColor2=255\n")));
  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process, "main-window");
  ASSERT_NE(main_window, nullptr);
  ASSERT_TRUE(ExitWithYes(process, main_window));

  const IniDocument saved = ReadIni(app);
  for (const KeyExpectation& key : SavedKeysOfFirstRun()) {
    const bool option =
        key.section == "Setting" ||
        (key.section == "Other" && key.key != "TestColor" && !key.key.starts_with("Commix"));
    const bool seeded = key.key == "GetColor2";
    EXPECT_EQ(saved.Value(key.section, key.key).has_value(), option || seeded) << key.key;
  }
  EXPECT_EQ(saved.Value("GotColor", "GetColor2"), "255");
  EXPECT_FALSE(app.Exists("Tintara.tcf")) << "the collection is not saved either";
}

// The text of a UTF-16LE file with its byte-order mark; nullopt when it is anything else.
std::optional<std::wstring> FromUtf16Le(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xFE") || bytes.size() % 2 != 0) return std::nullopt;
  std::wstring text;
  for (size_t i = 2; i < bytes.size(); i += 2) {
    text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return text;
}

// A settings file saved by Notepad as "Unicode" is read (not a first run: no hint, and the
// window is not kept on top as the default would have it) and written back all in UTF-16LE:
// every key the program adds is readable in it, and so are the user's Chinese value and the
// comment in a script GBK cannot hold.
TEST_F(SettingsTest, Utf16SettingsFileIsReadAndStaysUtf16) {
  AppUnderTest& app = NewApp();
  const std::wstring seeded =
      L"; 한국어 설정\r\n[Setting]\r\nIsFirstRun=0\r\nIsTopMost=0\r\n"
      L"DefaultAddToColorType=我的颜色\r\n[GotColor]\r\nGetColor2=255\r\n";
  ASSERT_TRUE(app.Seed("Tintara.ini", testing::Utf16File<wchar_t>(seeded, false)));
  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process, "main-window");  // fails on the first-run hint
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(GetWindowLongPtrW(main_window, GWL_EXSTYLE) & WS_EX_TOPMOST)
      << "IsTopMost=0 was not read";
  ASSERT_TRUE(ExitWithYes(process, main_window));

  const auto bytes = app.Read("Tintara.ini");
  ASSERT_TRUE(bytes.has_value());
  const std::optional<std::wstring> text = FromUtf16Le(*bytes);
  ASSERT_TRUE(text.has_value()) << "not UTF-16LE with its mark";
  // The user's lines come first, as they were (the check's own text must be GBK: not inline).
  const std::wstring kept_lines = seeded.substr(0, seeded.find(L"[GotColor]"));
  EXPECT_TRUE(text->starts_with(kept_lines));
  const IniDocument saved = IniDocument::Parse(ToGbk(*text));
  for (const KeyExpectation& key : SavedKeysOfFirstRun()) {
    const auto value = saved.Value(key.section, key.key);
    ASSERT_TRUE(value.has_value()) << key.key << " is not in UTF-16";
    if (key.key == "IsTopMost" || key.key == "GetColor2" || key.key == "DefaultAddToColorType") {
      continue;
    }
    if (key.value) {
      EXPECT_EQ(*value, *key.value) << key.key;
    }
  }
  EXPECT_EQ(saved.Value("Setting", "IsTopMost"), "0");
  EXPECT_EQ(saved.Value("Setting", "DefaultAddToColorType"), "我的颜色");
  EXPECT_EQ(saved.Value("GotColor", "GetColor2"), "255");
}

// A folder where a file belongs can be neither read nor replaced. Each failed file is reported
// by its own message (captioned with the application name): the collection by its path, the
// settings file by string 110; the other file is written all the same.
TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReportedByItsOwnMessage) {
  for (const std::string_view blocked : {"Tintara.tcf", "Tintara.ini"}) {
    SCOPED_TRACE(std::string(blocked));
    AppUnderTest& app = NewApp(blocked);
    const bool collection = blocked == "Tintara.tcf";
    const std::string kept = std::string(blocked) + "\\kept.txt";
    ASSERT_TRUE(app.Seed(kept, "the user's"));
    if (collection) {
      ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\n")));
    }
    AppProcess& process = app.Start();
    if (!collection) {
      // Without a readable settings file this is a first run.
      HWND hint = WaitForMessageBox(process, kHintCaption);
      ASSERT_NE(hint, nullptr);
      AnswerMessageBox(hint, kFirstRunHint, IDOK, "first-run-hint");
    }
    HWND main_window = WaitForMainWindow(process);
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(PostSystemClose(main_window));
    HWND question = WaitForMessageBox(process, kHintCaption);
    ASSERT_NE(question, nullptr);
    AnswerMessageBox(question, kConfirmExitText, IDYES, "confirm-exit");

    HWND failure = WaitForMessageBox(process, "Tintara");
    ASSERT_NE(failure, nullptr);
    if (collection) {
      AnswerMessageBox(failure, "对不起，打开文件" + ToGbk(app.PathOf(blocked)) + "失败！", IDOK,
                       "collection-not-written");
    } else {
      AnswerMessageBox(failure, kSettingsWriteFailedText, IDOK, "settings-not-written");
    }
    EXPECT_TRUE(process.WaitForExit(kExitTimeout)) << "more boxes after the failure";
    EXPECT_EQ(app.Read(kept), "the user's");
    if (collection) {
      EXPECT_EQ(ReadIni(app).Value("Setting", "IsFirstRun"), "0") << "the settings are written";
    } else {
      EXPECT_TRUE(app.Exists("Tintara.tcf")) << "the collection is written";
    }
  }
}

// Killing the program at any moment of its save must leave either the old settings file or
// the whole new one. A normal exit first measures when, after Yes, the file changes; the kills
// then land from a little before that moment to well after it.
TEST_F(SettingsTest, KillDuringTheSaveNeverLeavesABrokenSettingsFile) {
  constexpr int kKills = 12;
  constexpr std::chrono::microseconds kFirstKillBeforeSave{10000};
  constexpr std::chrono::microseconds kKillStep{8000};
  constexpr std::chrono::milliseconds kFilePoll{1};
  const std::string old_bytes =
      CrLf("[Setting]\nIsFirstRun=0\nAutoBackupData=0\n[GotColor]\nGetColor1=255\n");
  AppUnderTest& app = NewApp();
  // Starts the program on the old file and answers the exit question with Yes.
  const auto start_and_answer_yes = [&](bool screenshot) -> AppProcess* {
    if (!app.Seed("Tintara.ini", old_bytes)) return nullptr;
    AppProcess& process = app.Start();
    HWND main_window = WaitForMainWindow(process, screenshot ? "main-window" : "");
    if (main_window == nullptr) return nullptr;
    if (!PostSystemClose(main_window)) return nullptr;
    HWND question = WaitForMessageBox(process, kHintCaption);
    return question != nullptr && PressButton(question, IDYES) ? &process : nullptr;
  };

  const AppProcess* calibration = start_and_answer_yes(true);
  ASSERT_NE(calibration, nullptr);
  const auto answered = std::chrono::steady_clock::now();
  const auto deadline = answered + kExitTimeout;
  // Reading the file while the program replaces it would make its save fail: watch the size.
  const std::wstring ini_path = app.PathOf("Tintara.ini");
  while (FileSize(ini_path) == old_bytes.size() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kFilePoll);
  }
  const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - answered);
  ASSERT_TRUE(calibration->WaitForExit(kExitTimeout));
  ASSERT_NE(app.Read("Tintara.ini"), old_bytes) << "a normal exit did not save";

  int kept_old = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const auto delay =
        std::max(save_time - kFirstKillBeforeSave + kKillStep * kill, std::chrono::microseconds(0));
    SCOPED_TRACE("killed " + std::to_string(delay.count()) + " us after Yes");
    AppProcess* process = start_and_answer_yes(false);
    ASSERT_NE(process, nullptr);
    std::this_thread::sleep_for(delay);  // the moment of the kill is what this test varies
    process->Terminate();

    const auto bytes = app.Read("Tintara.ini");
    ASSERT_TRUE(bytes.has_value()) << "the settings file is gone";
    if (*bytes == old_bytes) {
      ++kept_old;
      continue;
    }
    const IniDocument written = IniDocument::Parse(*bytes);
    for (const KeyExpectation& key : SavedKeysOfFirstRun()) {
      const auto value = written.Value(key.section, key.key);
      ASSERT_TRUE(value.has_value()) << "partial file, no " << key.key << ":\n" << *bytes;
      if (key.value && IsInteger(*key.value)) {
        EXPECT_TRUE(IsInteger(*value)) << key.key << "=" << *value;
      }
    }
    EXPECT_EQ(written.Value("GotColor", "GetColor1"), "255");
  }
  std::printf("the file changed %lld us after Yes; %d of %d kills left the old file\n",
              static_cast<long long>(save_time.count()), kept_old, kKills);
}

}  // namespace
}  // namespace tintara::ui
