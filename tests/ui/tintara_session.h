#pragma once
// The fixture every UI test uses: working directories named after the test, the waits for the
// program's windows, the exit through the confirmation question, and screenshots.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/app_under_test.h"
#include "driver/ini_document.h"
#include "driver/wait.h"

namespace tintara::ui {

// The first start of a wine process in a fresh session can take a while.
inline constexpr std::chrono::milliseconds kStartTimeout{30000};
inline constexpr std::chrono::milliseconds kDialogTimeout{10000};
inline constexpr std::chrono::milliseconds kExitTimeout{15000};

// Settings that start the program without the first-run hint and end it without asking.
inline constexpr std::string_view kQuietIni = "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\n";

// The program's file dialog with this title: the name typed into it, then OK.
void ChooseFile(const AppProcess& process, std::string_view title, const std::wstring& path);

// "\n" line breaks become "\r\n", as a settings file edited on Windows has them.
std::string CrLf(std::string_view text);

// The program's frozen desktop while it shows the still picture of a hot-key pick, else null.
HWND FrozenDesktop();

// Every key the program writes into `Setting` and `Other`, with the value a first run leaves
// there; an empty expectation means "any value" (window positions depend on the screen).
struct KeyExpectation {
  std::string_view section;
  std::string_view key;
  std::optional<std::string_view> value;
};
std::span<const KeyExpectation> SavedKeysOfFirstRun();

class TintaraTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh working directory for this test; `label` tells apart several in one test, and
  // `suffix` ends the folder's name with characters of any kind. Any program still running
  // from an earlier one is ended first (a single instance at a time).
  AppUnderTest& NewApp(std::string_view label = "", std::wstring_view suffix = {});
  // The same in `root` instead of the usual parent of the working directories.
  AppUnderTest& NewAppIn(const std::wstring& root, std::string_view label = "",
                         std::wstring_view suffix = {});

  // The main window once it is visible, the splash window is gone and no message box of the
  // process is open. An unexpected message box fails at once, naming its text. With a label,
  // a screenshot of it.
  HWND WaitForMainWindow(const AppProcess& process, std::string_view screenshot_label = {});
  // A message box of the process with this caption (any caption when empty).
  HWND WaitForMessageBox(const AppProcess& process, std::string_view caption = {});
  HWND WaitForMessageBox(const AppProcess& process, std::wstring_view caption);
  // Expects the box text to be `text`, saves a screenshot and presses `button`.
  void AnswerMessageBox(HWND box, std::string_view text, int button, std::string_view label);
  void AnswerMessageBox(HWND box, std::wstring_view text, int button, std::string_view label);

  // The box of the process with this caption: expects its text, presses OK.
  void ExpectMessageBox(const AppProcess& process, std::string_view caption, std::string_view text,
                        std::string_view label);
  void ExpectNoMessageBox(const AppProcess& process);
  // Closes the main window as the system menu does and waits for the process to end, for
  // settings that close without asking.
  void ExitQuietly(const AppProcess& process, HWND main_window);

  // A file put in the working directory before the program starts, as it is.
  struct SeedFile {
    std::string_view name;
    std::string_view content;
  };
  // The program started in a fresh working directory that holds `ini` as its settings (line
  // breaks made "\r\n") and `files`: kept in app_ and process_.
  AppProcess& LaunchProgram(std::string_view ini, std::string_view label = {},
                            std::initializer_list<SeedFile> files = {});
  // The same, then its main window once shown, kept in main_ (null when it did not show).
  HWND StartProgram(std::string_view ini = kQuietIni, std::string_view label = {},
                    std::initializer_list<SeedFile> files = {});
  // Ends the program started last, for settings that close without asking.
  void ExitProgram() { ExitQuietly(*process_, main_); }
  // The main window's R, G and B edits, as "R,G,B".
  std::string Rgb() const;
  // The magnifier of the program started last at its default size: its visible pop-up of that
  // size (null when none shows).
  HWND Magnifier() const;

  // Closes the main window as the system menu does, answers "确认退出程序吗？" with Yes and waits
  // for the process to end (the settings are written then).
  bool ExitWithYes(const AppProcess& process, HWND main_window);

  // A press and release on get-colour button 1 of main_, posted as the pre-filter sees them,
  // with the settings hiding the main window while picking: the compact colour window once it
  // shows (null when it did not).
  HWND BeginCompactPickOnButton1();

  // Saves screenshots/cp<ACP>/<Suite>.<Test>-<label>.png.
  void Screenshot(HWND window, std::string_view label);

  // The settings file as written, parsed; fails the test when it is missing.
  IniDocument ReadIni(const AppUnderTest& app, std::string_view name = "Tintara.ini");

  std::string TestName() const;

  AppUnderTest* app_ = nullptr;
  AppProcess* process_ = nullptr;
  HWND main_ = nullptr;

 private:
  std::vector<std::unique_ptr<AppUnderTest>> apps_;
};

}  // namespace tintara::ui
