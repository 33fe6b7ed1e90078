// Start-up, single instance and shutdown of the real program: what it shows, when it asks,
// which files it reads and writes, and under which names.

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

class ShellTest : public TintaraTest {
 protected:
  // A start in a directory without settings: the first-run hint, then the main window.
  HWND PassFirstRunHint(const AppProcess& process) {
    HWND hint = WaitForMessageBox(process, kHintCaption);
    if (hint == nullptr) return nullptr;
    AnswerMessageBox(hint, kFirstRunHint, IDOK, "first-run-hint");
    return WaitForMainWindow(process, "main-window");
  }

  // F1 on the main window, with no help file beside the executable: the error box.
  HWND PressF1WithoutHelp(const AppProcess& process, HWND main_window) {
    HWND focus = FocusOf(main_window);
    if (!PostKey(focus != nullptr ? focus : main_window, VK_F1)) return nullptr;
    return WaitForMessageBox(process, kErrorCaption);
  }
};

// A settings file past the first run; everything else at its default.
const std::string kPastFirstRunIni = CrLf("[Setting]\nIsFirstRun=0\n");

void ExpectFirstRunFile(const IniDocument& ini) {
  for (const KeyExpectation& expected : SavedKeysOfFirstRun()) {
    SCOPED_TRACE(std::string(expected.section) + "/" + std::string(expected.key));
    const auto value = ini.Value(expected.section, expected.key);
    ASSERT_TRUE(value.has_value()) << "key missing";
    if (expected.value) {
      EXPECT_EQ(*value, *expected.value) << "as text: " << GbkToUtf8(*value);
    } else {
      EXPECT_TRUE(IsInteger(*value)) << *value;
    }
  }
}

TEST_F(ShellTest, FirstRunHintThenMainWindowAndExitOnlyAfterYes) {
  AppUnderTest& app = NewApp();
  AppProcess& process = app.Start();
  ASSERT_TRUE(process.Started()) << "CreateProcess failed: " << process.StartError();

  HWND main_window = PassFirstRunHint(process);
  ASSERT_NE(main_window, nullptr);
  EXPECT_FALSE(app.Exists("Tintara.ini")) << "settings are written only when the program ends";

  // No keeps everything as it was.
  ASSERT_TRUE(PostSystemClose(main_window));
  HWND question = WaitForMessageBox(process, kHintCaption);
  ASSERT_NE(question, nullptr);
  const LONG_PTR no_style = GetWindowLongPtrW(Control(question, IDNO), GWL_STYLE);
  EXPECT_EQ(no_style & BS_TYPEMASK, BS_DEFPUSHBUTTON) << "No is the default answer";
  AnswerMessageBox(question, kConfirmExitText, IDNO, "confirm-exit-no");
  EXPECT_TRUE(process.IsRunning());
  EXPECT_TRUE(IsWindowVisible(main_window));
  EXPECT_FALSE(app.Exists("Tintara.ini"));

  ASSERT_TRUE(ExitWithYes(process, main_window));
  ExpectFirstRunFile(ReadIni(app));
  EXPECT_TRUE(app.Exists("Tintara.tcf")) << "the collection file is saved with the settings";

  AppProcess& second = app.Start();
  HWND second_window = WaitForMainWindow(second, "second-start");  // fails on a hint shown again
  ASSERT_NE(second_window, nullptr);
  ASSERT_TRUE(ExitWithYes(second, second_window));
  EXPECT_EQ(ReadIni(app).Value("Setting", "IsFirstRun"), "0");
}

TEST_F(ShellTest, RenamedCopyUsesFilesOfItsOwnNameAndBacksThemUp) {
  AppUnderTest& app = NewApp();
  const std::wstring exe = app.InstallCopy("Foo.exe");
  ASSERT_FALSE(exe.empty());

  AppProcess& first = app.Start(exe);
  HWND main_window = PassFirstRunHint(first);
  ASSERT_NE(main_window, nullptr);
  ASSERT_TRUE(ExitWithYes(first, main_window));

  const auto ini = app.Read("Foo.ini");
  const auto tcf = app.Read("Foo.tcf");
  ASSERT_TRUE(ini.has_value());
  ASSERT_TRUE(tcf.has_value());
  EXPECT_EQ(IniDocument::Parse(*ini).Value("Setting", "IsFirstRun"), "0");
  EXPECT_FALSE(app.Exists("Tintara.ini"));
  EXPECT_FALSE(app.Exists("Tintara.tcf"));

  // Both files exist now, so this start fills the first backup slot with them.
  AppProcess& second = app.Start(exe);
  HWND second_window = WaitForMainWindow(second, "second-start");
  ASSERT_NE(second_window, nullptr);
  EXPECT_EQ(app.Read("Foo_bak0.ini"), ini);
  EXPECT_EQ(app.Read("Foo_bak0.tcf"), tcf);
  EXPECT_FALSE(app.Exists("Foo_bak1.ini"));
  EXPECT_FALSE(app.Exists("Tintara_bak0.ini"));
  ASSERT_TRUE(ExitWithYes(second, second_window));
}

TEST_F(ShellTest, SecondCopyEndsAndLeavesTheFirstAndTheFilesAlone) {
  AppUnderTest& app = NewApp();
  // Minimised without a tray icon, so that the second copy has a window to bring back.
  ASSERT_TRUE(app.Seed("Tintara.ini",
                       kPastFirstRunIni + CrLf("LetMultipleRun=0\nShowTrayWhenMinimized=0\n")));
  AppProcess& first = app.Start();
  HWND main_window = WaitForMainWindow(first);
  ASSERT_NE(main_window, nullptr);
  ASSERT_TRUE(PostMessageW(main_window, WM_SYSCOMMAND, SC_MINIMIZE, 0));
  ASSERT_TRUE(WaitFor([&] { return IsIconic(main_window) != 0; }, kDialogTimeout));
  const DirectorySnapshot before = app.Snapshot();

  AppProcess& second = app.Start();
  ASSERT_TRUE(second.Started());
  EXPECT_TRUE(second.WaitForExit(kStartTimeout)) << "the second copy keeps running";
  EXPECT_TRUE(first.IsRunning());
  EXPECT_EQ(FindTopLevelWindow(kMainWindowTitle), main_window);
  EXPECT_TRUE(WaitFor(
      [&] {
        return IsWindowVisible(main_window) && !IsIconic(main_window) &&
               GetForegroundWindow() == main_window;
      },
      kDialogTimeout))
      << "the first copy's window was not shown and brought to the front";
  EXPECT_EQ(app.Snapshot(), before) << "the second copy changed the working directory";
  Screenshot(main_window, "first-copy");
  ASSERT_TRUE(ExitWithYes(first, main_window));
}

// The splash: a visible dialog of the process with an empty caption.
HWND FindSplash(DWORD process_id) {
  for (HWND window : TopLevelWindows(process_id)) {
    if (IsWindowVisible(window) && ClassName(window) == L"#32770" && WindowText(window).empty()) {
      return window;
    }
  }
  return nullptr;
}

// The tooltip control of the process and the number of its tools; 0 while there is none.
LRESULT ToolCount(DWORD process_id) {
  for (HWND window : TopLevelWindows(process_id)) {
    if (ClassName(window) != TOOLTIPS_CLASSW) continue;
    return SendWithTimeout(window, TTM_GETTOOLCOUNT).value_or(0);
  }
  return 0;
}

TEST_F(ShellTest, SplashIsATopMostToolWindowAndTheTooltipsFollowTheMainWindow) {
  AppUnderTest& app = NewApp();
  ASSERT_TRUE(app.Seed("Tintara.ini", kPastFirstRunIni));
  AppProcess& process = app.Start();
  HWND splash = WaitForValue([&] { return FindSplash(process.Id()); }, kStartTimeout);
  ASSERT_NE(splash, nullptr) << "no splash window";
  const LONG_PTR style = GetWindowLongPtrW(splash, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_EX_TOPMOST) << "the splash is not top-most";
  EXPECT_TRUE(style & WS_EX_TOOLWINDOW) << "the splash would have a task-bar button";

  HWND main_window = WaitForMainWindow(process, "main-window");  // the splash has gone
  ASSERT_NE(main_window, nullptr);
  EXPECT_TRUE(WaitFor([&] { return ToolCount(process.Id()) > 0; }, kDialogTimeout))
      << "the main window has no tooltips";
  ASSERT_TRUE(ExitWithYes(process, main_window));
}

TEST_F(ShellTest, HelpIsLookedForBesideTheProgramNotInTheWorkingDirectory) {
  AppUnderTest& app = NewApp();
  const std::wstring exe = app.InstallCopy("bin\\Foo.exe");
  ASSERT_FALSE(exe.empty());
  ASSERT_TRUE(app.Seed("Foo.ini", kPastFirstRunIni));
  ASSERT_TRUE(app.Seed("Help\\Help.htm", "<html></html>"));  // in the wrong place on purpose

  AppProcess& process = app.Start(exe);
  HWND main_window = WaitForMainWindow(process);
  ASSERT_NE(main_window, nullptr);
  HWND error = PressF1WithoutHelp(process, main_window);
  ASSERT_NE(error, nullptr);
  const std::string expected_path = ToGbk(app.PathOf("bin")) + "\\Help\\Help.htm";
  AnswerMessageBox(error, std::string(kHelpNotFoundText) + "\n" + expected_path, IDOK,
                   "help-missing");
  EXPECT_TRUE(process.IsRunning());
  ASSERT_TRUE(ExitWithYes(process, main_window));
}

// A working directory and an executable named with characters GBK has not (Hangul, a Latin
// letter with a diaeresis, an emoji). The program finds its files under exactly those names,
// keeps settings, collection and saved colours across two starts, and a message that names a
// path shows it as the system names it.
TEST_F(ShellTest, NamesOutsideGbkKeepEveryFileAcrossTwoStarts) {
  AppUnderTest& app = NewApp("", L"-한글dir Zoë 😀");
  const std::wstring exe = app.InstallCopy(L"Zoë😀.exe");
  ASSERT_FALSE(exe.empty());
  const std::wstring ini = app.PathOf(L"Zoë😀.ini");
  const std::wstring tcf = app.PathOf(L"Zoë😀.tcf");
  const std::wstring saved_colors = app.PathOf(L"SavedColors.dat");
  ASSERT_TRUE(WriteFileBytes(ini, kPastFirstRunIni + CrLf("[GotColor]\nGetColor1=255\n")));
  const std::string group = CrLf("[常用色]\n#FF0000 #00FF00\n");
  ASSERT_TRUE(WriteFileBytes(tcf, group));
  ASSERT_TRUE(WriteFileBytes(saved_colors, "255 65280 "));

  for (const int start : {1, 2}) {
    SCOPED_TRACE(start);
    AppProcess& process = app.Start(exe);
    // A settings file that was not found would bring the first-run hint: any box fails here.
    HWND main_window = WaitForMainWindow(process, "main-window-" + std::to_string(start));
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(ExitWithYes(process, main_window));
    const auto settings = ReadFileBytes(ini);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(IniDocument::Parse(*settings).Value("GotColor", "GetColor1"), "255");
    EXPECT_EQ(IniDocument::Parse(*settings).Value("Setting", "IsFirstRun"), "0");
    EXPECT_NE(ReadFileBytes(tcf).value_or("").find(group), std::string::npos);
    EXPECT_EQ(ReadFileBytes(saved_colors), "255 65280 ");
    // Each start found both live files and backed them up into the next slot.
    const std::wstring slot = L"Zoë😀_bak" + std::to_wstring(start - 1);
    EXPECT_TRUE(FileExists(app.PathOf(slot + L".ini")));
    EXPECT_TRUE(FileExists(app.PathOf(slot + L".tcf")));
  }

  // The help file is looked for beside the executable, and named so when it is missing.
  AppProcess& process = app.Start(exe);
  HWND main_window = WaitForMainWindow(process);
  ASSERT_NE(main_window, nullptr);
  HWND help = PressF1WithoutHelp(process, main_window);
  ASSERT_NE(help, nullptr);
  AnswerMessageBox(help, ToWide(kHelpNotFoundText) + L"\n" + app.PathOf(L"Help\\Help.htm"), IDOK,
                   "help-missing");

  // A folder where the collection belongs: its message names the path, under the
  // application's name as the caption.
  ASSERT_TRUE(DeleteFileW(tcf.c_str()));
  ASSERT_TRUE(MakeDirectories(tcf));
  ASSERT_TRUE(PostSystemClose(main_window));
  HWND question = WaitForMessageBox(process, kHintCaption);
  ASSERT_NE(question, nullptr);
  AnswerMessageBox(question, kConfirmExitText, IDYES, "confirm-exit");
  HWND failure = WaitForMessageBox(process, std::wstring_view(L"Zoë😀"));
  ASSERT_NE(failure, nullptr);
  AnswerMessageBox(failure, L"对不起，打开文件" + tcf + L"失败！", IDOK, "collection-not-written");
  EXPECT_TRUE(process.WaitForExit(kExitTimeout));
}

// What an interrupted save leaves behind (its temporary file, named after the file it was to
// replace, with the program's mark and the writer's process id) is removed at the next start;
// a temporary file of a copy still running and every look-alike stay as they are.
TEST_F(ShellTest, StaleTemporaryFilesOfASaveGoAtStartAndNothingElse) {
  AppUnderTest& app = NewApp();
  ASSERT_TRUE(app.Seed("Tintara.ini", kPastFirstRunIni));
  // Windows hands out process ids in multiples of four: an odd one never runs.
  const std::string ended = "4000000001";
  const std::string running = std::to_string(GetCurrentProcessId());
  const std::vector<std::string> stale = {
      "Tintara.tcf.tintara-" + ended + ".tmp",
      "Tintara.ini.tintara-" + ended + ".tmp",
      "SavedColors.dat.tintara-" + ended + ".tmp",
      "Tintara_bak0.tcf.tintara-" + ended + ".tmp",
      // An earlier version's naming, after the program's own files.
      "Tintara.tcf.tmp" + ended,
      "Tintara_bak9.ini.tmp" + ended,
  };
  const std::vector<std::string> kept = {
      "Tintara.tcf.tintara-" + running + ".tmp",
      "notes.txt.tmp" + ended,
      "Tintara.tcf.tmp0" + ended,
      "Tintara.tcf.tintara-" + ended + ".tmp.txt",
      "Tintara.tcf.tintara-0" + ended + ".tmp",
      "notes.tintara-" + ended + "x.tmp",
      "sub\\Tintara.tcf.tintara-" + ended + ".tmp",
  };
  const std::string bytes(1 << 20, 'x');
  for (const auto* names : {&stale, &kept}) {
    for (const std::string& name : *names) ASSERT_TRUE(app.Seed(name, bytes)) << name;
  }

  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process, "main-window");
  ASSERT_NE(main_window, nullptr);
  for (const std::string& name : stale) EXPECT_FALSE(app.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(app.Read(name), bytes) << name;
  ASSERT_TRUE(ExitWithYes(process, main_window));
}

}  // namespace
}  // namespace tintara::ui
