// The surrounding-colours window and region picking as a user meets them: the window shown by
// its command beside the main window, a region dragged over a window of known colours, the
// cells that gives (their number by the window's size, their colours by the hover title), and
// a double-click that takes a cell's colour and may copy it.

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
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

namespace tintara::ui {
namespace {

constexpr int kShowAroundCommand = 32860;
constexpr int kRegionPickCommand = 32857;
constexpr int kRedId = 1006;
constexpr int kGreenId = 1007;
constexpr int kBlueId = 1008;
// Get-colour button 1, active in a first run, holding R 51, G 157, B 102.
constexpr int kActiveGetColorButtonId = 1000;
constexpr COLORREF kStartColour = RGB(51, 157, 102);

constexpr std::string_view kQuietIni = "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\n";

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
  HWND Start(std::string_view ini = kQuietIni, std::string_view label = "") {
    app_ = &NewApp(label);
    EXPECT_TRUE(app_->Seed("Tintara.ini", CrLf(ini)));
    process_ = &app_->Start();
    EXPECT_TRUE(process_->Started()) << "CreateProcess failed: " << process_->StartError();
    main_ = WaitForMainWindow(*process_);
    return main_;
  }

  void Exit() {
    ASSERT_TRUE(PostSystemClose(main_));
    EXPECT_TRUE(process_->WaitForExit(kExitTimeout)) << "the program did not end";
  }

  // The process's dialogs owned by the main window: the surrounding-colours window (hidden
  // until shown; a bordered tool window, unlike the magnifier and the compact colour window
  // the main window owns too) and, while it runs, the region dialog over the whole screen.
  HWND OwnedDialog(bool covering_screen) const {
    const LONG screen_width = GetSystemMetrics(SM_CXSCREEN);
    for (HWND window : TopLevelWindows(process_->Id())) {
      if (GetWindow(window, GW_OWNER) != main_ || ClassName(window) != L"#32770") continue;
      if (covering_screen) {
        if (SizeOf(window).cx >= screen_width) return window;
        continue;
      }
      const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
      const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
      if ((style & WS_BORDER) && !(style & WS_THICKFRAME) && (ex_style & WS_EX_TOOLWINDOW) &&
          SizeOf(window).cx < screen_width) {
        return window;
      }
    }
    return nullptr;
  }
  HWND AroundWindow() const { return OwnedDialog(false); }

  // Runs "区域取色" and waits for its dialog over the whole screen.
  HWND OpenRegionDialog() {
    EXPECT_TRUE(PostCommand(main_, kRegionPickCommand));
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
    EXPECT_TRUE(MovePointerTo({selection.left, selection.top}));
    EXPECT_TRUE(SendMouseButtons({MOUSEEVENTF_LEFTDOWN}));
    EXPECT_TRUE(MovePointerTo(middle));
    EXPECT_TRUE(MovePointerTo({selection.right, selection.bottom}));
    if (!screenshot_label.empty()) Screenshot(region, screenshot_label);
    EXPECT_TRUE(SendMouseButtons({MOUSEEVENTF_LEFTUP}));
  }

  // Posts the keys to the dialog and waits for it to close.
  void PressUntilClosed(HWND region, std::initializer_list<WORD> keys) {
    for (const WORD key : keys) EXPECT_TRUE(PostKey(region, key));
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
    const HWND around = AroundWindow();
    EXPECT_TRUE(WaitFor([&] { return around != nullptr && IsWindowVisible(around); },
                        kDialogTimeout))
        << "the surrounding-colours window did not show";
    return around;
  }

  std::string Rgb() const {
    return WindowText(Control(main_, kRedId)) + "," + WindowText(Control(main_, kGreenId)) +
           "," + WindowText(Control(main_, kBlueId));
  }

  AppUnderTest* app_ = nullptr;
  AppProcess* process_ = nullptr;
  HWND main_ = nullptr;
};

TEST_F(AroundTest, CommandShowsTheEmptyWindowDockedRightOfTheMainWindow) {
  ASSERT_NE(Start(), nullptr);
  const HWND around = AroundWindow();
  ASSERT_NE(around, nullptr) << "the surrounding-colours window was not created";
  EXPECT_FALSE(IsWindowVisible(around));

  ASSERT_TRUE(SendCommand(main_, kShowAroundCommand));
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
  Exit();
}

TEST_F(AroundTest, RegionOverTwoColoursGivesTwoCellsInColumnOrder) {
  const COLORREF left = RGB(200, 30, 40);
  const COLORREF right = RGB(20, 160, 90);
  PaintedWindow patch({600, 500, 800, 600}, {left, right});
  ASSERT_NE(Start(), nullptr);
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
  const HWND button = Control(main_, kActiveGetColorButtonId);
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(MovePointerTo(CellCentre(around, k)));
    EXPECT_TRUE(WaitFor([&] { return WindowText(around) == expected[k]; }, kDialogTimeout))
        << "cell " << k << " shows " << WindowText(around);
    EXPECT_TRUE(WaitFor([&] { return CentrePixel(button) == colours[k]; }, kDialogTimeout))
        << "cell " << k;
  }
  Screenshot(around, "two-cells");
  ASSERT_TRUE(MovePointerTo({10, 900}));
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
  Exit();
}

TEST_F(AroundTest, RegionWithoutInteriorOrCancelledShowsNothing) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  ASSERT_NE(Start(), nullptr);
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
  Exit();
}

TEST_F(AroundTest, DoubleClickTakesTheColourAndCopiesItWhenAutoCopyIsOn) {
  PaintedWindow patch({600, 500, 700, 560}, {RGB(10, 120, 230)});
  struct Case {
    std::string_view auto_copy;
    std::string_view clipboard;
  };
  for (const Case c : {Case{"1", "10,120,230"}, Case{"0", "before"}}) {
    SCOPED_TRACE(c.auto_copy);
    const std::string ini = std::string(kQuietIni) + "AutoCopyWhenDBClkCA=" +
                            std::string(c.auto_copy) + "\nClipboardColorFormat=%R,%G,%B\n";
    ASSERT_NE(Start(ini, c.auto_copy == "1" ? "copy" : "no-copy"), nullptr);
    ASSERT_TRUE(patch.WaitUntilOnScreen());
    const HWND around = PickRegion({610, 510, 690, 550}, "one-colour-region");
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(SizeOf(around).cy, AroundSize(1).cy);
    ASSERT_TRUE(SetClipboardBytes("before"));

    ASSERT_TRUE(MovePointerTo(CellCentre(around, 0)));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(SendMouseButtons({MOUSEEVENTF_LEFTDOWN}));
      ASSERT_TRUE(SendMouseButtons({MOUSEEVENTF_LEFTUP}));
    }
    EXPECT_TRUE(WaitFor([&] { return Rgb() == "10,120,230"; }, kDialogTimeout)) << Rgb();
    // The copy comes in the same step as the colour.
    EXPECT_EQ(ReadClipboardBytes().value_or(""), c.clipboard);
    Exit();
  }
}

}  // namespace
}  // namespace tintara::ui
