// The main window works from the moment it can be seen: a command, a hot key, a press on a
// get-colour button or an accelerator key that comes before anything else (the splash window
// may still show) takes effect as it would later. Each test acts at once on the first sight
// of the window.

#include <windows.h>

#include <functional>
#include <string_view>
#include <thread>

#include "driver/controls.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "resources/resource.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kPaletteTitle = "调色器 - Huemira";
constexpr std::string_view kCommonColorsTitle = "获取常见颜色 - Huemira";
// The id under which the program registers its pick hot key.
constexpr int kPickHotKeyId = 1001;

// WaitFor without its pause between two looks: true the moment `condition` holds.
bool WaitWithoutPause(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

class EarlyCommandTest : public TintaraTest {
 protected:
  // Starts the program and returns its main window the moment it is visible, so that what the
  // test does next comes before the window's first paint is over.
  HWND StartAndCatchWindow() {
    AppProcess& process = LaunchProgram(kQuietIni);
    const bool shown = WaitWithoutPause(
        [&] {
          main_ = FindTopLevelWindow(kMainWindowTitle, process.Id());
          return !process.IsRunning() || (main_ && IsWindowVisible(main_));
        },
        kStartTimeout);
    EXPECT_TRUE(shown && process.IsRunning()) << "the main window did not show";
    return shown && process.IsRunning() ? main_ : nullptr;
  }

  HWND WaitForShownWindow(std::string_view title) const {
    return WaitForValue(
        [&]() -> HWND {
          HWND found = FindTopLevelWindow(title, process_->Id());
          return found && IsWindowVisible(found) ? found : nullptr;
        },
        kDialogTimeout);
  }

  bool WaitForMagnifier(bool shown) const {
    return WaitFor([&] { return (Magnifier() != nullptr) == shown; }, kDialogTimeout);
  }

  // The window that holds the mouse in the main window's thread.
  HWND MouseCapture() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
    return GetGUIThreadInfo(thread, &info) ? info.hwndCapture : nullptr;
  }

  // Ends the program; the splash window may still be there, so no box is waited for first.
  void Exit() {
    ExpectNoMessageBox(*process_);
    ExitProgram();
  }
};

TEST_F(EarlyCommandTest, ThePaletteCommandShowsThePalette) {
  ASSERT_NE(StartAndCatchWindow(), nullptr);
  ASSERT_TRUE(SendCommand(main_, ID_PALETTE));
  EXPECT_NE(WaitForShownWindow(kPaletteTitle), nullptr) << "the command was lost";
  Exit();
}

TEST_F(EarlyCommandTest, TheHotKeyStartsAPickThatAClickEnds) {
  ASSERT_NE(StartAndCatchWindow(), nullptr);
  // The message the system posts for Ctrl+Alt+W: through the input queue the key would come
  // later than the window's first moments.
  ASSERT_TRUE(
      PostMessageW(main_, WM_HOTKEY, kPickHotKeyId, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'W')));
  ASSERT_TRUE(WaitForMagnifier(true)) << "no pick started";
  // The pick's timer runs: a failed one would have shown its error box by now.
  ExpectNoMessageBox(*process_);
  ASSERT_TRUE(PressLeftButton());
  ASSERT_TRUE(ReleaseLeftButton());
  EXPECT_TRUE(WaitForMagnifier(false)) << "the pick did not end";
  Exit();
}

TEST_F(EarlyCommandTest, APressOnTheActiveButtonPicksWithTheMouseHeldByTheMainWindow) {
  ASSERT_NE(StartAndCatchWindow(), nullptr);
  HWND button = Control(main_, IDC_GET_COLOR1);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4)));
  ASSERT_TRUE(WaitForMagnifier(true)) << "no pick started";
  EXPECT_TRUE(WaitFor([&] { return MouseCapture() == main_; }, kDialogTimeout))
      << "the pick does not hold the mouse";
  ExpectNoMessageBox(*process_);
  ASSERT_TRUE(PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4)));
  EXPECT_TRUE(WaitForMagnifier(false)) << "the release did not end the pick";
  EXPECT_TRUE(WaitFor([&] { return MouseCapture() == nullptr; }, kDialogTimeout));
  Exit();
}

TEST_F(EarlyCommandTest, CtrlNShowsTheCommonColours) {
  ASSERT_NE(StartAndCatchWindow(), nullptr);
  // Keys go to the foreground window, which the main window is as it shows.
  ASSERT_TRUE(WaitWithoutPause([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
  ASSERT_TRUE(SendKeys('N', {VK_CONTROL}));
  EXPECT_NE(WaitForShownWindow(kCommonColorsTitle), nullptr) << "the key was lost";
  Exit();
}

}  // namespace
}  // namespace tintara::ui
