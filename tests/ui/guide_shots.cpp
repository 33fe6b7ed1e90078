// The pictures of the user guide, taken from the real program: guide_shots.exe starts
// Tintara.exe once per picture, brings up one window and saves what the screen shows of it as
// <build>/guide-shots/<file>. scripts/screenshots runs it and puts the pictures into
// Help/images/, so they never drift from the program.
//
// One line of kShots per picture. Most windows open by a command of the main window and are
// found by their title (ByCommand); the others say in a few lines how a user brings them up.

#include <windows.h>

#include <prsht.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/painted_window.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

constexpr std::chrono::milliseconds kSettle{400};
constexpr int kGetColor1Id = 1000;
constexpr int kRedId = 1006;
// Beside the main window, the colours a pick shows.
const std::vector<COLORREF> kBoardColors = {RGB(230, 60, 50), RGB(250, 190, 40), RGB(60, 170, 90),
                                            RGB(40, 110, 220)};
constexpr POINT kBoardOrigin = {420, 120};
constexpr int kBoardCell = 30;

// Every start has a collection, so that its window shows colours.
constexpr std::string_view kCollection =
    "[默认颜色组]\r\n#E63C32 #FABE28 #3CAA5A #286EDC #8A2BE2 #20B2AA #FF7F50 #708090\r\n"
    "[网页配色]\r\n#22334A #339966 #EEF2F7\r\n";

class GuideShot;
// Brings the window up and names the windows the picture shows (their union).
using Show = std::function<std::vector<HWND>(GuideShot&)>;

struct Shot {
  std::string_view file;
  std::string_view ini;  // the settings the program starts with, after kQuietIni
  Show show;
};

class GuideShot : public TintaraTest, public ::testing::WithParamInterface<Shot> {
 public:
  HWND Main() const { return main_; }
  // Known colours beside the main window, shown until the picture is taken.
  const PaintedWindow& Board() {
    if (!board_)
      board_ = std::make_unique<PaintedWindow>(kBoardOrigin, kBoardCell, 2, kBoardColors);
    return *board_;
  }
  DWORD Process() const { return process_->Id(); }

  // A visible window of the program with this title.
  HWND Window(std::string_view title) const {
    return WaitForValue(
        [&]() -> HWND {
          const HWND found = FindTopLevelWindow(title, Process());
          return found && IsWindowVisible(found) ? found : nullptr;
        },
        kDialogTimeout);
  }

  // The program's pop-up menu once it shows.
  HWND Menu() const {
    return WaitForValue(
        [&]() -> HWND {
          for (HWND window : TopLevelWindows(Process())) {
            if (ClassName(window) == L"#32768" && IsWindowVisible(window)) return window;
          }
          return nullptr;
        },
        kDialogTimeout);
  }

  // A visible window of the program other than these, the largest first.
  HWND OtherWindow(std::initializer_list<HWND> known) const {
    return WaitForValue(
        [&]() -> HWND {
          HWND best = nullptr;
          LONG best_area = 0;
          for (HWND window : TopLevelWindows(Process())) {
            if (!IsWindowVisible(window) ||
                std::find(known.begin(), known.end(), window) != known.end()) {
              continue;
            }
            RECT r{};
            GetWindowRect(window, &r);
            const LONG area = (r.right - r.left) * (r.bottom - r.top);
            if (area > best_area) best = window, best_area = area;
          }
          return best;
        },
        kDialogTimeout);
  }

  void Take(const Shot& shot) {
    ASSERT_NE(StartProgram(std::string(kQuietIni) + std::string(shot.ini), {},
                           {{"Tintara.tcf", kCollection}}),
              nullptr);
    SetForegroundWindow(main_);
    const std::vector<HWND> windows = shot.show(*this);
    ASSERT_FALSE(windows.empty());
    RECT area{};
    for (HWND window : windows) {
      ASSERT_NE(window, nullptr) << "a window of " << shot.file << " did not show";
      RECT r{};
      GetWindowRect(window, &r);
      UnionRect(&area, &area, &r);
    }
    const std::wstring directory = JoinPath(BuildRoot(), L"guide-shots");
    CreateDirectoryW(directory.c_str(), nullptr);
    const std::wstring path = JoinPath(directory, ToWide(shot.file));
    // The screen, once it has stopped changing there.
    std::optional<Image> last;
    WaitFor(
        [&] {
          std::optional<Image> now = Crop(CaptureScreen(), area);
          const bool same = now && last && now->rgb == last->rgb;
          last = std::move(now);
          if (same) Sleep(static_cast<DWORD>(kSettle.count()));
          return same;
        },
        kDialogTimeout);
    ASSERT_TRUE(last && SavePng(*last, path)) << ToUtf8(path);
  }

 private:
  std::unique_ptr<PaintedWindow> board_;

  static std::optional<Image> Crop(const std::optional<Image>& screen, RECT area) {
    if (!screen) return std::nullopt;
    area.left = std::max(area.left, 0L), area.top = std::max(area.top, 0L);
    area.right = std::min<LONG>(area.right, screen->width);
    area.bottom = std::min<LONG>(area.bottom, screen->height);
    if (area.right <= area.left || area.bottom <= area.top) return std::nullopt;
    Image crop{area.right - area.left, area.bottom - area.top, {}};
    for (LONG y = area.top; y < area.bottom; ++y) {
      const auto row =
          screen->rgb.begin() + (static_cast<size_t>(y) * screen->width + area.left) * 3;
      crop.rgb.insert(crop.rgb.end(), row, row + static_cast<size_t>(crop.width) * 3);
    }
    return crop;
  }
};

// The pointer there, once the system has it there.
bool MovePointer(POINT point) {
  return MoveMouseTo(point) && WaitFor(
                                   [&] {
                                     POINT now{};
                                     return GetCursorPos(&now) && now.x == point.x &&
                                            now.y == point.y;
                                   },
                                   kDialogTimeout);
}

// The main window alone.
std::vector<HWND> MainWindow(GuideShot& shot) { return {shot.Main()}; }

// The window that command `id` of the main window opens, found by its title.
Show ByCommand(int id, std::string_view title) {
  return [id, title](GuideShot& shot) -> std::vector<HWND> {
    EXPECT_TRUE(PostCommand(shot.Main(), id));
    return {shot.Window(title)};
  };
}

// Page `page` of the settings sheet.
Show SettingsPage(int page) {
  return [page](GuideShot& shot) -> std::vector<HWND> {
    EXPECT_TRUE(PostCommand(shot.Main(), 32781));
    const HWND sheet = shot.Window("程序设置");
    if (sheet) PostMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
    return {sheet};
  };
}

// The context menu, opened by a right click in the window.
std::vector<HWND> ContextMenu(GuideShot& shot) {
  RECT client{};
  GetClientRect(shot.Main(), &client);
  EXPECT_TRUE(ClickAt(shot.Main(), {client.right / 3, client.bottom - 12}, MouseButton::kRight));
  return {shot.Main(), shot.Menu()};
}

// The menu bar's "颜色(&C)", opened with Alt+C.
std::vector<HWND> MenuBar(GuideShot& shot) {
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == shot.Main(); }, kDialogTimeout));
  EXPECT_TRUE(SendKeys('C', {VK_MENU}));
  return {shot.Main(), shot.Menu()};
}

// A press on the active get-colour button dragged onto a colour of a board beside the window,
// the button still held: the magnifier and the surrounding colours follow the pointer.
std::vector<HWND> Picking(GuideShot& shot) {
  const PaintedWindow& board = shot.Board();
  EXPECT_TRUE(WaitFor([&] { return board.Ready(); }, kDialogTimeout));
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == shot.Main(); }, kDialogTimeout));
  RECT button{};
  GetWindowRect(Control(shot.Main(), kGetColor1Id), &button);
  EXPECT_TRUE(MovePointer({(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
  EXPECT_TRUE(PressLeftButton());
  EXPECT_NE(shot.OtherWindow({shot.Main()}), nullptr) << "no magnifier";
  const POINT over = board.CellCentre(0);
  EXPECT_TRUE(MovePointer({over.x + 8, over.y + 8}));
  // The main window shows the colour under the pointer.
  EXPECT_TRUE(
      WaitFor([&] { return WindowText(Control(shot.Main(), kRedId)) == "230"; }, kDialogTimeout))
      << "R shows " << WindowText(Control(shot.Main(), kRedId));
  const HWND magnifier = shot.OtherWindow({shot.Main()});
  const HWND around = shot.OtherWindow({shot.Main(), magnifier});
  return {shot.Main(), magnifier, around};
}

// The compact colour window that replaces the main window while it picks.
std::vector<HWND> CompactPick(GuideShot& shot) {
  const POINT over = shot.Board().CellCentre(1);
  const HWND button = Control(shot.Main(), kGetColor1Id);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  const HWND compact = shot.Window(kCompactTitle);
  // It follows the pointer onto the colours and shows where the pointer is.
  RECT before{};
  GetWindowRect(compact, &before);
  EXPECT_TRUE(MovePointer({over.x - 6, over.y + 6}));
  EXPECT_TRUE(WaitFor(
      [&] {
        RECT now{};
        GetWindowRect(compact, &now);
        return !EqualRect(&now, &before);
      },
      kDialogTimeout))
      << "the window did not follow the pointer";
  return {compact};
}

// "区域取色" with a selection being dragged over the main window.
std::vector<HWND> RegionPick(GuideShot& shot) {
  RECT main{};
  GetWindowRect(shot.Main(), &main);
  EXPECT_TRUE(PostCommand(shot.Main(), 32857));
  EXPECT_NE(shot.OtherWindow({shot.Main()}), nullptr) << "no region dialog";
  EXPECT_TRUE(MoveMouseTo({main.left + 30, main.top + 40}));
  EXPECT_TRUE(PressLeftButton());
  EXPECT_TRUE(MoveMouseTo({main.left + 150, main.top + 100}));
  EXPECT_TRUE(MoveMouseTo({main.left + 200, main.top + 120}));
  // The part of the frozen screen around the window, not the whole screen.
  return {shot.Main()};
}

const Shot kShots[] = {
    {"main-advanced.png", "", MainWindow},
    {"main-simplified.png", "ShowAdvancedOption=0\n", MainWindow},
    {"main-no-menu-bar.png", "ShowMainMenu=0\n", MainWindow},
    {"context-menu.png", "", ContextMenu},
    {"menu-bar.png", "", MenuBar},
    {"palette.png", "", ByCommand(32797, "调色器 - Huemira")},
    {"common-colors.png", "", ByCommand(32829, "获取常见颜色 - Huemira")},
    {"settings-general.png", "", SettingsPage(0)},
    {"settings-get-color.png", "", SettingsPage(1)},
    {"settings-color-format.png", "", SettingsPage(2)},
    {"settings-maintain.png", "", SettingsPage(3)},
    {"collection.png", "", ByCommand(32809, "颜色收藏夹 - Huemira")},
    {"about.png", "", ByCommand(32774, "关于 Huemira")},
    {"picking.png", "GetAroundColor=1\n", Picking},
    {"compact.png", "HideWindowWhenGetColor=1\n", CompactPick},
    {"region.png", "", RegionPick},
};

TEST_P(GuideShot, Take) {
  Take(GetParam());
  ReleaseLeftButton();
  SendKeys(VK_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideShot, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           std::string name(info.param.file.substr(0, info.param.file.find('.')));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace tintara::ui
