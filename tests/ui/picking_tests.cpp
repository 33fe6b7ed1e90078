// Picking colours from the screen as a user does: the hot key over a hidden main window, a
// press on the active get-colour button dragged onto a colour and released, a right click that
// cancels. The colours come from a window of the driver's own, painted with known colours.

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/clipboard.h"
#include "driver/painted_window.h"
#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"
#include "tintara_ids.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kHotKeyTakenText = "对不起，取色热键注册失败，请重新设置！";
constexpr std::string_view kCursorMissingText =
    "对不起，下列自定义鼠标样式文件不存在，使用默认样式代替。\n";

// The board's colours, in cells 40 pixels wide; a picked one must show in every edit exactly
// as the same colour pasted. The board paints itself on a thread of its own, so it is whole
// again wherever the magnifier has passed over it.
constexpr POINT kBoardOrigin = {600, 400};
constexpr int kBoardCell = 40;
constexpr int kRedCell = 0;
constexpr int kBlueCell = 2;
constexpr std::string_view kRed = "#FF0000";
constexpr std::string_view kBlue = "#0000FF";
const std::vector<COLORREF> kBoardColors = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

// A checkerboard of one-pixel cells in two colours, 21 pixels a side: its centre pixel and
// the corners have the first colour.
constexpr int kCheckerSide = 21;
constexpr COLORREF kCheckerFirst = RGB(200, 40, 0);
constexpr COLORREF kCheckerSecond = RGB(20, 160, 240);
std::vector<COLORREF> Checkerboard() {
  std::vector<COLORREF> colors;
  for (int i = 0; i < kCheckerSide * kCheckerSide; ++i) {
    colors.push_back((i / kCheckerSide + i % kCheckerSide) % 2 == 0 ? kCheckerFirst
                                                                    : kCheckerSecond);
  }
  return colors;
}

// The mean of `first` and `second` in linear light, weighted by their counts: the sRGB
// formulas, worked out here on their own.
COLORREF LinearMean(COLORREF first, int firstCount, COLORREF second, int secondCount) {
  const auto decode = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const auto mean = [&](int a, int b) {
    const double linear =
        (decode(a) * firstCount + decode(b) * secondCount) / (firstCount + secondCount);
    const double v =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<BYTE>(std::lround(v * 255));
  };
  return RGB(mean(GetRValue(first), GetRValue(second)), mean(GetGValue(first), GetGValue(second)),
             mean(GetBValue(first), GetBValue(second)));
}

std::string WebColor(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color),
                GetBValue(color));
  return text;
}

// As Rgb() shows it.
std::string RgbText(COLORREF color) {
  return std::to_string(GetRValue(color)) + "," + std::to_string(GetGValue(color)) + "," +
         std::to_string(GetBValue(color));
}

class PickingTest : public TintaraTest {
 protected:
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const int id : kComponentIds) texts.push_back(WindowText(Control(main_, id)));
    return texts;
  }
  bool WaitForTexts(const std::vector<std::string>& expected) const {
    return WaitFor([&] { return Texts() == expected; }, kDialogTimeout);
  }

  // What the edits show for this colour (web form) pasted; the colour shown before comes back.
  std::vector<std::string> TextsOf(std::string_view web) {
    const std::vector<std::string> before = Texts();
    EXPECT_TRUE(SetClipboardBytes(web));
    EXPECT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(texts, before) << "the paste changed nothing";
    EXPECT_TRUE(SendCommand(main_, ID_UNDO_COLOR));
    EXPECT_TRUE(WaitForTexts(before));
    return texts;
  }

  HWND WaitForMagnifier() const {
    HWND magnifier = WaitForValue([&] { return Magnifier(); }, kDialogTimeout);
    EXPECT_NE(magnifier, nullptr) << "no magnifier";
    return magnifier;
  }
  bool WaitForMagnifierGone() const {
    return WaitFor([&] { return Magnifier() == nullptr; }, kDialogTimeout);
  }

  static bool PointerAt(POINT point) {
    POINT now{};
    return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
  }
  static bool MovePointer(POINT point) {
    return MoveMouseTo(point) && WaitFor([&] { return PointerAt(point); }, kDialogTimeout);
  }

  POINT ButtonCentre() const {
    RECT rect{};
    GetWindowRect(Control(main_, IDC_GET_COLOR1), &rect);
    return {rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2};
  }

  // A press on the active get-colour button, dragged onto `cell`, until the main window shows
  // the colour there; the button is still held.
  void PressAndDragTo(const PaintedWindow& board, int cell, const std::vector<std::string>& texts) {
    ASSERT_TRUE(MovePointer(ButtonCentre()));
    ASSERT_TRUE(PressLeftButton());
    ASSERT_NE(WaitForMagnifier(), nullptr);
    ASSERT_TRUE(MovePointer(board.CellCentre(cell)));
    EXPECT_TRUE(WaitForTexts(texts)) << "shown: " << Rgb();
  }

  // The whole gesture: press, drag and release; the magnifier is gone afterwards.
  void PickByDrag(const PaintedWindow& board, int cell, const std::vector<std::string>& texts) {
    ASSERT_NO_FATAL_FAILURE(PressAndDragTo(board, cell, texts));
    ASSERT_TRUE(ReleaseLeftButton());
    EXPECT_TRUE(WaitForMagnifierGone());
    EXPECT_EQ(Texts(), texts);
  }

  void ExpectNoBox() const {
    EXPECT_TRUE(MessageBoxes(process_->Id()).empty()) << "a message box is open";
  }

  // Minimises the main window and puts the pointer on `point`, ready for a hot-key pick.
  void HideMainAndPointAt(POINT point) {
    ShowWindow(main_, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) != FALSE; }, kDialogTimeout));
    ASSERT_TRUE(MovePointer(point));
  }
  // Waits for the pick to show `color`, then ends it with Enter; true when the clipboard
  // then holds the colour.
  bool EnterCopies(COLORREF color) const {
    EXPECT_TRUE(WaitFor([&] { return Rgb() == RgbText(color); }, kDialogTimeout))
        << "shown: " << Rgb();
    const std::string web = WebColor(color);
    return SendKeys(VK_RETURN) &&
           WaitFor([&] { return ReadClipboardBytes() == web; }, kDialogTimeout);
  }

  // The surrounding-colours window: its text follows the pointer of every pick update.
  HWND PositionWindow() const {
    for (HWND window : TopLevelWindows(process_->Id())) {
      if (WindowText(window).starts_with("X=")) return window;
    }
    return nullptr;
  }
};

TEST_F(PickingTest, HotKeyOverAHiddenMainWindowPicksAndCopiesTheColour) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const std::vector<std::string> red = TextsOf(kRed);
  ShowWindow(main_, SW_MINIMIZE);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) != FALSE; }, kDialogTimeout));
  ASSERT_TRUE(SetClipboardBytes("before"));
  ASSERT_TRUE(MovePointer(board.CellCentre(kRedCell)));

  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  HWND magnifier = WaitForMagnifier();
  ASSERT_NE(magnifier, nullptr);
  EXPECT_TRUE(WaitForTexts(red)) << "shown: " << Rgb();
  Screenshot(magnifier, "magnifier-over-red");
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == magnifier; }, kDialogTimeout))
      << "the magnifier takes the keyboard";

  ASSERT_TRUE(SendKeys(VK_RETURN));
  EXPECT_TRUE(WaitFor([] { return ReadClipboardBytes() == "#FF0000"; }, kDialogTimeout))
      << "clipboard: " << ReadClipboardBytes().value_or("(no text)");
  EXPECT_TRUE(WaitForMagnifierGone());
  EXPECT_EQ(Texts(), red);
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("GotColor", "GetColor1"), "255") << "kept in button 1";
}

TEST_F(PickingTest, HotKeyOverTheVisibleWindowPicksUntilTheNextClickAndChangesNoSetting) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const std::vector<std::string> blue = TextsOf(kBlue);
  SetForegroundWindow(main_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
  ASSERT_TRUE(MovePointer(board.CellCentre(kBlueCell)));
  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  ASSERT_NE(WaitForMagnifier(), nullptr);
  EXPECT_TRUE(WaitForTexts(blue)) << "shown: " << Rgb();  // the timer drives it: no move
  ASSERT_TRUE(PressLeftButton());
  ASSERT_TRUE(ReleaseLeftButton());
  EXPECT_TRUE(WaitForMagnifierGone());
  EXPECT_EQ(Texts(), blue);
  ExpectNoBox();
  ExitProgram();
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Setting", "ButtonDownWhenGetColor"), "1");
  EXPECT_EQ(ini.Value("Setting", "HideWindowWhenGetColor"), "0");
  EXPECT_EQ(ini.Value("GotColor", "GetColor1"), "16711680");
}

TEST_F(PickingTest, PressDragAndReleaseOnTheActiveButtonPicksTheColour) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const std::vector<std::string> blue = TextsOf(kBlue);
  ASSERT_NO_FATAL_FAILURE(PressAndDragTo(board, kBlueCell, blue));
  Screenshot(Magnifier(), "magnifier-over-blue");
  // The arrows move the pointer one pixel each while the button is held.
  const POINT centre = board.CellCentre(kBlueCell);
  ASSERT_TRUE(SendKeys(VK_LEFT));
  EXPECT_TRUE(WaitFor([&] { return PointerAt({centre.x - 1, centre.y}); }, kDialogTimeout));
  ASSERT_TRUE(SendKeys(VK_DOWN));
  EXPECT_TRUE(WaitFor([&] { return PointerAt({centre.x - 1, centre.y + 1}); }, kDialogTimeout));
  ASSERT_TRUE(ReleaseLeftButton());
  EXPECT_TRUE(WaitForMagnifierGone());
  EXPECT_EQ(Texts(), blue);
  EXPECT_TRUE(WaitFor([&] { return PointerAt(ButtonCentre()); }, kDialogTimeout))
      << "the pointer goes back onto the button";
  Screenshot(main_, "after-pick");
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("GotColor", "GetColor1"), "16711680");
}

TEST_F(PickingTest, AQuickSecondPressOnTheButtonStartsAnotherPick) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const std::vector<std::string> red = TextsOf(kRed);
  ASSERT_TRUE(MovePointer(ButtonCentre()));
  // The system makes the second press a double-click.
  ASSERT_TRUE(PressLeftButton() && ReleaseLeftButton() && PressLeftButton());
  ASSERT_NE(WaitForMagnifier(), nullptr);
  ASSERT_TRUE(MovePointer(board.CellCentre(kRedCell)));
  EXPECT_TRUE(WaitForTexts(red)) << "shown: " << Rgb();
  ASSERT_TRUE(ReleaseLeftButton());
  EXPECT_TRUE(WaitForMagnifierGone());
  EXPECT_EQ(Texts(), red);
  ExpectNoBox();
  ExitProgram();
}

TEST_F(PickingTest, RightClickCancelsAndTheColourIsAsBefore) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const std::vector<std::string> before = Texts();
  ASSERT_NO_FATAL_FAILURE(PressAndDragTo(board, kRedCell, TextsOf(kRed)));
  ASSERT_TRUE(RightClick());
  EXPECT_TRUE(WaitForMagnifierGone());
  EXPECT_TRUE(WaitForTexts(before)) << "shown: " << Rgb();
  // Releasing the left button afterwards picks nothing.
  ASSERT_TRUE(ReleaseLeftButton());
  ASSERT_TRUE(MovePointer(board.CellCentre(kBlueCell)));
  EXPECT_FALSE(WaitFor([&] { return Texts() != before; }, std::chrono::milliseconds(500)));
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("GotColor", "GetColor1"), "6724915");
}

TEST_F(PickingTest, ClosingDuringAnyPickEndsTheProgramWithItsSettingsAsBefore) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  enum class Kind { kButtonHeld, kHotKeyOverTheWindow, kHotKeyOverTheHiddenWindow };
  const struct {
    std::string_view label;
    Kind kind;
  } cases[] = {{"button-held", Kind::kButtonHeld},
               {"hot-key-visible", Kind::kHotKeyOverTheWindow},
               {"hot-key-hidden", Kind::kHotKeyOverTheHiddenWindow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(StartProgram(), nullptr);
    const std::vector<std::string> blue = TextsOf(kBlue);
    if (c.kind == Kind::kButtonHeld) {
      ASSERT_NO_FATAL_FAILURE(PressAndDragTo(board, kBlueCell, blue));
    } else {
      if (c.kind == Kind::kHotKeyOverTheHiddenWindow) {
        ShowWindow(main_, SW_MINIMIZE);
        ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) != FALSE; }, kDialogTimeout));
      } else {
        SetForegroundWindow(main_);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
      }
      ASSERT_TRUE(MovePointer(board.CellCentre(kBlueCell)));
      ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
      ASSERT_NE(WaitForMagnifier(), nullptr);
      EXPECT_TRUE(WaitForTexts(blue)) << "shown: " << Rgb();
    }
    ExitProgram();
    if (c.kind == Kind::kButtonHeld) {
      ASSERT_TRUE(ReleaseLeftButton());
    }
    // A hot-key start over the window switches both modes off for the pick only.
    const IniDocument ini = ReadIni(*app_);
    EXPECT_EQ(ini.Value("Setting", "ButtonDownWhenGetColor"), "1");
    EXPECT_EQ(ini.Value("Setting", "HideWindowWhenGetColor"), "0");
  }
}

TEST_F(PickingTest, AHotKeyTakenByAnotherProgramIsToldAndButtonPicksStillWork) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'W'));
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  AppProcess& process = LaunchProgram(kQuietIni);
  HWND box = WaitForMessageBox(process, kErrorCaption);
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box, kHotKeyTakenText, IDOK, "hot-key-taken");
  main_ = WaitForMainWindow(process);
  ASSERT_NE(main_, nullptr);
  ASSERT_NO_FATAL_FAILURE(PickByDrag(board, kBlueCell, TextsOf(kBlue)));
  ExpectNoBox();
  ExitProgram();
  UnregisterHotKey(nullptr, 1);
}

TEST_F(PickingTest, AMissingCursorFileIsToldAndForgottenOtherBadFilesGiveTheDefaultCursor) {
  const PaintedWindow board(kBoardOrigin, kBoardCell, 3, kBoardColors);
  ASSERT_TRUE(board.Ready());
  const struct {
    std::string_view label;
    std::string_view file;  // seeded in the working directory; empty: none
    std::string bytes;
  } cases[] = {
      {"missing", {}, {}},
      {"empty", "empty.cur", ""},
      {"text", "text.cur", "not a cursor at all\r\n"},
      {"huge", "huge.cur", std::string(64 << 20, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = c.file.empty() ? "gone.cur" : std::string(c.file);
    app_ = &NewApp(c.label);
    const std::string path = ToGbk(app_->PathOf(name));
    ASSERT_TRUE(app_->Seed("Tintara.ini",
                           CrLf(std::string(kQuietIni) +
                                "CursorStyleOfGettingColor=0\nUserCursorFile=" + path + "\n")));
    if (!c.file.empty()) {
      ASSERT_TRUE(app_->Seed(c.file, c.bytes));
    }
    process_ = &app_->Start();
    if (c.file.empty()) {
      HWND box = WaitForMessageBox(*process_, kErrorCaption);
      ASSERT_NE(box, nullptr);
      AnswerMessageBox(box, std::string(kCursorMissingText) + path, IDOK, "cursor-missing");
    }
    main_ = WaitForMainWindow(*process_);
    ASSERT_NE(main_, nullptr);
    ASSERT_NO_FATAL_FAILURE(PickByDrag(board, kRedCell, TextsOf(kRed)));
    ExpectNoBox();
    ExitProgram();
    EXPECT_EQ(ReadIni(*app_).Value("Setting", "UserCursorFile"), c.file.empty() ? "" : path);
  }
}

}  // namespace
}  // namespace tintara::ui

namespace tintara::ui {
namespace {

TEST_F(PickingTest, AreaSamplingTakesTheLinearMeanOfTheSquareStepsByKeysAndIsKept) {
  const PaintedWindow board(kBoardOrigin, 1, kCheckerSide, Checkerboard());
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(), nullptr);
  const int centre = kCheckerSide * kCheckerSide / 2;
  ASSERT_NO_FATAL_FAILURE(HideMainAndPointAt(board.CellCentre(centre)));

  // SampleSize 1: the pointer's pixel alone.
  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  ASSERT_NE(WaitForMagnifier(), nullptr);
  EXPECT_TRUE(EnterCopies(kCheckerFirst))
      << "clipboard: " << ReadClipboardBytes().value_or("(no text)");
  ASSERT_TRUE(WaitForMagnifierGone());

  // Ctrl + '+' twice: 3, then 5 pixels a side; 13 pixels of the first colour, 12 of the other.
  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  const HWND magnifier = WaitForMagnifier();
  ASSERT_NE(magnifier, nullptr);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == magnifier; }, kDialogTimeout));
  // The keys reach the magnifier in order: Enter comes after both steps.
  ASSERT_TRUE(SendKeys(VK_OEM_PLUS, {VK_CONTROL}));
  ASSERT_TRUE(SendKeys(VK_ADD, {VK_CONTROL}));
  const COLORREF mean = LinearMean(kCheckerFirst, 13, kCheckerSecond, 12);
  EXPECT_TRUE(WaitFor([&] { return Rgb() == RgbText(mean); }, kDialogTimeout)) << Rgb();
  Screenshot(magnifier, "magnifier-sampling-5x5");
  EXPECT_TRUE(EnterCopies(mean)) << "clipboard: " << ReadClipboardBytes().value_or("(no text)");
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "SampleSize"), "5");
}

TEST_F(PickingTest, TheFrozenDesktopKeepsThePictureOfTheHotKeyUntilThePickEnds) {
  const std::vector<COLORREF> first = {RGB(10, 120, 60), RGB(10, 120, 60)};
  PaintedWindow board(kBoardOrigin, kBoardCell, 2, first);
  ASSERT_TRUE(board.Ready());
  ASSERT_NE(StartProgram(std::string(kQuietIni) + "FreezeScreenOnHotKey=1\n"), nullptr);
  const POINT on_board = board.CellCentre(0);
  ASSERT_NO_FATAL_FAILURE(HideMainAndPointAt(on_board));

  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  ASSERT_NE(WaitForMagnifier(), nullptr);
  EXPECT_TRUE(WaitFor([] { return FrozenDesktop() != nullptr; }, kDialogTimeout));
  const HWND position = WaitForValue([&] { return PositionWindow(); }, kDialogTimeout);
  ASSERT_NE(position, nullptr);

  // Painted anew under the frozen picture; the pick goes on reading the picture.
  board.Repaint({RGB(230, 30, 200), RGB(230, 30, 200)});
  ASSERT_EQ(board.PaintedAt(0), RGB(230, 30, 200)) << "the board did not repaint";
  ASSERT_TRUE(SendKeys(VK_RIGHT));
  const std::string moved =
      "X=" + std::to_string(on_board.x + 1) + ",Y=" + std::to_string(on_board.y);
  EXPECT_TRUE(WaitFor([&] { return WindowText(position) == moved; }, kDialogTimeout))
      << "no pick update after the repaint: " << WindowText(position);
  EXPECT_TRUE(EnterCopies(first[0])) << "clipboard: " << ReadClipboardBytes().value_or("(no text)");
  EXPECT_TRUE(WaitFor([] { return FrozenDesktop() == nullptr; }, kDialogTimeout))
      << "the end of the pick removes the frozen picture";

  ASSERT_TRUE(WaitForMagnifierGone());

  // The next hot key takes a new picture, with the new colour.
  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  ASSERT_NE(WaitForMagnifier(), nullptr);
  EXPECT_TRUE(WaitFor([] { return FrozenDesktop() != nullptr; }, kDialogTimeout));
  EXPECT_TRUE(EnterCopies(RGB(230, 30, 200)))
      << "clipboard: " << ReadClipboardBytes().value_or("(no text)");
  ASSERT_TRUE(WaitForMagnifierGone());

  // Esc ends a frozen pick as well.
  ASSERT_TRUE(SendKeys('W', {VK_CONTROL, VK_MENU}));
  ASSERT_NE(WaitForMagnifier(), nullptr);
  EXPECT_TRUE(WaitFor([] { return FrozenDesktop() != nullptr; }, kDialogTimeout));
  ASSERT_TRUE(SendKeys(VK_ESCAPE));
  EXPECT_TRUE(WaitFor([] { return FrozenDesktop() == nullptr; }, kDialogTimeout));
  ASSERT_TRUE(WaitForMagnifierGone());
  ExpectNoBox();
  ExitProgram();
}

}  // namespace
}  // namespace tintara::ui
