// The main window as a user meets it: the current colour in every display, the component edits
// and the slider, the value list and the clipboard, the input box, the test area, the overlay
// commands, the favourites and what the window writes back when it closes.

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "driver/clipboard.h"
#include "driver/controls.h"
#include "driver/debug_output.h"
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

// The colour of the favourite marks.
constexpr COLORREF kArrowColor = 0x0AFF0A;

// A settings file past the first run that closes without asking, everything else at its
// default (button 1 active, holding R 51, G 157, B 102).

class MainWindowTest : public TintaraTest {
 protected:
  // Starts the program with these settings (and saved colours, when given) and waits for its
  // main window.
  HWND Start(std::string_view ini = kQuietIni, std::string_view saved_colors = {}) {
    if (saved_colors.empty()) return StartProgram(ini);
    return StartProgram(ini, {}, {{"SavedColors.dat", saved_colors}});
  }

  // Ends the program the way the system menu's Close does (no question in kQuietIni).

  HWND Item(int id) const { return Control(main_, id); }
  std::string Text(int id) const { return WindowText(Item(id)); }

  bool WaitForText(int id, std::string_view expected) const {
    return WaitFor([&] { return Text(id) == expected; }, kDialogTimeout);
  }
  bool WaitForRgb(std::string_view expected) const {
    return WaitFor([&] { return Rgb() == expected; }, kDialogTimeout);
  }

  // Makes `colour` (web form) the current colour through the clipboard, as a user would.
  void PasteColor(std::string_view colour) {
    ASSERT_TRUE(SetClipboardBytes(colour));
    ASSERT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
  }

  // A click on line `line` of the value list, which selects it and gives the list the focus.
  void ClickValueListLine(int line) {
    HWND list = Item(IDC_VALUE_LIST);
    const auto item_height = SendWithTimeout(list, LB_GETITEMHEIGHT, 0);
    ASSERT_TRUE(item_height.has_value());
    const int y = static_cast<int>(*item_height) * line + static_cast<int>(*item_height) / 2;
    ASSERT_TRUE(PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, y)));
    ASSERT_TRUE(PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(5, y)));
    ASSERT_TRUE(
        WaitFor([&] { return SendWithTimeout(list, LB_GETCURSEL) == line; }, kDialogTimeout));
    ASSERT_TRUE(WaitFor([&] { return FocusOf(main_) == list; }, kDialogTimeout));
  }

  // The box of the process with this caption: expects its text, presses OK.
  void ExpectBox(std::string_view caption, std::string_view text, std::string_view label) {
    ExpectMessageBox(*process_, caption, text, label);
  }

  void ExpectNoBox() { ExpectNoMessageBox(*process_); }
};

// ---- Input as the controls receive it, posted so that it passes the program's message loop ----

LPARAM CentreOf(HWND control) {
  RECT rect{};
  GetClientRect(control, &rect);
  return MAKELPARAM(rect.right / 2, rect.bottom / 2);
}

// A left click in the middle of the control: the control takes the focus, as on a real click.
bool Click(HWND control) {
  const LPARAM at = CentreOf(control);
  return PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at) &&
         PostMessageW(control, WM_LBUTTONUP, 0, at);
}

bool DoubleClick(HWND control) {
  const LPARAM at = CentreOf(control);
  return Click(control) && PostMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at) &&
         PostMessageW(control, WM_LBUTTONUP, 0, at);
}

// A left press on the main window's own background at a client point.
bool PressBackground(HWND window, POINT point) {
  return PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)) &&
         PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

// ---- Clipboard contents no colour text comes in ----

template <typename Fill>
bool ReplaceClipboard(Fill fill) {
  if (!WaitFor([] { return OpenClipboard(nullptr) != 0; }, kDialogTimeout)) return false;
  const bool filled = EmptyClipboard() && fill();
  CloseClipboard();
  return filled;
}

HGLOBAL GlobalCopy(const void* data, size_t bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return nullptr;
  std::memcpy(GlobalLock(memory), data, bytes);
  GlobalUnlock(memory);
  return memory;
}

bool SetClipboardEmpty() {
  return ReplaceClipboard([] { return true; });
}

bool SetClipboardBitmap() {
  return ReplaceClipboard([] {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    return bitmap != nullptr && SetClipboardData(CF_BITMAP, bitmap) != nullptr;
  });
}

// Two texts that disagree, as no well-behaved program writes them: shows which one is read.
bool SetClipboardTexts(std::string_view bytes, std::wstring_view unicode) {
  return ReplaceClipboard([&] {
    const std::string narrow(bytes);
    const std::wstring wide(unicode);
    HGLOBAL text = GlobalCopy(narrow.c_str(), narrow.size() + 1);
    HGLOBAL wide_text = GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    return text && wide_text && SetClipboardData(CF_TEXT, text) &&
           SetClipboardData(CF_UNICODETEXT, wide_text);
  });
}

// ---- Start-up ----

TEST_F(MainWindowTest, StartsWithTheActiveButtonsColourInEveryDisplay) {
  ASSERT_NE(Start(), nullptr);
  Screenshot(main_, "default-settings");

  // R 51, G 157, B 102: H 149, S 68 %, V 62 %; Lab 58, -41, 20; CMYK with half under-colour
  // removal 61 %, 19 %, 41 %, 38 %.
  const std::vector<std::string> expected = {"51",  "157", "102", "149", "68%", "62%", "58",
                                             "-41", "20",  "61%", "19%", "41%", "38%"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Text(kComponentIds[i]), expected[i]) << "edit " << kComponentIds[i];
  }
  EXPECT_EQ(Text(IDC_RATE_EDIT), "52%") << "transparency = 100 - CommixUpColorRate 48";
  EXPECT_EQ(ListBoxLines(Item(IDC_VALUE_LIST)),
            (std::vector<std::string>{
                "[#%HR%HG%HB]#339D66", "[0x00%HR%HG%HB]0x00339D66", "[%R,%G,%B]51,157,102",
                "[%L,%a,%b]58,-41,20", "[&H00%HR%HG%HB]&H00339D66", "[$00%HR%HG%HB]$00339D66",
                "[Color(%R,%G,%B)]Color(51,157,102)", "[JustDigital]6724915"}));
  // The background follows the current colour; 157 is no multiple of 51, the colour prints.
  EXPECT_EQ(Text(IDC_TEST_AREA), "景（P）");

  // Only the selected component (R at start) can be typed into.
  EXPECT_FALSE(GetWindowLongPtrW(Item(IDC_EDIT_RED), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongPtrW(Item(IDC_EDIT_GREEN), GWL_STYLE) & ES_READONLY);

  // Neither Enter nor Esc closes the main window.
  HWND focus = FocusOf(main_);
  ASSERT_TRUE(PostKey(focus ? focus : main_, VK_RETURN));
  ASSERT_TRUE(PostKey(focus ? focus : main_, VK_ESCAPE));
  ASSERT_TRUE(SendWithTimeout(main_, WM_NULL).has_value());
  EXPECT_TRUE(IsWindowVisible(main_));
  ExpectNoBox();
  ExitProgram();
}

// The window shows in the foreground with its caption drawn active: activated while still
// hidden, before it was the foreground window, it kept an inactive caption once it showed.
TEST_F(MainWindowTest, ShowsItsCaptionActive) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, std::chrono::seconds(5)));
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(main_, &frame));
  // The caption's top row, clear of the icon, the title and the buttons.
  const int y = frame.top + GetSystemMetrics(SM_CYFIXEDFRAME) + 1;
  const int x = (frame.left + frame.right) / 2;
  const auto caption = [&] {
    const HDC screen = GetDC(nullptr);
    const COLORREF color = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return color;
  };
  // How far a colour is from a gradient caption running from `from` to `to`.
  const auto distance = [](COLORREF color, COLORREF from, COLORREF to) {
    int nearest = 3 * 255;
    for (int step = 0; step <= 32; ++step) {
      int sum = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        sum += std::abs(static_cast<int>((color >> shift) & 0xFF) - (a + (b - a) * step / 32));
      }
      nearest = std::min(nearest, sum);
    }
    return nearest;
  };
  const auto active = [&] {
    const COLORREF color = caption();
    return distance(color, GetSysColor(COLOR_ACTIVECAPTION),
                    GetSysColor(COLOR_GRADIENTACTIVECAPTION)) <
           distance(color, GetSysColor(COLOR_INACTIVECAPTION),
                    GetSysColor(COLOR_GRADIENTINACTIVECAPTION));
  };
  EXPECT_TRUE(WaitFor(active, std::chrono::seconds(2)))
      << std::hex << "caption pixel " << caption() << ", active "
      << GetSysColor(COLOR_ACTIVECAPTION) << " to " << GetSysColor(COLOR_GRADIENTACTIVECAPTION)
      << ", inactive " << GetSysColor(COLOR_INACTIVECAPTION) << " to "
      << GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
  Screenshot(main_, "caption");
  ExitProgram();
}

// ---- Component edits and slider ----

TEST_F(MainWindowTest, OutOfRangeComponentsAreCorrectedWhenTheEditIsLeft) {
  ASSERT_NE(Start(), nullptr);
  struct Case {
    int edit;
    std::string_view typed;
    std::string_view corrected;
    std::string_view message;
  };
  const Case cases[] = {
      {IDC_EDIT_RED, "300", "255", "取值范围是（0~255），已经使用接近的值代替"},
      {IDC_EDIT_LAB_A, "-", "127", "取值范围是（-128~127），已经使用接近的值代替"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    HWND edit = Item(c.edit);
    ASSERT_TRUE(Click(edit));
    ASSERT_TRUE(WaitFor([&] { return FocusOf(main_) == edit; }, kDialogTimeout));
    ASSERT_TRUE(WaitFor([&] { return !(GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY); },
                        kDialogTimeout))
        << "the focused edit holds the selected component";
    ASSERT_TRUE(TypeOver(edit, c.typed));
    ASSERT_TRUE(WaitForText(c.edit, c.typed)) << "typed: " << Text(c.edit);
    // Enter moves on to the next component of the model, so the edit loses the focus.
    ASSERT_TRUE(PostKey(edit, VK_RETURN));
    ExpectBox("提示", c.message, "range-message");
    EXPECT_TRUE(WaitForText(c.edit, c.corrected)) << "shown: " << Text(c.edit);
  }
  EXPECT_EQ(Text(IDC_EDIT_RED), "255") << "the corrected R is the colour's";
  ExitProgram();
}

TEST_F(MainWindowTest, SliderDragsTheSelectedComponentToBothEnds) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(Click(Item(IDC_EDIT_LAB_A)));
  ASSERT_TRUE(WaitFor([&] { return FocusOf(main_) == Item(IDC_EDIT_LAB_A); }, kDialogTimeout));
  // The slider runs 0..255 for a; one arrow key is one step.
  HWND slider = Item(IDC_COMPONENT_SLIDER);
  for (int step = 0; step < 260; ++step) ASSERT_TRUE(PostKey(slider, VK_UP));
  EXPECT_TRUE(WaitForText(IDC_EDIT_LAB_A, "127")) << "top: " << Text(IDC_EDIT_LAB_A);
  for (int step = 0; step < 260; ++step) ASSERT_TRUE(PostKey(slider, VK_DOWN));
  EXPECT_TRUE(WaitForText(IDC_EDIT_LAB_A, "-128")) << "bottom: " << Text(IDC_EDIT_LAB_A);
  Screenshot(main_, "slider-bottom");
  ExpectNoBox();
  ExitProgram();
}

TEST_F(MainWindowTest, AcceleratorsComeBeforeTheFocusedEdit) {
  ASSERT_NE(Start(), nullptr);
  HWND red = Item(IDC_EDIT_RED);
  ASSERT_TRUE(Click(red));
  ASSERT_TRUE(WaitFor([&] { return FocusOf(main_) == red; }, kDialogTimeout));
  SetForegroundWindow(main_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
  ASSERT_TRUE(SetClipboardBytes("not a colour"));

  // Ctrl+C copies the colour, not the edit's text.
  ASSERT_TRUE(SendKeys('C', {VK_CONTROL}));
  EXPECT_TRUE(WaitFor([] { return ReadClipboardBytes() == "#339D66"; }, kDialogTimeout))
      << ReadClipboardBytes().value_or("(no text)");
  ASSERT_TRUE(SendKeys('R', {VK_CONTROL}));
  EXPECT_TRUE(WaitForRgb("204,98,153")) << "Ctrl+R inverts: " << Rgb();
  ASSERT_TRUE(SendKeys('Z', {VK_CONTROL}));
  EXPECT_TRUE(WaitForRgb("51,157,102")) << "Ctrl+Z undoes: " << Rgb();
  ASSERT_TRUE(SendKeys('W', {VK_MENU}));
  EXPECT_TRUE(WaitForRgb("51,153,102")) << "Alt+W snaps to web-safe: " << Rgb();
  ExpectNoBox();
  ExitProgram();
}

TEST_F(MainWindowTest, AlwaysOnTopByDefaultAndCtrlTToggles) {
  ASSERT_NE(Start(), nullptr);
  const auto top_most = [&] {
    return (GetWindowLongPtrW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  EXPECT_TRUE(top_most()) << "IsTopMost defaults to 1";
  SetForegroundWindow(main_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
  ASSERT_TRUE(SendKeys('T', {VK_CONTROL}));
  EXPECT_TRUE(WaitFor([&] { return !top_most(); }, kDialogTimeout)) << "Ctrl+T leaves the top";
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "IsTopMost"), "0") << "the toggle is remembered";
}

// ---- Value list, clipboard, input box ----

TEST_F(MainWindowTest, CopyPutsTheColourOnTheClipboardAsGbkAndAsUnicode) {
  // A format with Chinese in it shows whether the two clipboard forms agree.
  ASSERT_NE(Start(std::string(kQuietIni) + "ColorFormats=#%HR%HG%HB@红%R绿%G蓝%B@%R,%G,%B\n"),
            nullptr);
  ASSERT_TRUE(SetClipboardBytes("not a colour"));
  ASSERT_TRUE(SendCommand(main_, ID_COPY_COLOR));
  EXPECT_EQ(ReadClipboardBytes(), "#339D66") << "ClipboardColorFormat empty: the web form";

  ASSERT_NO_FATAL_FAILURE(ClickValueListLine(1));
  ASSERT_TRUE(SendCommand(main_, ID_COPY_COLOR));
  EXPECT_EQ(ReadClipboardBytes(), "红51绿157蓝102") << "GBK bytes as rendered";
  EXPECT_EQ(ReadClipboardUnicode(),
            L"\x7EA2"
            L"51\x7EFF"
            L"157\x84DD"
            L"102")
      << "the same text for programs that read Unicode";
  ExitProgram();
}

TEST_F(MainWindowTest, EveryRefreshLeavesNoLineSelectedSoCopyTakesTheClipboardFormat) {
  ASSERT_NE(Start(std::string(kQuietIni) +
                  "ClipboardColorFormat=%R,%G,%B\nColorFormats=#%HR%HG%HB@RGB(%R,%G,%B)\n"),
            nullptr);
  HWND list = Item(IDC_VALUE_LIST);
  struct Case {
    std::string_view refresh;
    std::string_view pasted;
    std::string_view line;  // what the selected second line copies before the refresh
  };
  const Case cases[] = {
      {"a new colour", "#00FF00", "RGB(51,157,102)"},
      {"the same colour again, the same lines", "#00FF00", "RGB(0,255,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refresh));
    ASSERT_NO_FATAL_FAILURE(ClickValueListLine(1));
    ASSERT_TRUE(SendCommand(main_, ID_COPY_COLOR));
    EXPECT_EQ(ReadClipboardBytes(), c.line) << "the selected line is copied";

    // The paste refills the list: the focus stays on it, but no line is selected any more.
    PasteColor(c.pasted);
    EXPECT_EQ(SendWithTimeout(list, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(FocusOf(main_), list);
    ASSERT_TRUE(SendCommand(main_, ID_COPY_COLOR));
    EXPECT_EQ(ReadClipboardBytes(), "0,255,0") << "the current colour in ClipboardColorFormat";
  }
  ExitProgram();
}

TEST_F(MainWindowTest, PasteAppliesTheColourWithOneHistoryEntry) {
  ASSERT_NE(Start(), nullptr);
  PasteColor("#00FF00");
  EXPECT_EQ(Rgb(), "0,255,0");
  EXPECT_EQ(ListBoxLines(Item(IDC_VALUE_LIST)).front(), "[#%HR%HG%HB]#00FF00");

  // Undo returns to the colour of the start; one more step reaches the black of the entries
  // never written, so the paste made exactly one entry.
  ASSERT_TRUE(SendCommand(main_, ID_UNDO_COLOR));
  EXPECT_EQ(Rgb(), "51,157,102");
  ASSERT_TRUE(SendCommand(main_, ID_UNDO_COLOR));
  EXPECT_EQ(Rgb(), "0,0,0");
  ASSERT_TRUE(SendCommand(main_, ID_REDO_COLOR));
  ASSERT_TRUE(SendCommand(main_, ID_REDO_COLOR));
  EXPECT_EQ(Rgb(), "0,255,0");

  // The Unicode text wins over the plain one when both are there.
  ASSERT_TRUE(SetClipboardTexts("#FF0000", L"#0000FF"));
  ASSERT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
  EXPECT_EQ(Rgb(), "0,0,255");
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("GotColor", "GetColor1"), "16711680")
      << "the active button holds the pasted blue";
}

// The error beep leaves a line in the debug output, naming the length of the refused text.
std::string PasteBeepLine(size_t bytes) {
  return "[CValueList::Paste]Error beep: the clipboard's text of " + std::to_string(bytes) +
         " bytes is no colour in the paste format.";
}

TEST_F(MainWindowTest, PasteOfAnythingButColourTextChangesNothingAndOnlyTextBeeps) {
  const DebugOutputMonitor debug_output;
  ASSERT_TRUE(debug_output.Listening());
  ASSERT_NE(Start(), nullptr);  // BeepWhenError is on by default
  struct Case {
    std::string_view name;
    bool (*fill)();
    bool busy;  // the clipboard is held open while the program pastes
    bool beeps;
  };
  const Case cases[] = {
      {"empty", [] { return SetClipboardEmpty(); }, false, false},
      {"bitmap", [] { return SetClipboardBitmap(); }, false, false},
      {"a colour on a busy clipboard", [] { return SetClipboardBytes("#00FF00"); }, true, false},
      {"1 MB of text", [] { return SetClipboardBytes(std::string(1 << 20, 'A')); }, false, true},
      {"a colour in 1 MB", [] { return SetClipboardBytes("#00FF00" + std::string(1 << 20, ' ')); },
       false, true},
      // Its length as read depends on the code page the system reads the bytes in.
      {"Chinese", [] { return SetClipboardBytes("绿色"); }, false, true},
  };
  // A refused text of its own length after each case: once its line is there, every line the
  // case made is there too, since each line waits until the one before it has been read.
  const std::string sentinel = "end of case";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const size_t before = debug_output.LinesOf(process_->Id()).size();
    ASSERT_TRUE(c.fill());
    if (c.busy) {
      ASSERT_TRUE(WaitFor([] { return OpenClipboard(nullptr) != 0; }, kDialogTimeout));
    }
    const bool sent = SendCommand(main_, ID_PASTE_COLOR);
    if (c.busy) CloseClipboard();
    ASSERT_TRUE(sent);
    EXPECT_EQ(Rgb(), "51,157,102");
    EXPECT_TRUE(process_->IsRunning());
    ExpectNoBox();

    ASSERT_TRUE(SetClipboardBytes(sentinel));
    ASSERT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
    std::vector<std::string> lines;
    ASSERT_TRUE(WaitFor(
        [&] {
          lines = debug_output.LinesOf(process_->Id());
          return lines.size() > before && lines.back() == PasteBeepLine(sentinel.size());
        },
        kDialogTimeout))
        << "no beep for a text that is no colour";
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    lines.pop_back();
    ASSERT_EQ(lines.size(), c.beeps ? 1u : 0u) << (lines.empty() ? "" : lines.front());
    if (c.beeps) {
      EXPECT_EQ(lines.front().rfind("[CValueList::Paste]Error beep: ", 0), 0u) << lines.front();
    }
  }
  ExitProgram();
}

TEST_F(MainWindowTest, InputBoxAppliesATypedColourOrShowsTheError) {
  ASSERT_NE(Start(), nullptr);
  HWND input = Item(IDC_INPUT_BOX);
  ASSERT_TRUE(Click(input));
  ASSERT_TRUE(WaitFor([&] { return FocusOf(main_) == input; }, kDialogTimeout));
  struct Case {
    std::string text;
    std::string_view error;
  };
  const Case failures[] = {
      {"#FF80", "对不起，网页颜色格式位数不对（包含#在内7位数）！"},
      {std::string(10000, '#'), "对不起，网页颜色格式位数不对（包含#在内7位数）！"},
      {"#12345G", "对不起，网页颜色格式字符超出格式范围（0 - 9,A - F）！"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.text.substr(0, 10));
    ASSERT_TRUE(SetWindowTextGbk(input, c.text));
    ASSERT_TRUE(PostKey(input, VK_RETURN));
    ExpectBox(kErrorCaption, c.error, "input-error");
    EXPECT_EQ(Text(IDC_INPUT_BOX), c.text) << "the text stays in the box";
    EXPECT_EQ(Rgb(), "51,157,102");
  }
  ASSERT_TRUE(SetWindowTextGbk(input, "#123456"));
  ASSERT_TRUE(PostKey(input, VK_RETURN));
  EXPECT_TRUE(WaitForRgb("18,52,86"));
  ExpectNoBox();
  ExitProgram();
}

// ---- Colour commands and the test area ----

TEST_F(MainWindowTest, ColourCommandsAndTheTestAreaCaption) {
  ASSERT_NE(Start(), nullptr);
  struct Case {
    std::string_view colour;
    int command;  // 0: the colour itself
    std::string_view rgb;
    std::string_view caption;
  };
  const Case cases[] = {
      {"#336699", 0, "51,102,153", "景（WP）"},
      {"#FFFFFF", 0, "255,255,255", "景（W）"},
      {"#FF0000", 0, "255,0,0", "景（W）"},
      {"#FF0000", ID_INVERT_COLOR, "0,255,255", "景（WP）"},
      {"#34679A", ID_WEB_SAFE_COLOR, "51,102,153", "景（WP）"},
      {"#FFFFFF", ID_PRINT_COLOR, "244,196,200", "景（P）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + " " + std::to_string(c.command));
    PasteColor(c.colour);
    if (c.command != 0) {
      ASSERT_TRUE(SendCommand(main_, c.command));
    }
    EXPECT_EQ(Rgb(), c.rgb);
    EXPECT_EQ(Text(IDC_TEST_AREA), c.caption);
  }
  // A click makes the text follow the current colour.
  HWND test_area = Item(IDC_TEST_AREA);
  ASSERT_TRUE(Click(test_area));
  EXPECT_TRUE(WaitForText(IDC_TEST_AREA, "字（P）"));
  Screenshot(main_, "text-follows");
  // The text still shows white (TestColor) and the background the printable colour. The
  // first click of a double-click gives the background back the current colour, then the
  // two colours swap: the printable colour goes to the text, which no longer follows.
  ASSERT_TRUE(DoubleClick(test_area));
  EXPECT_TRUE(WaitForText(IDC_TEST_AREA, "景（P）"));
  ExitProgram();
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Other", "ChangingTestTextColor"), "0");
  EXPECT_EQ(ini.Value("Other", "TestColor"), std::to_string(RGB(244, 196, 200)));
}

// The system colour chooser's red, green and blue edits (fully open).
constexpr int kChooserRedId = 706;
constexpr int kChooserGreenId = 707;
constexpr int kChooserBlueId = 708;

// The process's dialog that is neither its main window nor a message box.
HWND OtherDialog(DWORD process_id, HWND main_window) {
  for (HWND window : TopLevelWindows(process_id)) {
    if (window != main_window && IsWindowVisible(window) && !IsMessageBox(window) &&
        ClassName(window) == L"#32770") {
      return window;
    }
  }
  return nullptr;
}

TEST_F(MainWindowTest, ColourChooserStartsAtTheCurrentColourAndAppliesItsChoice) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(main_, ID_CHOOSE_COLOR));
  // Found once its set-up has filled the edits.
  HWND chooser = WaitForValue(
      [&]() -> HWND {
        HWND dialog = OtherDialog(process_->Id(), main_);
        return dialog && !WindowText(Control(dialog, kChooserRedId)).empty() ? dialog : nullptr;
      },
      kDialogTimeout);
  ASSERT_NE(chooser, nullptr) << "no colour chooser";
  EXPECT_EQ(WindowText(Control(chooser, kChooserRedId)), "51");
  EXPECT_EQ(WindowText(Control(chooser, kChooserGreenId)), "157");
  EXPECT_EQ(WindowText(Control(chooser, kChooserBlueId)), "102");
  Screenshot(chooser, "colour-chooser");
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserRedId), "1"));
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserGreenId), "2"));
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserBlueId), "3"));
  ASSERT_TRUE(PressButton(chooser, IDOK));
  EXPECT_TRUE(WaitForRgb("1,2,3")) << Rgb();

  // "添加到收藏夹" keeps the chosen colour in the default group of the collection.
  ASSERT_TRUE(SendCommand(main_, ID_ADD_TO_COLLECTION));
  ASSERT_TRUE(SendCommand(main_, ID_UNDO_COLOR));
  EXPECT_EQ(Rgb(), "51,157,102") << "the choice made one history entry";
  ExitProgram();
  const std::string collection = app_->Read("Tintara.tcf").value_or("");
  EXPECT_NE(collection.find("[默认颜色组]"), std::string::npos) << GbkToUtf8(collection);
  EXPECT_NE(collection.find("#010203"), std::string::npos) << GbkToUtf8(collection);
}

// ---- Overlay ----

TEST_F(MainWindowTest, OverlayCommandsFindTheTransparencyOrSayWhyNot) {
  ASSERT_NE(Start(), nullptr);
  PasteColor("#FFFFFF");
  ASSERT_TRUE(SendCommand(main_, ID_SET_UPPER_COLOR));
  PasteColor("#000000");
  ASSERT_TRUE(SendCommand(main_, ID_SET_LOWER_COLOR));
  PasteColor("#404040");
  // Posted: a failure would open a box that holds up a sent command.
  ASSERT_TRUE(PostCommand(main_, ID_INVERSE_OVERLAY));
  // 100 × 64 / 255 = 25.1 gives 25 for the upper colour, so its transparency is 75 %.
  EXPECT_TRUE(WaitForText(IDC_RATE_EDIT, "75%")) << Text(IDC_RATE_EDIT);
  ExpectNoBox();

  // The result button holds the current colour: a double-click on it brings it back.
  PasteColor("#102030");
  ASSERT_TRUE(DoubleClick(Item(IDC_OVERLAY_RESULT)));
  EXPECT_TRUE(WaitForRgb("64,64,64"));
  ASSERT_TRUE(DoubleClick(Item(IDC_UPPER_COLOR)));
  EXPECT_TRUE(WaitForRgb("255,255,255"));
  ASSERT_TRUE(DoubleClick(Item(IDC_LOWER_COLOR)));
  EXPECT_TRUE(WaitForRgb("0,0,0"));

  // Upper and lower the same and not the current colour: no transparency can do it.
  ASSERT_TRUE(SendCommand(main_, ID_SET_UPPER_COLOR));
  PasteColor("#808080");
  ASSERT_TRUE(PostCommand(main_, ID_INVERSE_OVERLAY));
  ExpectBox(kHintCaption,
            "对不起，无法根据：\n\n上层色（RGB(0,0,0)），下层色（RGB(0,0,0)）\n\n来叠加出：\n\n"
            "当前颜色（RGB(128,128,128)）。",
            "overlay-failure");
  EXPECT_EQ(Text(IDC_RATE_EDIT), "75%") << "a failure changes nothing";
  ExitProgram();
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Other", "CommixUpColor"), "0");
  EXPECT_EQ(ini.Value("Other", "CommixDownColor"), "0");
  EXPECT_EQ(ini.Value("Other", "CommixUpColorRate"), "25");
}

// ---- Get-colour buttons and favourites ----

TEST_F(MainWindowTest, GetColourButtonsSwitchAndCloseWithTheirColoursSaved) {
  ASSERT_NE(Start(), nullptr);
  PasteColor("#00FF00");
  // A press on button 3 makes it active with its colour (10066329: R, G and B 153).
  ASSERT_TRUE(Click(Item(kGetColorButtonIds[2])));
  EXPECT_TRUE(WaitForRgb("153,153,153"));
  // Tab on button 3 moves the mark to button 4 and leaves the colour alone.
  ASSERT_TRUE(PostKey(Item(kGetColorButtonIds[2]), VK_TAB));
  ASSERT_TRUE(SendWithTimeout(main_, WM_NULL).has_value());
  PasteColor("#0000FF");
  ExitProgram();
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("GotColor", "CurActiveGetColorButton"), "4");
  EXPECT_EQ(ini.Value("GotColor", "GetColor1"), "65280");
  EXPECT_EQ(ini.Value("GotColor", "GetColor3"), "10066329");
  EXPECT_EQ(ini.Value("GotColor", "GetColor4"), "16711680");
  EXPECT_TRUE(IsInteger(ini.Value("Other", "WindowLeft").value_or("")));
}

std::vector<std::string> FavouriteCaptions(HWND main_window) {
  std::vector<std::string> captions;
  for (const int id : kFavouriteIds) captions.push_back(WindowText(Control(main_window, id)));
  return captions;
}

TEST_F(MainWindowTest, FavouritesPageBySixBetweenTheMarks) {
  // Eight saved colours, 1 to 8 in red; the page starts at the second.
  const std::string saved = "1 2 3 4 5 6 7 8 ";
  ASSERT_NE(Start(std::string(kQuietIni) + "[SavedColor]\nCurSavePos=1\n", saved), nullptr);
  using Captions = std::vector<std::string>;
  EXPECT_EQ(FavouriteCaptions(main_), (Captions{"2", "3", "4", "5", "6", "7"}));

  const RECT first = ClientRectIn(main_, Item(kFavouriteIds[0]));
  const RECT last = ClientRectIn(main_, Item(kFavouriteIds[5]));
  // The middle of each mark, which lies beside the button from its top to 2 above its bottom.
  const POINT back{first.left - 6, (first.top + first.bottom - 2) / 2};
  const POINT forward{last.right + 5, (last.top + last.bottom - 2) / 2};
  EXPECT_EQ(ClientPixel(main_, kSettleTime, back), kArrowColor)
      << "there are colours before the page";
  EXPECT_EQ(ClientPixel(main_, kSettleTime, forward), kArrowColor) << "and after it";
  Screenshot(main_, "favourites-both-marks");

  // Six on from 1 is past the end: the last six show.
  ASSERT_TRUE(PressBackground(main_, forward));
  EXPECT_TRUE(
      WaitFor([&] { return FavouriteCaptions(main_) == Captions{"3", "4", "5", "6", "7", "8"}; },
              kDialogTimeout));
  EXPECT_NE(ClientPixel(main_, kSettleTime, forward), kArrowColor) << "nothing after the last page";
  ASSERT_TRUE(PressBackground(main_, back));
  EXPECT_TRUE(
      WaitFor([&] { return FavouriteCaptions(main_) == Captions{"1", "2", "3", "4", "5", "6"}; },
              kDialogTimeout));
  EXPECT_NE(ClientPixel(main_, kSettleTime, back), kArrowColor) << "nothing before the first page";

  // A double-click on favourite 3 applies saved colour 3 (red 3).
  ASSERT_TRUE(DoubleClick(Item(kFavouriteIds[2])));
  EXPECT_TRUE(WaitForRgb("3,0,0"));
  // "收藏颜色" of a new colour shows the last six, the new one last.
  PasteColor("#0A0B0C");
  ASSERT_TRUE(SendCommand(main_, ID_SAVE_COLOR));
  EXPECT_EQ(FavouriteCaptions(main_), (Captions{"4", "5", "6", "7", "8", "9"}));
  ExitProgram();
  EXPECT_EQ(app_->Read("SavedColors.dat"), saved + std::to_string(RGB(10, 11, 12)) + " ");
  EXPECT_EQ(ReadIni(*app_).Value("SavedColor", "CurSavePos"), "3");
}

TEST_F(MainWindowTest, StoredFavouritePositionIsClampedIntoTheList) {
  struct Case {
    std::string_view saved;
    int stored;
    std::string_view kept;
  };
  const Case cases[] = {
      {"1 2 3 4 5 6 7 8 ", 5, "2"},  // the last six fill the buttons
      {"1 2 3 ", 50, "0"},
      {"", 7, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " at " + std::to_string(c.stored));
    ASSERT_NE(Start(std::string(kQuietIni) +
                        "[SavedColor]\nCurSavePos=" + std::to_string(c.stored) + "\n",
                    c.saved),
              nullptr);
    ExitProgram();
    EXPECT_EQ(ReadIni(*app_).Value("SavedColor", "CurSavePos"), c.kept);
  }
}

}  // namespace
}  // namespace tintara::ui
