// The compact colour window: a pick from the active get-colour button with the main window
// hidden, the window following the pointer over a window of the test's own, its keys, and the
// colour it hands back to the main window.

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/painted_window.h"
#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/remote_block.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

// The right end of each line of text in a picture of a drawn menu, top to bottom: a line is a
// run of pixel rows holding ink (black text).
std::vector<int> LineEnds(const Image& image) {
  std::vector<int> ends;
  bool in_line = false;
  for (int y = 0; y < image.height; ++y) {
    int right = -1;
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = PixelAt(image, {x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 150) right = x;
    }
    if (right < 0) {
      in_line = false;
    } else if (!in_line) {
      ends.push_back(right);
      in_line = true;
    } else {
      ends.back() = std::max(ends.back(), right);
    }
  }
  return ends;
}

// The colour the test paints, and where. The pointer picks from it less than 20 pixels from
// its right and bottom edges, so that the program's windows beside the pointer never cover it:
// under wine, a window of another process is not always stacked below the program's top-most
// ones on the screen, whatever the window order says.
constexpr COLORREF kPainted = RGB(200, 30, 90);
constexpr POINT kPaintedOrigin = {500, 400};
constexpr int kPaintedSide = 300;
constexpr POINT kInside = {kPaintedOrigin.x + kPaintedSide - 10,
                           kPaintedOrigin.y + kPaintedSide - 10};

// The stored size of the window, and the pointer's distance from its corner.
constexpr int kStoredWidth = 300;
constexpr int kStoredHeight = 200;
constexpr int kGap = 20;

// Button 1 is active and holds R 51, G 157, B 102; the compact window replaces the main one
// while picking, and nothing moves the pointer behind the test's back.
constexpr std::string_view kCompactIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nHideWindowWhenGetColor=1\n"
    "AutoMvCursorAfterGettingColor=0\n[Other]\nColorWindowWidth=300\nColorWindowHeight=200\n";

class CompactWindowTest : public TintaraTest {
 protected:
  // Paints the test's window, starts the program and begins a compact pick with the pointer
  // at `pointer`; the compact window, or null.
  HWND StartPickingAt(POINT pointer) {
    painted_ = std::make_unique<PaintedWindow>(kPaintedOrigin, kPaintedSide, 1,
                                               std::vector<COLORREF>{kPainted});
    EXPECT_TRUE(painted_->Ready());
    if (!StartProgram(kCompactIni)) return nullptr;
    SetCursorPos(pointer.x, pointer.y);
    return BeginCompactPick();
  }

  // A press on the active get-colour button, as the pre-filter sees it: the main window hides
  // and the compact window shows. The main window is in the foreground first, as a real click
  // puts it: only then may the compact window take the foreground, and the mouse with it.
  HWND BeginCompactPick() {
    SetForegroundWindow(main_);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
    const HWND compact = BeginCompactPickOnButton1();
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(main_); }, kDialogTimeout))
        << "the main window stays";
    // Wine without a window manager reports the focus the hidden main window lost late, and may
    // then give the foreground to the desktop, which a real desktop does not do: the test hands
    // it back. While the window has the foreground, its pick holds the mouse.
    EXPECT_TRUE(WaitFor(
        [&] {
          if (GetForegroundWindow() != compact) SetForegroundWindow(compact);
          return GetForegroundWindow() == compact && CaptureOf(compact) == compact;
        },
        kDialogTimeout))
        << "the pick does not hold the mouse";
    return compact;
  }

  // The pop-up menu the program shows, as the system shows pop-up menus.
  static HWND OpenPopupMenu(std::chrono::milliseconds timeout = kDialogTimeout) {
    return WaitForValue(
        [] {
          const HWND menu = FindWindowW(L"#32768", nullptr);
          return menu && IsWindowVisible(menu) ? menu : nullptr;
        },
        timeout);
  }

  // A right press and release in the middle of the window, posted.
  static bool PostRightClick(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
    return PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at) &&
           PostMessageW(window, WM_RBUTTONUP, 0, at);
  }

  static RECT Rect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }

  // The window that holds the mouse in the program's thread, null for none.
  static HWND CaptureOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndCapture;
  }

  // The pointer moves to `pointer`; the window must follow to `corner`.
  static bool FollowsTo(HWND compact, POINT pointer, POINT corner) {
    SetCursorPos(pointer.x, pointer.y);
    return WaitFor(
        [&] {
          const RECT rect = Rect(compact);
          return rect.left == corner.x && rect.top == corner.y;
        },
        kDialogTimeout);
  }

  // The colour the window shows in its top-left client corner, where no text is written.
  static COLORREF ShownColor(HWND compact) {
    POINT corner{2, 2};
    ClientToScreen(compact, &corner);
    const HDC screen = GetDC(nullptr);
    const COLORREF color = GetPixel(screen, corner.x, corner.y);
    ReleaseDC(nullptr, screen);
    return color;
  }
  static bool Shows(HWND compact, COLORREF color) {
    return WaitFor([&] { return ShownColor(compact) == color; }, kDialogTimeout);
  }

  // The compact window's own surrounding-colours window: the bordered tool window it owns.
  HWND AroundOf(HWND compact) const {
    for (HWND window : TopLevelWindows(process_->Id())) {
      const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
      if (GetWindow(window, GW_OWNER) == compact && (style & WS_BORDER) &&
          (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
        return window;
      }
    }
    return nullptr;
  }
  // It shows `cells` cells (one column: 30 pixels each under a 25-pixel title band, a border
  // round it), the last of them in `last` when given. The screen shows the cells only where
  // the colour board does not lie over them.
  static bool HoldsCells(HWND around, int cells, std::optional<COLORREF> last = std::nullopt) {
    return WaitFor(
        [&] {
          RECT rect = Rect(around);
          if (!IsWindowVisible(around) || rect.right - rect.left != 32 ||
              rect.bottom - rect.top != cells * 30 + 28) {
            return false;
          }
          if (!last) return true;
          POINT centre{15, 26 + (cells - 1) * 30 + 15};
          ClientToScreen(around, &centre);
          const HDC screen = GetDC(nullptr);
          const COLORREF color = GetPixel(screen, centre.x, centre.y);
          ReleaseDC(nullptr, screen);
          return color == *last;
        },
        kDialogTimeout);
  }

  // The main window is back with this colour.
  bool MainShows(std::string_view rgb) const {
    return WaitFor([&] { return IsWindowVisible(main_) && Rgb() == rgb; }, kDialogTimeout);
  }

  std::unique_ptr<PaintedWindow> painted_;
};

TEST_F(CompactWindowTest, FollowsThePointerAndHandsThePickedColourBack) {
  const HWND compact = StartPickingAt({100, 100});
  ASSERT_NE(compact, nullptr);
  const RECT opened = Rect(compact);
  EXPECT_EQ(opened.right - opened.left, kStoredWidth) << "the stored outer size";
  EXPECT_EQ(opened.bottom - opened.top, kStoredHeight);

  // Beside the pointer, or left of and above it where the screen's edges would cut it.
  const int screen_x = GetSystemMetrics(SM_CXSCREEN);
  const int screen_y = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_TRUE(FollowsTo(compact, {120, 90}, {120 + kGap, 90 + kGap}));
  EXPECT_TRUE(FollowsTo(compact, {screen_x - 5, screen_y - 5},
                        {screen_x - 5 - kStoredWidth - kGap, screen_y - 5 - kStoredHeight - kGap}));
  EXPECT_TRUE(FollowsTo(compact, kInside, {kInside.x + kGap, kInside.y + kGap}));
  EXPECT_TRUE(Shows(compact, kPainted)) << std::hex << ShownColor(compact);
  Screenshot(compact, "picking");
  // Its surrounding colours: the black of the empty screen met on the way, then the painted.
  const HWND around = AroundOf(compact);
  ASSERT_NE(around, nullptr) << "no surrounding-colours window of its own";
  EXPECT_TRUE(HoldsCells(around, 2));

  // A new size is kept for the settings file.
  SetWindowPos(compact, nullptr, 0, 0, 320, 210, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(
      FollowsTo(compact, {kInside.x - 5, kInside.y}, {kInside.x - 5 + kGap, kInside.y + kGap}));

  // The arrows move the pointer by one pixel, and the window goes with it. One key at a time:
  // under wine the pointer a program has just moved reads back at its old place for a moment.
  struct Step {
    WORD key;
    POINT pointer;
  };
  const Step steps[] = {{VK_LEFT, {kInside.x - 6, kInside.y}},
                        {VK_UP, {kInside.x - 6, kInside.y - 1}},
                        {VK_RIGHT, {kInside.x - 5, kInside.y - 1}},
                        {VK_DOWN, {kInside.x - 5, kInside.y}}};
  for (const Step& step : steps) {
    ASSERT_TRUE(PostKey(compact, step.key));
    EXPECT_TRUE(WaitFor(
        [&] {
          POINT pointer{};
          GetCursorPos(&pointer);
          const RECT rect = Rect(compact);
          return pointer.x == step.pointer.x && pointer.y == step.pointer.y &&
                 rect.left == step.pointer.x + kGap && rect.top == step.pointer.y + kGap;
        },
        kDialogTimeout))
        << "key " << step.key;
  }

  // Enter keeps the colour and ends the pick; Esc then closes the window.
  ASSERT_TRUE(PostKey(compact, VK_RETURN));
  EXPECT_TRUE(WaitFor([&] { return CaptureOf(compact) == nullptr; }, kDialogTimeout))
      << "Enter ends the pick";
  // The surrounding colours stay; with the board gone nothing can lie over them.
  painted_.reset();
  EXPECT_TRUE(HoldsCells(around, 2, kPainted));
  Screenshot(around, "surrounding-colours");
  SetCursorPos(100, 100);
  ASSERT_TRUE(PostKey(compact, VK_ESCAPE));
  EXPECT_TRUE(MainShows("200,30,90")) << Rgb();
  EXPECT_FALSE(IsWindowVisible(compact));

  // The next pick opens the window again at its new size, and its end brings the main window
  // back as the first one did; Ctrl+Q in a third ends the program.
  ASSERT_EQ(BeginCompactPick(), compact);
  const RECT reopened = Rect(compact);
  EXPECT_EQ(reopened.right - reopened.left, 320);
  ASSERT_TRUE(PostKey(compact, VK_ESCAPE));
  ASSERT_TRUE(PostKey(compact, VK_ESCAPE));
  EXPECT_TRUE(MainShows("200,30,90")) << Rgb();
  ASSERT_EQ(BeginCompactPick(), compact);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == compact; }, kDialogTimeout));
  ASSERT_TRUE(SendKeys('Q', {VK_CONTROL}));
  EXPECT_TRUE(process_->WaitForExit(kExitTimeout)) << "Ctrl+Q does not end the program";

  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Other", "ColorWindowWidth"), "320");
  EXPECT_EQ(ini.Value("Other", "ColorWindowHeight"), "210");
}

TEST_F(CompactWindowTest, EscRestoresAndTheKeysSwapAndReturnTheTextColour) {
  const HWND compact = StartPickingAt(kInside);
  ASSERT_NE(compact, nullptr);
  EXPECT_TRUE(Shows(compact, kPainted)) << std::hex << ShownColor(compact);
  const HWND around = AroundOf(compact);
  ASSERT_NE(around, nullptr) << "no surrounding-colours window of its own";
  EXPECT_TRUE(HoldsCells(around, 1)) << "one colour: the window never read itself";

  // Esc while picking brings back the colour the main window handed in, and hides the
  // surrounding colours.
  ASSERT_TRUE(PostKey(compact, VK_ESCAPE));
  EXPECT_TRUE(Shows(compact, RGB(51, 157, 102))) << std::hex << ShownColor(compact);
  EXPECT_TRUE(WaitFor([&] { return CaptureOf(compact) == nullptr; }, kDialogTimeout));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(around); }, kDialogTimeout));

  // Alt+C picks again. A right click restores as Esc does, and its release opens no context
  // menu; the next right click, with no pick running, opens it.
  SetForegroundWindow(compact);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == compact; }, kDialogTimeout));
  ASSERT_TRUE(SendKeys('C', {VK_MENU}));
  EXPECT_TRUE(Shows(compact, kPainted)) << std::hex << ShownColor(compact);
  ASSERT_TRUE(PostRightClick(compact));
  EXPECT_TRUE(Shows(compact, RGB(51, 157, 102))) << std::hex << ShownColor(compact);
  EXPECT_FALSE(OpenPopupMenu(std::chrono::milliseconds(500))) << "a menu after the restore";
  ASSERT_TRUE(PostRightClick(compact));
  const HWND menu = OpenPopupMenu();
  ASSERT_NE(menu, nullptr) << "no context menu";
  ASSERT_TRUE(SendKeys(VK_ESCAPE));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(menu); }, kDialogTimeout));

  // Alt+C once more; Alt+F fills the screen and Esc gives the window its size back.
  ASSERT_TRUE(SendKeys('C', {VK_MENU}));
  EXPECT_TRUE(Shows(compact, kPainted)) << std::hex << ShownColor(compact);
  ASSERT_TRUE(PostKey(compact, VK_RETURN));
  EXPECT_TRUE(WaitFor([&] { return CaptureOf(compact) == nullptr; }, kDialogTimeout));
  const RECT normal = Rect(compact);
  ASSERT_TRUE(SendKeys('F', {VK_MENU}));
  EXPECT_TRUE(WaitFor(
      [&] {
        const RECT rect = Rect(compact);
        return rect.left == 0 && rect.top == 0 && rect.right == GetSystemMetrics(SM_CXSCREEN) &&
               rect.bottom == GetSystemMetrics(SM_CYSCREEN);
      },
      kDialogTimeout));
  Screenshot(compact, "full-screen");
  ASSERT_TRUE(PostKey(compact, VK_ESCAPE));
  EXPECT_TRUE(WaitFor(
      [&] {
        const RECT rect = Rect(compact);
        return EqualRect(&normal, &rect) != FALSE;
      },
      kDialogTimeout));
  EXPECT_TRUE(IsWindowVisible(compact)) << "the first Esc only leaves full screen";

  // Alt+X puts the picked colour into the text; "返回文字颜色" hands that back.
  ASSERT_TRUE(SendKeys('X', {VK_MENU}));
  EXPECT_TRUE(Shows(compact, RGB(0, 0, 0))) << "the text colour is black at first";

  // Alt+V lists both colours.
  ASSERT_TRUE(SendKeys('V', {VK_MENU}));
  const HWND box = WaitForMessageBox(*process_, kHintCaption);
  ASSERT_NE(box, nullptr);
  const std::string values = MessageBoxText(box);
  EXPECT_EQ(values.rfind("背景色：#000000\nRGB：0, 0, 0\n", 0), 0u) << GbkToUtf8(values);
  EXPECT_NE(values.find("\n\n文字色：#C81E5A\nRGB：200, 30, 90\n"), std::string::npos)
      << GbkToUtf8(values);
  Screenshot(box, "values");
  ASSERT_TRUE(PressButton(box, IDOK));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kDialogTimeout));

  // The context menu opens left-aligned at a point in the left half of the window and
  // right-aligned in the right half; its tenth item, "返回文字颜色", hands the text colour back.
  RECT client{};
  GetClientRect(compact, &client);
  for (const bool right_half : {false, true}) {
    SCOPED_TRACE(right_half ? "right half" : "left half");
    POINT at{right_half ? client.right * 3 / 4 : client.right / 4, client.bottom / 2};
    ClientToScreen(compact, &at);
    ASSERT_TRUE(PostMessageW(compact, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(compact),
                             MAKELPARAM(at.x, at.y)));
    const HWND menu = OpenPopupMenu();
    ASSERT_NE(menu, nullptr) << "no context menu";
    const RECT placed = Rect(menu);
    EXPECT_EQ(right_half ? placed.right : placed.left, at.x);
    if (right_half) break;
    Screenshot(menu, "context-menu");
    // Drawn by the program, the keys in a column of their own: the nine items with a key end
    // where the widest does ("显示颜色的值", "直接退出程序" and "继续取色" alike).
    const std::optional<Image> picture =
        CaptureSettledClient(menu, std::chrono::milliseconds(200), kDialogTimeout);
    ASSERT_TRUE(picture.has_value());
    const std::vector<int> ends = LineEnds(*picture);
    ASSERT_EQ(ends.size(), 11u) << "one line per item";
    const int column = *std::max_element(ends.begin(), ends.end());
    EXPECT_EQ(std::count_if(ends.begin(), ends.end(), [&](int end) { return end >= column - 2; }),
              9);
    ASSERT_TRUE(SendKeys(VK_ESCAPE));
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(menu); }, kDialogTimeout));
  }
  for (int item = 0; item < 10; ++item) ASSERT_TRUE(SendKeys(VK_DOWN));
  ASSERT_TRUE(SendKeys(VK_RETURN));
  EXPECT_TRUE(MainShows("200,30,90")) << Rgb();
  ExitProgram();
}

TEST_F(CompactWindowTest, AStoredSizeOutsideTheDesktopOrBelowTheSmallestIsBroughtBetween) {
  struct Case {
    std::string_view label;
    std::string_view stored;
    SIZE expected;
  };
  const Case cases[] = {
      {"tiny",
       "ColorWindowWidth=1\nColorWindowHeight=0\n",
       {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}},
      {"huge",
       "ColorWindowWidth=2000000000\nColorWindowHeight=99999\n",
       {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string ini =
        "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nHideWindowWhenGetColor=1\n"
        "AutoMvCursorAfterGettingColor=0\n[Other]\n" +
        std::string(c.stored);
    ASSERT_NE(StartProgram(ini, c.label), nullptr);
    // Made with its size by the first pick that needs it.
    const HWND compact = BeginCompactPick();
    ASSERT_NE(compact, nullptr);
    const RECT rect = Rect(compact);
    EXPECT_EQ(rect.right - rect.left, c.expected.cx);
    EXPECT_EQ(rect.bottom - rect.top, c.expected.cy);
    ExitProgram();
    const IniDocument written = ReadIni(*app_);
    EXPECT_EQ(written.Value("Other", "ColorWindowWidth"), std::to_string(c.expected.cx));
    EXPECT_EQ(written.Value("Other", "ColorWindowHeight"), std::to_string(c.expected.cy));
  }
}

// The system's scale for programs started from now on (HKCU\Control Panel\Desktop, LogPixels),
// put back as it was when the test ends.
class ScopedLogPixels {
 public:
  explicit ScopedLogPixels(DWORD dpi) {
    const LONG opened = RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    if (opened != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    DWORD size = sizeof old_;
    had_ = RegQueryValueExW(key_, kName, nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
           ERROR_SUCCESS;
    set_ = RegSetValueExW(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                          sizeof dpi) == ERROR_SUCCESS;
  }
  ~ScopedLogPixels() {
    if (!key_) return;
    if (had_) {
      RegSetValueExW(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
    } else {
      RegDeleteValueW(key_, kName);
    }
    RegCloseKey(key_);
  }
  ScopedLogPixels(const ScopedLogPixels&) = delete;
  ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;
  bool Set() const { return set_; }

 private:
  static constexpr const wchar_t* kName = L"LogPixels";
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_ = false;
  bool set_ = false;
};

// WM_DPICHANGED as the system sends it when a window moves to a monitor of `dpi`, with the
// rectangle it suggests placed in the program's memory.
bool SendDpiChanged(HWND window, int dpi, const RECT& suggested) {
  const RemoteBlock block(window, sizeof suggested);
  if (!block.Valid() || !block.Write(&suggested, sizeof suggested)) return false;
  return SendWithTimeout(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(block.Address()))
      .has_value();
}

TEST_F(CompactWindowTest, AtAnotherScaleThePopUpsKeepTheirPixelSize) {
  const ScopedLogPixels scale(144);
  ASSERT_TRUE(scale.Set());
  const HWND compact = StartPickingAt(kInside);
  ASSERT_NE(compact, nullptr);
  const HWND around = AroundOf(compact);
  ASSERT_NE(around, nullptr);
  ASSERT_TRUE(HoldsCells(around, 1));
  ASSERT_TRUE(PostKey(compact, VK_RETURN));  // the pick ends: the window stays where it is
  EXPECT_TRUE(WaitFor([&] { return CaptureOf(compact) == nullptr; }, kDialogTimeout));
  // Stored at 300 x 200 pixels, and shown so at 144 dpi as at 96.
  const RECT opened = Rect(compact);
  ASSERT_EQ(opened.right - opened.left, kStoredWidth);
  ASSERT_EQ(opened.bottom - opened.top, kStoredHeight);
  Screenshot(compact, "144-dpi");  // its text half as big again as at 96 dpi

  // Moved to a monitor of 96 dpi, the system suggests two thirds of the size at a new place:
  // the window takes the place and keeps its pixels.
  const RECT suggested{60, 70, 60 + kStoredWidth * 2 / 3, 70 + kStoredHeight * 2 / 3};
  ASSERT_TRUE(SendDpiChanged(compact, 96, suggested));
  EXPECT_TRUE(WaitFor(
      [&] {
        const RECT rect = Rect(compact);
        return rect.left == 60 && rect.top == 70 && rect.right == 60 + kStoredWidth &&
               rect.bottom == 70 + kStoredHeight;
      },
      kDialogTimeout))
      << Rect(compact).left << "," << Rect(compact).top << " " << Rect(compact).right << ","
      << Rect(compact).bottom;
  // The surrounding colours keep their 30-pixel cells the same way.
  const RECT cells = Rect(around);
  ASSERT_TRUE(SendDpiChanged(around, 96, {cells.left, cells.top, cells.left + 21, cells.top + 39}));
  EXPECT_TRUE(HoldsCells(around, 1));
  ExitProgram();
}

}  // namespace
}  // namespace tintara::ui
