// The surrounding-colours window and region picking as a user meets them: the window shown by
// its command beside the main window, a region dragged over a window of known colours, the
// cells that gives (their number by the window's size, their colours by the hover title), and
// a double-click that takes a cell's colour and may copy it.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "driver/clipboard.h"
#include "driver/controls.h"
#include "driver/painted_window.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

// Get-colour button 1, active in a first run, holding R 51, G 157, B 102.
constexpr COLORREF kStartColour = RGB(51, 157, 102);

// The window's outer size for n cells: ceil(n/10) columns of 30 pixels and min(n, 10) rows under
// a 25-pixel title band, with a frame; 27 by 27 when empty.
SIZE AroundSize(int cells) {
  if (cells == 0) return {27, 27};
  return {(cells + 9) / 10 * 30 + 2, std::min(cells, 10) * 30 + 25 + 3};
}

// The screen point in the middle of cell k (0-based) of a surrounding-colours window.
POINT CellCentre(HWND around, int k) {
  POINT point{(k / 10) * 30 + 15, (k % 10) * 30 + 26 + 15};
  ClientToScreen(around, &point);
  return point;
}

// Hovers cell k until the window's title is `expected`. The pointer moves within the cell on
// every look, so that a move lost on the way cannot leave the title on the cell before.
bool HoverShowsTitle(HWND around, int k, const std::string& expected) {
  const POINT centre = CellCentre(around, k);
  int nudge = 0;
  return WaitFor(
      [&] {
        nudge ^= 1;
        return MoveMouseTo({centre.x + nudge, centre.y}) && WindowText(around) == expected;
      },
      kDialogTimeout);
}

SIZE SizeOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The colour in the middle of a window as the screen shows it.
std::optional<COLORREF> CentrePixel(HWND window) {
  const std::optional<Image> image = CaptureWindow(window);
  if (!image || image->width == 0 || image->height == 0) return std::nullopt;
  const size_t at = (static_cast<size_t>(image->height / 2) * image->width + image->width / 2) * 3;
  return RGB(image->rgb[at], image->rgb[at + 1], image->rgb[at + 2]);
}

class AroundTest : public TintaraTest {
 protected:
  // The process's dialogs owned by the main window: the surrounding-colours window (hidden
  // until shown, the one with a frame: the magnifier has none) and, while it runs, the region
  // dialog over the whole screen.
  HWND OwnedDialog(bool covering_screen) const {
    const LONG screen_width = GetSystemMetrics(SM_CXSCREEN);
    for (HWND window : TopLevelWindows(process_->Id())) {
      if (GetWindow(window, GW_OWNER) != main_ || ClassName(window) != L"#32770") continue;
      // A thin frame and no caption: the magnifier has no frame, the palette, the common
      // colours dialog and the compact window have captions or sizing frames.
      const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
      const bool thin_frame = (style & (WS_CAPTION | WS_THICKFRAME)) == WS_BORDER;
      if (!covering_screen && !thin_frame) continue;
      if ((SizeOf(window).cx >= screen_width) == covering_screen) return window;
    }
    return nullptr;
  }
  HWND AroundWindow() const { return OwnedDialog(false); }
  // The window once it exists and shows: the first command or pick that needs it makes it.
  HWND WaitForAroundWindow() const {
    return WaitForValue(
        [&] {
          const HWND around = AroundWindow();
          return around != nullptr && IsWindowVisible(around) ? around : nullptr;
        },
        kDialogTimeout);
  }

  // Runs "区域取色" and waits for its dialog over the whole screen.
  HWND OpenRegionDialog() {
    EXPECT_TRUE(PostCommand(main_, ID_REGION_PICK));
    const HWND region = WaitForValue(
        [&] {
          const HWND dialog = OwnedDialog(true);
          return dialog != nullptr && IsWindowVisible(dialog) ? dialog : nullptr;
        },
        kDialogTimeout);
    EXPECT_NE(region, nullptr) << "no region dialog";
    return region;
  }

  // Drags a selection from its top-left to its bottom-right corner with the real mouse, with
  // a screenshot before the button goes up.
  void Drag(HWND region, const RECT& selection, std::string_view screenshot_label = {}) {
    const POINT middle{(selection.left + selection.right) / 2,
                       (selection.top + selection.bottom) / 2};
    EXPECT_TRUE(MoveMouseTo({selection.left, selection.top}));
    EXPECT_TRUE(PressLeftButton());
    EXPECT_TRUE(MoveMouseTo(middle));
    EXPECT_TRUE(MoveMouseTo({selection.right, selection.bottom}));
    if (!screenshot_label.empty()) Screenshot(region, screenshot_label);
    EXPECT_TRUE(ReleaseLeftButton());
  }

  // A new region dialog with `selection` dragged in it; null when it did not open.
  HWND RegionWithSelection(const RECT& selection) {
    const HWND region = OpenRegionDialog();
    if (region != nullptr) Drag(region, selection);
    return region;
  }

  // Presses the keys in the dialog and waits for it to close. Through the system input queue,
  // as the mouse: a posted key could overtake the drag.
  void PressUntilClosed(HWND region, std::initializer_list<WORD> keys) {
    EXPECT_EQ(GetForegroundWindow(), region);
    for (const WORD key : keys) EXPECT_TRUE(SendKeys(key));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(region); }, kDialogTimeout))
        << "the region dialog stayed";
  }

  // Region picking over `selection` (screen coordinates), confirmed with Enter. Returns the
  // surrounding-colours window once it shows.
  HWND PickRegion(const RECT& selection, std::string_view screenshot_label) {
    const HWND region = OpenRegionDialog();
    if (region == nullptr) return nullptr;
    Drag(region, selection, screenshot_label);
    PressUntilClosed(region, {VK_RETURN});
    const HWND around = WaitForAroundWindow();
    EXPECT_NE(around, nullptr) << "the surrounding-colours window did not show";
    return around;
  }
};

TEST_F(AroundTest, CommandShowsTheEmptyWindowDockedRightOfTheMainWindow) {
  ASSERT_NE(StartProgram(), nullptr);
  // Made hidden as the main window shows.
  const HWND around = WaitForValue([&] { return AroundWindow(); }, kDialogTimeout);
  ASSERT_NE(around, nullptr) << "the surrounding-colours window was not created";
  EXPECT_FALSE(IsWindowVisible(around));

  ASSERT_TRUE(SendCommand(main_, ID_SHOW_AROUND_WINDOW));
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(around) != FALSE; }, kDialogTimeout));
  RECT main_rect{};
  GetWindowRect(main_, &main_rect);
  RECT rect{};
  // Docked by its timer's first step at once: right of the main window, level with its top.
  ASSERT_TRUE(WaitFor(
      [&] {
        GetWindowRect(around, &rect);
        return rect.left == main_rect.right + 1 && rect.top == main_rect.top;
      },
      kDialogTimeout))
      << "at " << rect.left << "," << rect.top << ", main window right " << main_rect.right;
  EXPECT_EQ(SizeOf(around).cx, AroundSize(0).cx);
  EXPECT_EQ(SizeOf(around).cy, AroundSize(0).cy);
  EXPECT_EQ(GetForegroundWindow(), main_) << "showing it took the activation";
  Screenshot(around, "empty");
  ExitProgram();
}

TEST_F(AroundTest, RegionOverTwoColoursGivesTwoCellsInColumnOrder) {
  const COLORREF left = RGB(200, 30, 40);
  const COLORREF right = RGB(20, 160, 90);
  PaintedWindow patch({600, 500, 800, 600}, {left, right});
  ASSERT_NE(StartProgram(), nullptr);
  // Painted again where the splash window covered it.
  ASSERT_TRUE(patch.WaitUntilOnScreen());

  const HWND around = PickRegion({610, 510, 790, 590}, "region-drag");
  ASSERT_NE(around, nullptr);
  EXPECT_EQ(SizeOf(around).cx, AroundSize(2).cx);
  EXPECT_EQ(SizeOf(around).cy, AroundSize(2).cy);

  // Hovering a cell shows its colour in the title format (the web form by default) and on
  // the active get-colour button; leaving the window shows the current colour there again.
  const std::string expected[] = {"#C81E28", "#14A05A"};
  const COLORREF colours[] = {left, right};
  const HWND button = Control(main_, IDC_GET_COLOR1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(HoverShowsTitle(around, k, expected[k]))
        << "cell " << k << " shows " << WindowText(around);
    EXPECT_TRUE(WaitFor([&] { return CentrePixel(button) == colours[k]; }, kDialogTimeout))
        << "cell " << k;
  }
  Screenshot(around, "two-cells");
  ASSERT_TRUE(MoveMouseTo({10, 900}));
  EXPECT_TRUE(WaitFor([&] { return CentrePixel(button) == kStartColour; }, kDialogTimeout));

  // The clear button (its visible part, left of the close button) empties the window; the
  // close button hides it.
  ASSERT_TRUE(ClickAt(around, {3, 12}));
  EXPECT_TRUE(WaitFor([&] { return SizeOf(around).cx == AroundSize(0).cx; }, kDialogTimeout));
  EXPECT_EQ(SizeOf(around).cy, AroundSize(0).cy);
  // 18 pixels square, 2 pixels from the right of the client area (the frame takes 2).
  const LONG client_width = AroundSize(0).cx - 2;
  const RECT close{client_width - 2 - 18, 3, client_width - 2, 21};
  ASSERT_TRUE(ClickAt(around, {(close.left + close.right) / 2, (close.top + close.bottom) / 2}));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(around); }, kDialogTimeout));
  ExitProgram();
}

// The menu a right click on a cell opens, as the system shows pop-up menus.
HWND OpenPopupMenu() {
  return WaitForValue(
      [] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
      },
      kDialogTimeout);
}

TEST_F(AroundTest, ContextMenuCopiesRemovesAndTakesTheCellsColour) {
  const COLORREF left = RGB(200, 30, 40);
  const COLORREF right = RGB(20, 160, 90);
  PaintedWindow patch({600, 500, 800, 600}, {left, right});
  // A title format with '&', which the title doubles to show it and the copy keeps single.
  const std::string ini = std::string(kQuietIni) + "ColorAroundTitleColorFormat=%R&%G&%B\n";
  ASSERT_NE(StartProgram(ini), nullptr);
  ASSERT_TRUE(patch.WaitUntilOnScreen());
  const HWND around = PickRegion({610, 510, 790, 590}, {});
  ASSERT_NE(around, nullptr);

  struct Case {
    int cell;
    int item;  // 1-based, in menu order
    int cells_after;
    std::string_view clipboard;
    std::string_view rgb;
  };
  const Case cases[] = {
      {0, 1, 2, "200&30&40", "51,157,102"},  // "复制到剪切板"
      {0, 2, 1, "before", "51,157,102"},     // "从窗口中删除此颜色"
      {0, 3, 1, "before", "20,160,90"},      // "设为主窗口当前颜色": the remaining colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(SetClipboardBytes("before"));
    ASSERT_TRUE(MoveMouseTo(CellCentre(around, c.cell)));
    ASSERT_TRUE(
        WaitFor([&] { return WindowText(around).find("&&") != std::string::npos; }, kDialogTimeout))
        << WindowText(around);
    ASSERT_TRUE(RightClick());
    const HWND menu = OpenPopupMenu();
    ASSERT_NE(menu, nullptr) << "no context menu";
    if (c.item == 1) {
      Screenshot(GetDesktopWindow(), "context-menu");
      // Drawn by the program: the icon column's colour at the left of the first item.
      const std::optional<Image> picture =
          CaptureSettledClient(menu, std::chrono::milliseconds(200), kDialogTimeout);
      ASSERT_TRUE(picture.has_value());
      EXPECT_EQ(PixelAt(*picture, {6, picture->height / 6}), RGB(226, 231, 242));
    }
    for (int i = 0; i < c.item; ++i) ASSERT_TRUE(SendKeys(VK_DOWN));
    ASSERT_TRUE(SendKeys(VK_RETURN));
    EXPECT_TRUE(
        WaitFor([&] { return SizeOf(around).cy == AroundSize(c.cells_after).cy; }, kDialogTimeout));
    EXPECT_TRUE(WaitFor([&] { return Rgb() == c.rgb; }, kDialogTimeout)) << Rgb();
    EXPECT_TRUE(
        WaitFor([&] { return ReadClipboardBytes().value_or("") == c.clipboard; }, kDialogTimeout))
        << ReadClipboardBytes().value_or("");
  }
  ExitProgram();
}

TEST_F(AroundTest, RegionWithoutInteriorOrCancelledShowsNothing) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  ASSERT_NE(StartProgram(), nullptr);
  ASSERT_TRUE(patch.WaitUntilOnScreen());
  struct Case {
    RECT selection;
    std::initializer_list<WORD> keys;
  };
  // Two pixels wide: the frame's own columns and nothing between them. Then a selection
  // cleared by the first Esc, and the dialog cancelled by the second.
  const Case cases[] = {{{610, 510, 612, 550}, {VK_RETURN}},
                        {{610, 510, 690, 550}, {VK_ESCAPE, VK_ESCAPE}}};
  for (const Case& c : cases) {
    const HWND region = OpenRegionDialog();
    ASSERT_NE(region, nullptr);
    Drag(region, c.selection);
    PressUntilClosed(region, c.keys);
    // The surrounding-colours window never showed, and holds nothing.
    EXPECT_FALSE(IsWindowVisible(AroundWindow()));
    EXPECT_EQ(SizeOf(AroundWindow()).cx, AroundSize(0).cx);
  }
  ExitProgram();
}

TEST_F(AroundTest, ClosingTheProgramDuringARegionPickEndsBoth) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  ASSERT_NE(StartProgram(), nullptr);
  ASSERT_TRUE(patch.WaitUntilOnScreen());
  const HWND region = RegionWithSelection({610, 510, 690, 550});
  ASSERT_NE(region, nullptr);
  // The frozen screen must not outlive the program, nor hold up its end.
  ASSERT_TRUE(PostSystemClose(main_));
  EXPECT_TRUE(process_->WaitForExit(kExitTimeout)) << "the program did not end";
  EXPECT_FALSE(IsWindow(region));
}

TEST_F(AroundTest, DoubleClickInsideTheSelectionCollectsIt) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  ASSERT_NE(StartProgram(), nullptr);
  ASSERT_TRUE(patch.WaitUntilOnScreen());
  const HWND region = RegionWithSelection({610, 510, 690, 550});
  ASSERT_NE(region, nullptr);
  ASSERT_TRUE(MoveMouseTo({650, 530}));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(PressLeftButton());
    ASSERT_TRUE(ReleaseLeftButton());
  }
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(region); }, kDialogTimeout));
  const HWND around = WaitForAroundWindow();
  ASSERT_NE(around, nullptr);
  EXPECT_EQ(SizeOf(around).cy, AroundSize(1).cy);
  ASSERT_TRUE(MoveMouseTo(CellCentre(around, 0)));
  EXPECT_TRUE(WaitFor([&] { return WindowText(around) == "#0A78E6"; }, kDialogTimeout))
      << WindowText(around);
  ExitProgram();
}

TEST_F(AroundTest, APickGathersThePaintedNeighbourhoodInThePatternsOrder) {
  // Nine pixels of nine colours round (300, 700), one 3 by 1 window per row.
  constexpr POINT kCentre = {300, 700};
  const auto color = [](int column, int row) {
    return RGB(30 + 90 * column, 30 + 90 * row, 200 - 20 * (column + row));
  };
  std::vector<std::unique_ptr<PaintedWindow>> rows;
  for (int row = 0; row < 3; ++row) {
    const LONG y = kCentre.y - 1 + row;
    rows.push_back(std::make_unique<PaintedWindow>(
        RECT{kCentre.x - 1, y, kCentre.x + 2, y + 1},
        std::vector<COLORREF>{color(0, row), color(1, row), color(2, row)}));
  }
  ASSERT_NE(StartProgram(), nullptr);
  for (const auto& row : rows) ASSERT_TRUE(row->WaitUntilOnScreen());

  // A press on the active button and a jump onto the centre pixel: the pick samples once at
  // the button (its own colour all round) and once at the centre (the pointer is put there
  // exactly, with no move on the way).
  RECT button{};
  GetWindowRect(Control(main_, IDC_GET_COLOR1), &button);
  const POINT on_button = {button.left + (button.right - button.left) / 2,
                           button.top + (button.bottom - button.top) / 2};
  ASSERT_TRUE(MoveMouseTo(on_button));
  ASSERT_TRUE(PressLeftButton());
  const HWND around = WaitForAroundWindow();
  ASSERT_NE(around, nullptr) << "the pick did not show it";
  ASSERT_TRUE(SetCursorPos(kCentre.x, kCentre.y));
  const COLORREF centre = color(1, 1);
  const std::string centre_rgb = std::to_string(GetRValue(centre)) + "," +
                                 std::to_string(GetGValue(centre)) + "," +
                                 std::to_string(GetBValue(centre));
  EXPECT_TRUE(WaitFor([&] { return Rgb() == centre_rgb; }, kDialogTimeout)) << Rgb();
  EXPECT_TRUE(WaitFor([&] { return WindowText(around) == "X=300,Y=700"; }, kDialogTimeout))
      << WindowText(around);
  Screenshot(around, "neighbourhood-while-picking");
  ASSERT_TRUE(ReleaseLeftButton());
  // The pick has ended when the pointer is back on the button.
  ASSERT_TRUE(WaitFor(
      [&] {
        POINT pointer{};
        return GetCursorPos(&pointer) && pointer.x == on_button.x && pointer.y == on_button.y;
      },
      kDialogTimeout));

  // (x-1, y-1), (x-1, y), (x-1, y+1), (x, y-1), (x, y+1), (x+1, y-1), (x+1, y), (x+1, y+1).
  std::vector<std::string> expected = {"#339D66"};  // button 1's colour, from the start
  for (const auto& [column, row] :
       {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) {
    char text[8];
    const COLORREF c = color(column, row);
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    expected.push_back(text);
  }
  const int cells = static_cast<int>(expected.size());
  EXPECT_TRUE(WaitFor([&] { return SizeOf(around).cy == AroundSize(cells).cy; }, kDialogTimeout))
      << "height " << SizeOf(around).cy;
  // Out of the pointer's way while picking, docked beside the main window again after.
  RECT main_rect{};
  GetWindowRect(main_, &main_rect);
  EXPECT_TRUE(WaitFor(
      [&] {
        RECT rect{};
        GetWindowRect(around, &rect);
        return rect.left == main_rect.right + 1 && rect.top == main_rect.top;
      },
      kDialogTimeout));
  for (int k = 0; k < cells; ++k) {
    EXPECT_TRUE(HoverShowsTitle(around, k, expected[k]))
        << "cell " << k << " shows " << WindowText(around);
  }
  ExitProgram();
}

TEST_F(AroundTest, DoubleClickTakesTheColourAndCopiesItWhenAutoCopyIsOn) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  struct Case {
    std::string_view auto_copy;
    std::string_view clipboard;
  };
  for (const Case c : {Case{"1", "10,120,230"}, Case{"0", "before"}}) {
    SCOPED_TRACE(c.auto_copy);
    const std::string ini = std::string(kQuietIni) +
                            "AutoCopyWhenDBClkCA=" + std::string(c.auto_copy) +
                            "\nClipboardColorFormat=%R,%G,%B\n";
    ASSERT_NE(StartProgram(ini, c.auto_copy == "1" ? "copy" : "no-copy"), nullptr);
    ASSERT_TRUE(patch.WaitUntilOnScreen());
    const HWND around = PickRegion({610, 510, 690, 550}, "one-colour-region");
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(SizeOf(around).cy, AroundSize(1).cy);
    ASSERT_TRUE(SetClipboardBytes("before"));

    ASSERT_TRUE(MoveMouseTo(CellCentre(around, 0)));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(PressLeftButton());
      ASSERT_TRUE(ReleaseLeftButton());
    }
    EXPECT_TRUE(WaitFor([&] { return Rgb() == "10,120,230"; }, kDialogTimeout)) << Rgb();
    // The copy comes in the same step as the colour.
    EXPECT_EQ(ReadClipboardBytes().value_or(""), c.clipboard);
    ExitProgram();
  }
}

}  // namespace
}  // namespace tintara::ui
