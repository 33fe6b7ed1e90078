// The palette and the common colours dialog as a user meets them: opened from the main window
// by their commands, showing the main window's colour, handing a colour back or not.

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

constexpr std::string_view kPaletteTitle = "调色器 - Huemira";
constexpr std::string_view kCommonColorsTitle = "获取常见颜色 - Huemira";

// The palette's own controls.
constexpr int kModeButtonIds[] = {
    IDC_PALETTE_MODE_R, IDC_PALETTE_MODE_G,     IDC_PALETTE_MODE_B,
    IDC_PALETTE_MODE_H, IDC_PALETTE_MODE_S,     IDC_PALETTE_MODE_V,
    IDC_PALETTE_MODE_L, IDC_PALETTE_MODE_LAB_A, IDC_PALETTE_MODE_LAB_B};

// The common colours dialog's controls.

// Button 1 holds R 200, G 100, B 50; the program closes without asking.
constexpr std::string_view kIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\n[GotColor]\nGetColor1=3302600\n";

class PaletteTest : public TintaraTest {
 protected:
  // The dialog of the process with this title once it is shown (or hidden, `shown` false).
  HWND WaitForDialog(std::string_view title, bool shown = true) const {
    return WaitForValue(
        [&]() -> HWND {
          HWND found = FindTopLevelWindow(title, process_->Id());
          return found != nullptr && (IsWindowVisible(found) != FALSE) == shown ? found : nullptr;
        },
        kDialogTimeout);
  }

  HWND OpenPalette() {
    EXPECT_TRUE(SendCommand(main_, ID_PALETTE));
    return WaitForDialog(kPaletteTitle);
  }

  static std::string Text(HWND dialog, int id) { return WindowText(Control(dialog, id)); }

  static std::vector<std::string> Components(HWND dialog) {
    std::vector<std::string> texts;
    for (const int id : kComponentIds) texts.push_back(Text(dialog, id));
    return texts;
  }

  static bool WaitForText(HWND dialog, int id, std::string_view expected) {
    return WaitFor([&] { return Text(dialog, id) == expected; }, kDialogTimeout);
  }

  // The preview's upper (current colour) and lower (starting colour) half.
  static std::optional<COLORREF> PreviewHalf(HWND palette, bool upper) {
    const RECT frame = ClientRectIn(palette, Control(palette, IDC_PALETTE_PREVIEW));
    const int height = frame.bottom - frame.top;
    const POINT at{(frame.left + frame.right) / 2,
                   frame.top + (upper ? height / 4 : height * 3 / 4)};
    return ClientPixel(palette, kSettleTime, at);
  }
};

// A press and release of the left button at a client point of the control.
bool ClickAt(HWND control, int x, int y) {
  return PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)) &&
         PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

bool ClickButton(HWND button) { return PostMessageW(button, BM_CLICK, 0, 0) != 0; }

// Selects line `index` of a drop-down of `dialog` as the user's choice would: the selection,
// then the notice.
bool ChooseLine(HWND dialog, int id, int index) {
  HWND combo = Control(dialog, id);
  return SendWithTimeout(combo, CB_SETCURSEL, static_cast<WPARAM>(index)) &&
         PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(combo));
}

TEST_F(PaletteTest, OpensWithTheMainColourInBothHalvesAndEveryEdit) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  HWND palette = OpenPalette();
  ASSERT_NE(palette, nullptr) << "the palette did not show";
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_RED, "200"));
  EXPECT_EQ(Text(palette, IDC_EDIT_GREEN), "100");
  EXPECT_EQ(Text(palette, IDC_EDIT_BLUE), "50");
  // Every component as the main window shows the same colour.
  EXPECT_TRUE(WaitFor([&] { return Components(palette) == Components(main_); }, kDialogTimeout))
      << "palette and main window disagree";
  EXPECT_EQ(PreviewHalf(palette, true), RGB(200, 100, 50));
  EXPECT_EQ(PreviewHalf(palette, false), RGB(200, 100, 50));
  Screenshot(palette, "opened");

  // The command again hides it.
  ASSERT_TRUE(SendCommand(main_, ID_PALETTE));
  EXPECT_NE(WaitForDialog(kPaletteTitle, false), nullptr) << "the palette stayed";
  ExitProgram();
}

TEST_F(PaletteTest, CancelLeavesTheMainColourAndChooseAppliesTheMixedOne) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  HWND palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_RED, "200"));

  ASSERT_TRUE(TypeOver(Control(palette, IDC_EDIT_RED), "12"));
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_HUE, "146"))
      << Text(palette, IDC_EDIT_HUE);  // 12, 100, 50
  EXPECT_EQ(PreviewHalf(palette, true), RGB(12, 100, 50)) << "the mixed colour above";
  EXPECT_EQ(PreviewHalf(palette, false), RGB(200, 100, 50)) << "the starting colour below";
  ASSERT_TRUE(PressButton(palette, IDCANCEL));
  ASSERT_NE(WaitForDialog(kPaletteTitle, false), nullptr);
  EXPECT_EQ(Text(main_, IDC_EDIT_RED), "200") << "cancel changed the main colour";

  palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_RED, "200")) << "opened again with the main colour";
  ASSERT_TRUE(TypeOver(Control(palette, IDC_EDIT_BLUE), "250"));
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_HUE, "280"))
      << Text(palette, IDC_EDIT_HUE);  // 200, 100, 250
  ASSERT_TRUE(PressButton(palette, IDOK));
  ASSERT_NE(WaitForDialog(kPaletteTitle, false), nullptr);
  EXPECT_TRUE(WaitForText(main_, IDC_EDIT_BLUE, "250")) << "choose did not apply the colour";
  EXPECT_EQ(Text(main_, IDC_EDIT_RED), "200");
  EXPECT_EQ(Text(main_, IDC_EDIT_GREEN), "100");
  ExitProgram();
}

// Typed into an edit, hidden by the command with the edit still holding the focus: opened
// again, that edit shows the colour it is opened with like every other.
TEST_F(PaletteTest, ReopenedPaletteShowsTheNewColourInTheEditTypedInLast) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  HWND palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_RED, "200"));
  HWND red = Control(palette, IDC_EDIT_RED);
  ASSERT_TRUE(ClickAt(red, 2, 2));
  ASSERT_TRUE(WaitFor([&] { return FocusOf(palette) == red; }, kDialogTimeout));
  ASSERT_TRUE(TypeOver(red, "12"));
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_HUE, "146"));
  ASSERT_TRUE(SendCommand(main_, ID_PALETTE));
  ASSERT_NE(WaitForDialog(kPaletteTitle, false), nullptr);
  palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(WaitForText(palette, IDC_EDIT_HUE, "20"));
  EXPECT_TRUE(WaitForText(palette, IDC_EDIT_RED, "200")) << Text(palette, IDC_EDIT_RED);
  ExitProgram();
}

TEST_F(PaletteTest, ClickInTheHueFieldChangesSaturationAndValueOnly) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  HWND palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(WaitForText(palette, IDC_EDIT_HUE, "20"));
  ASSERT_TRUE(ClickButton(Control(palette, IDC_PALETTE_MODE_H)));
  EXPECT_TRUE(WaitFor(
      [&] {
        return SendWithTimeout(Control(palette, IDC_PALETTE_MODE_H), BM_GETCHECK) == BST_CHECKED &&
               SendWithTimeout(Control(palette, kModeButtonIds[0]), BM_GETCHECK) == BST_UNCHECKED;
      },
      kDialogTimeout))
      << "the mark did not move from R to H";
  HWND field = Control(palette, IDC_PALETTE_FIELD);
  RECT client{};
  GetClientRect(field, &client);
  // Half the saturation and the full value: the middle of the field's top row.
  ASSERT_TRUE(ClickAt(field, (client.right - 3) / 2 + 1, 1));
  EXPECT_TRUE(WaitForText(palette, IDC_EDIT_VALUE, "100%")) << Text(palette, IDC_EDIT_VALUE);
  EXPECT_TRUE(WaitForText(palette, IDC_EDIT_SATURATION, "50%"))
      << Text(palette, IDC_EDIT_SATURATION);
  EXPECT_EQ(Text(palette, IDC_EDIT_HUE), "20");
  Screenshot(palette, "hue-mode");
  ASSERT_TRUE(ClickButton(Control(palette, IDC_PALETTE_WEB_SAFE)));
  Screenshot(palette, "hue-mode-web-safe");
  ASSERT_TRUE(ClickButton(Control(palette, IDC_PALETTE_WEB_SAFE)));
  ASSERT_TRUE(ClickButton(Control(palette, IDC_PALETTE_MODE_L)));
  EXPECT_EQ(Text(palette, IDC_EDIT_HUE), "20") << "a mode change moved the colour";
  Screenshot(palette, "lightness-mode");
  ExitProgram();
}

// Every mode once and web-safe-only on: a picture of the bar and of the field to render for
// each, queued behind one another.
void GiveTheWorkersABurst(HWND palette) {
  for (const int id : kModeButtonIds) ASSERT_TRUE(ClickButton(Control(palette, id)));
  ASSERT_TRUE(ClickButton(Control(palette, IDC_PALETTE_WEB_SAFE)));
  ASSERT_TRUE(TypeOver(Control(palette, IDC_EDIT_RED), "1"));
}

// Hiding the palette while both workers have a burst of work, a hundred times: the dialog keeps
// answering.
TEST_F(PaletteTest, HidingWhileTheWorkersAreBusyNeverHangs) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  for (int round = 0; round < 100; ++round) {
    HWND palette = OpenPalette();
    ASSERT_NE(palette, nullptr) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(GiveTheWorkersABurst(palette));
    ASSERT_TRUE(PressButton(palette, round % 2 ? IDOK : IDCANCEL));
    ASSERT_NE(WaitForDialog(kPaletteTitle, false), nullptr) << "round " << round;
    ASSERT_TRUE(SendWithTimeout(palette, WM_NULL).has_value()) << "hung in round " << round;
  }
  ExitProgram();
}

// The palette's window goes with the program, its workers stopped and joined on the way:
// ending the program while they are busy, in many runs, always ends it cleanly.
TEST_F(PaletteTest, EndingTheProgramWhileTheWorkersAreBusyNeverHangs) {
  for (int run = 0; run < 100; ++run) {
    ASSERT_NE(StartProgram(kIni, "run" + std::to_string(run)), nullptr);
    HWND palette = OpenPalette();
    ASSERT_NE(palette, nullptr) << "run " << run;
    ASSERT_NO_FATAL_FAILURE(GiveTheWorkersABurst(palette));
    ASSERT_NO_FATAL_FAILURE(ExitProgram());
    ASSERT_EQ(process_->ExitCode(), 0u) << "run " << run;
  }
}

TEST_F(PaletteTest, CommonColoursApplyANamedColour) {
  ASSERT_NE(StartProgram(kIni), nullptr);
  ASSERT_TRUE(SendCommand(main_, ID_COMMON_COLORS));
  HWND dialog = WaitForDialog(kCommonColorsTitle);
  ASSERT_NE(dialog, nullptr) << "the common colours did not show";
  HWND list = Control(dialog, IDC_COMMON_COLOR_LIST);
  EXPECT_EQ(ComboBoxLines(list).size(), 140u);
  Screenshot(dialog, "opened");

  // The third format of the default list writes the components.
  ASSERT_TRUE(ChooseLine(dialog, IDC_COMMON_FORMAT, 2));
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::vector<std::string> lines = ComboBoxLines(list);
        return std::find(lines.begin(), lines.end(), "黑色 - 0,0,0") != lines.end();
      },
      kDialogTimeout))
      << "no entry in the new format";

  ASSERT_TRUE(SetWindowTextGbk(Control(dialog, IDC_COMMON_FILTER), " 红 "));
  ASSERT_TRUE(ClickButton(Control(dialog, IDC_COMMON_APPLY_FILTER)));
  ASSERT_TRUE(WaitFor([&] { return ComboBoxLines(list).size() == 15; }, kDialogTimeout))
      << ComboBoxLines(list).size();
  const std::vector<std::string> lines = ComboBoxLines(list);
  for (const std::string& line : lines) {
    EXPECT_NE(line.find(" - "), std::string::npos) << GbkToUtf8(line);
    EXPECT_NE(line.substr(0, line.find(" - ")).find("红"), std::string::npos) << GbkToUtf8(line);
  }
  // Enter in the filter edit filters as the button does.
  ASSERT_TRUE(SetWindowTextGbk(Control(dialog, IDC_COMMON_FILTER), "蓝"));
  ASSERT_TRUE(ClickAt(Control(dialog, IDC_COMMON_FILTER), 2, 2));
  ASSERT_TRUE(PostKey(Control(dialog, IDC_COMMON_FILTER), VK_RETURN));
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::vector<std::string> blue = ComboBoxLines(list);
        return !blue.empty() && std::all_of(blue.begin(), blue.end(), [](const std::string& line) {
          return line.substr(0, line.find(" - ")).find("蓝") != std::string::npos;
        });
      },
      kDialogTimeout))
      << "Enter did not filter";
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Enter closed the dialog";
  ASSERT_TRUE(SetWindowTextGbk(Control(dialog, IDC_COMMON_FILTER), "红"));
  ASSERT_TRUE(ClickButton(Control(dialog, IDC_COMMON_APPLY_FILTER)));
  ASSERT_TRUE(WaitFor([&] { return ComboBoxLines(list) == lines; }, kDialogTimeout));

  const auto red = std::find(lines.begin(), lines.end(), "红色 - 255,0,0");
  ASSERT_NE(red, lines.end());
  ASSERT_TRUE(ChooseLine(dialog, IDC_COMMON_COLOR_LIST, static_cast<int>(red - lines.begin())));
  EXPECT_TRUE(WaitFor([&] { return Text(dialog, IDC_COMMON_CODE) == "255,0,0"; }, kDialogTimeout));
  Screenshot(dialog, "filtered");

  ASSERT_TRUE(ClickButton(Control(dialog, IDC_COMMON_CHOOSE)));
  EXPECT_NE(WaitForDialog(kCommonColorsTitle, false), nullptr) << "the dialog stayed";
  EXPECT_TRUE(WaitFor(
      [&] {
        return Text(main_, IDC_EDIT_RED) == "255" && Text(main_, IDC_EDIT_GREEN) == "0" &&
               Text(main_, IDC_EDIT_BLUE) == "0";
      },
      kDialogTimeout))
      << "the named colour did not reach the main window";

  // Shown again, it keeps its filter and selection.
  ASSERT_TRUE(SendCommand(main_, ID_COMMON_COLORS));
  ASSERT_NE(WaitForDialog(kCommonColorsTitle), nullptr);
  EXPECT_EQ(ComboBoxLines(list).size(), 15u);
  EXPECT_EQ(Text(dialog, IDC_COMMON_CODE), "255,0,0");
  ASSERT_TRUE(SendCommand(main_, ID_COMMON_COLORS));
  EXPECT_NE(WaitForDialog(kCommonColorsTitle, false), nullptr);
  ExitProgram();
}

}  // namespace
}  // namespace tintara::ui
