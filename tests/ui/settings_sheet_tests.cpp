// The settings sheet as a user meets it: opened by command 32781 on the main window, its pages,
// the corrections of its number fields, the pick hot key registered anew, the format list kept
// with its '@', and settings files whose schemes and formats are broken.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kSheetTitle = "程序设置";  // string 32814, exactly

// Pages in the sheet's order.
constexpr int kGeneralPage = 0;
constexpr int kGetColorPage = 1;
constexpr int kColorFormatPage = 2;
constexpr int kMaintainPage = 3;
constexpr std::string_view kPageNames[] = {"general", "get-color", "color-format", "maintain"};

// Controls of the pages' templates.
constexpr std::string_view kQuestionCaption = "询问 - Huemira";  // string 32829

constexpr std::string_view kDefaultFormats =
    "#%HR%HG%HB@0x00%HR%HG%HB@%R,%G,%B@%L,%a,%b@&H00%HR%HG%HB@$00%HR%HG%HB@Color(%R,%G,%B)@"
    "JustDigital";
const std::vector<std::string> kDefaultFormatRows = {
    "#%HR%HG%HB",    "0x00%HR%HG%HB", "%R,%G,%B",        "%L,%a,%b",
    "&H00%HR%HG%HB", "$00%HR%HG%HB",  "Color(%R,%G,%B)", "JustDigital"};

class SettingsSheetTest : public TintaraTest {
 protected:
  // Starts the program, opens the sheet and shows page `index`; nullptr when any step failed.
  HWND StartOnPage(int index, std::string_view ini = kQuietIni) {
    if (!StartProgram(ini)) return nullptr;
    if (!main_ || !OpenSheet()) return nullptr;
    return ShowPage(index);
  }

  // Opens the sheet by `command` and waits for it and its page.
  HWND OpenSheet(int command = ID_SETTINGS) {
    EXPECT_TRUE(PostCommand(main_, command));
    sheet_ = WaitForValue(
        [&]() -> HWND {
          HWND sheet = FindTopLevelWindow(kSheetTitle, process_->Id());
          return sheet && IsWindowVisible(sheet) && CurrentPage() ? sheet : nullptr;
        },
        kDialogTimeout);
    EXPECT_NE(sheet_, nullptr) << "no window titled exactly 程序设置";
    return sheet_;
  }

  HWND CurrentPage() const {
    HWND sheet = sheet_ ? sheet_ : FindTopLevelWindow(kSheetTitle, process_->Id());
    if (!sheet) return nullptr;
    const auto page = SendWithTimeout(sheet, PSM_GETCURRENTPAGEHWND);
    return page ? reinterpret_cast<HWND>(*page) : nullptr;
  }

  HWND ShowPage(int index) {
    EXPECT_TRUE(SendWithTimeout(sheet_, PSM_SETCURSEL, static_cast<WPARAM>(index), 0));
    return WaitForPage(index);
  }

  // The page once it is the active one; selecting it again would activate it once more.
  HWND WaitForPage(int index) {
    HWND page = WaitForValue(
        [&]() -> HWND {
          const auto shown =
              SendWithTimeout(sheet_, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(CurrentPage()), 0);
          return shown && *shown == index ? CurrentPage() : nullptr;
        },
        kDialogTimeout);
    EXPECT_NE(page, nullptr) << "page " << index << " did not become active";
    return page;
  }

  // Presses OK or Cancel and waits for the sheet to go.
  void CloseSheet(int button) {
    ASSERT_TRUE(PressButton(sheet_, button));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(sheet_); }, kDialogTimeout))
        << "the sheet did not close";
    sheet_ = nullptr;
  }

  // Types `text` into a field and moves the focus on, as leaving it would.
  void TypeAndLeave(HWND page, int id, std::string_view text) {
    HWND edit = Control(page, id);
    ASSERT_NE(edit, nullptr) << id;
    ASSERT_TRUE(SetWindowTextGbk(edit, text));
    ASSERT_TRUE(PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2)));
    ASSERT_TRUE(PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(2, 2)));
    ASSERT_TRUE(WaitFor([&] { return FocusOf(edit) == edit; }, kDialogTimeout));
    ASSERT_TRUE(PostKey(edit, VK_TAB));
  }

  void ExpectBox(std::string_view caption, std::string_view text, std::string_view label) {
    ExpectMessageBox(*process_, caption, text, label);
  }
  void ExpectNoBox() { ExpectNoMessageBox(*process_); }

  std::string IniValue(std::string_view key) {
    return ReadIni(*app_).Value("Setting", key).value_or("<missing>");
  }

  LRESULT Count(HWND page, int id, UINT message) const {
    return SendWithTimeout(Control(page, id), message).value_or(-1);
  }

  HWND sheet_ = nullptr;
};

TEST_F(SettingsSheetTest, EveryPageShowsAndTheSheetReopensOnTheLastOne) {
  ASSERT_NE(StartProgram(), nullptr);
  OpenSheet();
  EXPECT_EQ(WindowText(sheet_), kSheetTitle);
  // A second request while it is open opens no second sheet; the command posted after it shows
  // when it has been handled.
  ASSERT_TRUE(PostCommand(main_, ID_TRAY_SETTINGS));
  ASSERT_TRUE(PostCommand(main_, ID_INVERT_COLOR));
  EXPECT_TRUE(
      WaitFor([&] { return WindowText(Control(main_, IDC_EDIT_RED)) == "204"; }, kDialogTimeout));
  int sheets = 0;
  for (HWND window : TopLevelWindows(process_->Id())) sheets += WindowText(window) == kSheetTitle;
  EXPECT_EQ(sheets, 1);
  for (int index : {kGeneralPage, kGetColorPage, kColorFormatPage, kMaintainPage}) {
    HWND page = ShowPage(index);
    ASSERT_NE(page, nullptr);
    Screenshot(sheet_, std::string("page-") + std::string(kPageNames[index]));
  }
  ExpectNoBox();
  HWND page = ShowPage(kGeneralPage);
  // The default scheme is "蓝色"; the own colours belong only to the last scheme.
  EXPECT_EQ(Count(page, IDC_COLOR_SCHEME, CB_GETCOUNT), 9);
  EXPECT_EQ(Count(page, IDC_COLOR_SCHEME, CB_GETCURSEL), 6);
  EXPECT_FALSE(IsWindowEnabled(Control(page, IDC_SCHEME_FIRST_COLOR)));
  ShowPage(kColorFormatPage);
  CloseSheet(IDCANCEL);

  // The tray menu's command opens it too, on the page it was left on.
  OpenSheet(ID_TRAY_SETTINGS);
  EXPECT_EQ(SendWithTimeout(sheet_, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(CurrentPage()), 0),
            kColorFormatPage);
  page = CurrentPage();
  EXPECT_EQ(Count(page, IDC_CLIPBOARD_FORMAT, CB_GETCOUNT), 8);
  EXPECT_EQ(Count(page, IDC_CLIPBOARD_FORMAT, CB_GETCURSEL), 0);
  CloseSheet(IDCANCEL);
  ExitProgram();
}

TEST_F(SettingsSheetTest, CorrectedFieldsReachTheFileAfterOkOnly) {
  for (const int button : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(button == IDOK ? "OK" : "Cancel");
    ASSERT_NE(StartProgram(), nullptr);
    OpenSheet();
    HWND page = ShowPage(kGetColorPage);
    ASSERT_NE(page, nullptr);
    TypeAndLeave(page, IDC_ZOOM_SIZE, "0");
    ExpectBox(kHintCaption, "对不起，放大倍数不能低于1！", "zoom-size-0");
    EXPECT_EQ(WindowText(Control(page, IDC_ZOOM_SIZE)), "1");
    TypeAndLeave(page, IDC_ZOOM_WIDTH, "500");
    ExpectBox(kHintCaption, "对不起，放大区域显示边长不能超过300象素！", "zoom-width-500");
    EXPECT_EQ(WindowText(Control(page, IDC_ZOOM_WIDTH)), "300");
    TypeAndLeave(page, IDC_UNDO_STEPS, "65");
    ExpectBox(kHintCaption, "对不起，历史颜色回退最多支持64步！", "undo-65");
    EXPECT_EQ(WindowText(Control(page, IDC_UNDO_STEPS)), "64");
    ExpectNoBox();
    CloseSheet(button);
    ExitProgram();
    const bool ok = button == IDOK;
    EXPECT_EQ(IniValue("ZoomSize"), ok ? "1" : "4");
    EXPECT_EQ(IniValue("ZoomWidth"), ok ? "300" : "100");
    EXPECT_EQ(IniValue("TotalUndoNum"), ok ? "64" : "16");
  }
}

TEST_F(SettingsSheetTest, TheFrozenDesktopBoxShowsAndStoresItsSetting) {
  ASSERT_NE(StartProgram(), nullptr);
  OpenSheet();
  HWND page = ShowPage(kGetColorPage);
  ASSERT_NE(page, nullptr);
  const HWND box = Control(page, IDC_FREEZE_SCREEN_ON_HOT_KEY);
  EXPECT_EQ(WindowText(box), "热键取色前定格屏幕");
  EXPECT_EQ(SendWithTimeout(box, BM_GETCHECK), BST_UNCHECKED) << "off by default";
  Screenshot(page, "get-colour-page-freeze-box");
  ASSERT_TRUE(SendWithTimeout(box, BM_CLICK));
  CloseSheet(IDOK);
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(IniValue("FreezeScreenOnHotKey"), "1");

  ASSERT_NE(StartProgram(std::string(kQuietIni) + "FreezeScreenOnHotKey=1\n"), nullptr);
  OpenSheet();
  page = ShowPage(kGetColorPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(SendWithTimeout(Control(page, IDC_FREEZE_SCREEN_ON_HOT_KEY), BM_GETCHECK), BST_CHECKED);
  CloseSheet(IDCANCEL);
  ExitProgram();
}

// The driver's own try at a combination: false while another program holds it.
bool CanRegister(UINT modifiers, UINT key) {
  constexpr int kTestHotKeyId = 7;
  if (!RegisterHotKey(nullptr, kTestHotKeyId, modifiers | MOD_NOREPEAT, key)) return false;
  UnregisterHotKey(nullptr, kTestHotKeyId);
  return true;
}

void SetHotKeyField(HWND page, WORD key, BYTE field_flags) {
  ASSERT_TRUE(
      SendWithTimeout(Control(page, IDC_PICK_HOT_KEY), HKM_SETHOTKEY, MAKEWORD(key, field_flags)));
}

TEST_F(SettingsSheetTest, TheHotKeyChangedOnThePageIsTakenAtOnce) {
  ASSERT_NE(StartProgram(), nullptr);
  ASSERT_FALSE(CanRegister(MOD_CONTROL | MOD_ALT, 'W')) << "Tintara holds Ctrl+Alt+W";
  ASSERT_TRUE(CanRegister(MOD_CONTROL | MOD_SHIFT, 'Q'));
  OpenSheet();
  HWND page = ShowPage(kGetColorPage);
  ASSERT_NE(page, nullptr);
  SetHotKeyField(page, 'Q', HOTKEYF_CONTROL | HOTKEYF_SHIFT);
  CloseSheet(IDOK);
  ExpectNoBox();
  EXPECT_FALSE(CanRegister(MOD_CONTROL | MOD_SHIFT, 'Q')) << "the new key is not held";
  EXPECT_TRUE(CanRegister(MOD_CONTROL | MOD_ALT, 'W')) << "the old key is still held";
  ExitProgram();
  EXPECT_EQ(IniValue("GetColorVirtualKeyCode"), "81");
  EXPECT_EQ(IniValue("GetColorModifiers"), "6");  // Ctrl and Shift
}

TEST_F(SettingsSheetTest, AHotKeyTakenElsewhereIsRefusedAndTheOldOneKept) {
  ASSERT_NE(StartProgram(), nullptr);
  constexpr int kHeldId = 8;
  ASSERT_TRUE(RegisterHotKey(nullptr, kHeldId, MOD_CONTROL | MOD_ALT, 'E'));
  OpenSheet();
  HWND page = ShowPage(kGetColorPage);
  ASSERT_NE(page, nullptr);
  SetHotKeyField(page, 'E', HOTKEYF_CONTROL | HOTKEYF_ALT);
  ASSERT_TRUE(PressButton(sheet_, IDOK));
  ExpectBox(kErrorCaption, "对不起，取色热键注册失败，请重新设置！", "hot-key-taken");
  EXPECT_TRUE(IsWindowVisible(sheet_)) << "the sheet closed on a refused key";
  EXPECT_FALSE(CanRegister(MOD_CONTROL | MOD_ALT, 'W')) << "the old key was let go";
  CloseSheet(IDCANCEL);
  UnregisterHotKey(nullptr, kHeldId);
  ExitProgram();
  EXPECT_EQ(IniValue("GetColorVirtualKeyCode"), "87");
  EXPECT_EQ(IniValue("GetColorModifiers"), "3");
}

TEST_F(SettingsSheetTest, ATemplateWithAnAtSurvivesTheApplyAndTheNextStart) {
  HWND page = StartOnPage(kMaintainPage);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(SetWindowTextGbk(Control(page, IDC_FORMAT_EDIT), "%R@%G"));
  ASSERT_TRUE(PressButton(page, IDC_ADD_FORMAT));
  std::vector<std::string> rows = kDefaultFormatRows;
  rows.push_back("%R@%G");
  EXPECT_TRUE(WaitFor([&] { return ListBoxLines(Control(page, IDC_FORMAT_LIST)) == rows; },
                      kDialogTimeout));
  Screenshot(sheet_, "format-added");
  CloseSheet(IDOK);
  // The main window's value list renders the new template at once.
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::vector<std::string> lines = ListBoxLines(Control(main_, IDC_VALUE_LIST));
        return !lines.empty() && lines.back() == "[%R@%G]51@157";
      },
      kDialogTimeout));
  ExitProgram();
  EXPECT_EQ(IniValue("ColorFormats"), std::string(kDefaultFormats) + "@%R@@%G");

  // Started again in the same directory, the page shows the template whole.
  process_ = &app_->Start();
  main_ = WaitForMainWindow(*process_);
  ASSERT_NE(main_, nullptr);
  OpenSheet();
  page = CurrentPage();  // the sheet remembers its page only while the program runs
  EXPECT_EQ(SendWithTimeout(sheet_, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0),
            kGeneralPage);
  page = ShowPage(kMaintainPage);
  EXPECT_EQ(ListBoxLines(Control(page, IDC_FORMAT_LIST)), rows);
  CloseSheet(IDCANCEL);
  ExitProgram();
}

TEST_F(SettingsSheetTest, MissingFormatsAreToldAndReplacedByTheFirst) {
  ASSERT_NE(
      StartProgram(
          std::string(kQuietIni) +
          "PasteColorFormat=JustDigital\nZoomHintColorFormat=gone\nTooltipColorFormat=%r,%g\n"),
      nullptr);
  OpenSheet();
  ASSERT_TRUE(PostMessageW(sheet_, PSM_SETCURSEL, kColorFormatPage, 0));
  ExpectBox(kErrorCaption,
            "对不起，取色时放大窗口的颜色格式（gone）不存在，\n使用第一个颜色格式代替！",
            "zoom-hint-missing");
  HWND page = WaitForPage(kColorFormatPage);
  ASSERT_NE(page, nullptr);
  ExpectNoBox();
  EXPECT_EQ(Count(page, IDC_PASTE_FORMAT, CB_GETCOUNT), 2);
  EXPECT_EQ(Count(page, IDC_PASTE_FORMAT, CB_GETCURSEL), 1);    // "JustDigital", no box
  EXPECT_EQ(Count(page, IDC_TOOLTIP_FORMAT, CB_GETCURSEL), 2);  // "%R,%G,%B" by its start
  EXPECT_EQ(Count(page, IDC_ZOOM_HINT_FORMAT, CB_GETCURSEL), 0);
  CloseSheet(IDOK);
  ExitProgram();
  EXPECT_EQ(IniValue("ZoomHintColorFormat"), "#%HR%HG%HB");
  EXPECT_EQ(IniValue("PasteColorFormat"), "JustDigital");
  EXPECT_EQ(IniValue("TooltipColorFormat"), "%R,%G,%B");
}

// A missing cursor file in the settings is told and forgotten by the main window's set-up
// already (the picking tests show it), so the page meets it only as the background file typed
// into it.
TEST_F(SettingsSheetTest, AMissingBackgroundIsToldAndEmptied) {
  ASSERT_NE(StartProgram(std::string(kQuietIni)), nullptr);
  OpenSheet();
  HWND page = ShowPage(kGeneralPage);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(SetWindowTextGbk(Control(page, IDC_BACKGROUND_PATH), "C:\\没有的图片.jpg"));
  ASSERT_TRUE(PressButton(sheet_, IDOK));
  ExpectBox(kErrorCaption, "对不起，下列文件不存在！\nC:\\没有的图片.jpg", "background-missing");
  EXPECT_TRUE(IsWindowVisible(sheet_)) << "the sheet closed on a missing background";
  EXPECT_EQ(WindowText(Control(page, IDC_BACKGROUND_PATH)), "");
  CloseSheet(IDOK);  // the second OK goes through
  ExpectNoBox();
  ExitProgram();
  EXPECT_EQ(IniValue("BackgroundPath"), "");
}

TEST_F(SettingsSheetTest, GeneralChoicesReachTheFileAndEnterDoesNotCloseThePage) {
  HWND page = StartOnPage(kGeneralPage);
  ASSERT_NE(page, nullptr);
  const auto top_most = [&] { return (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  ASSERT_TRUE(top_most());
  HWND dont_save = Control(page, IDC_DONT_SAVE_COLOR);
  ASSERT_TRUE(SendWithTimeout(dont_save, BM_CLICK));
  ASSERT_TRUE(SendWithTimeout(Control(page, IDC_IS_TOP_MOST), BM_CLICK));
  ASSERT_TRUE(SendWithTimeout(Control(page, IDC_COLOR_SCHEME), CB_SETCURSEL, 1, 0));  // "红色"
  // Enter on the general page is swallowed; the sheet stays open.
  ASSERT_TRUE(PostKey(dont_save, VK_RETURN));
  // Posted after the key, so handled after it: once the box is unchecked the key is done.
  ASSERT_TRUE(PostMessageW(dont_save, BM_CLICK, 0, 0));
  EXPECT_TRUE(WaitFor(
      [&] { return !IsWindow(sheet_) || SendWithTimeout(dont_save, BM_GETCHECK) == BST_UNCHECKED; },
      kDialogTimeout));
  ASSERT_TRUE(IsWindow(sheet_) && IsWindowVisible(sheet_)) << "Enter closed the general page";
  ASSERT_TRUE(SendWithTimeout(dont_save, BM_CLICK));
  // On another page Enter is the sheet's OK.
  page = ShowPage(kGetColorPage);
  ASSERT_TRUE(PostKey(Control(page, IDC_UNDO_STEPS), VK_RETURN));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(sheet_); }, kDialogTimeout)) << "Enter did not close";
  sheet_ = nullptr;
  // The main window follows at once.
  EXPECT_TRUE(WaitFor([&] { return !top_most(); }, kDialogTimeout)) << "still top-most";
  ExitProgram();
  EXPECT_EQ(IniValue("DontSaveColor"), "1");
  EXPECT_EQ(IniValue("IsTopMost"), "0");
  EXPECT_EQ(IniValue("ColorStyleSetting"), "1");
}

// The system colour chooser once its set-up has filled its red, green and blue edits.
constexpr int kChooserRedId = 706;
constexpr int kChooserGreenId = 707;
constexpr int kChooserBlueId = 708;
HWND WaitForChooser(DWORD process_id) {
  return WaitForValue(
      [&]() -> HWND {
        for (HWND window : TopLevelWindows(process_id)) {
          if (IsWindowVisible(window) && !WindowText(Control(window, kChooserRedId)).empty()) {
            return window;
          }
        }
        return nullptr;
      },
      kDialogTimeout);
}

TEST_F(SettingsSheetTest, TheOwnSchemeTakesTheChosenColours) {
  HWND page = StartOnPage(kGeneralPage);
  ASSERT_NE(page, nullptr);
  HWND schemes = Control(page, IDC_COLOR_SCHEME);
  ASSERT_TRUE(SendWithTimeout(schemes, CB_SETCURSEL, 8, 0));  // "自定义", the last
  ASSERT_TRUE(SendWithTimeout(page, WM_COMMAND, MAKEWPARAM(IDC_COLOR_SCHEME, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(schemes)));
  ASSERT_TRUE(IsWindowEnabled(Control(page, IDC_SCHEME_FIRST_COLOR)));
  ASSERT_TRUE(PressButton(page, IDC_SCHEME_FIRST_COLOR));
  HWND chooser = WaitForChooser(process_->Id());
  ASSERT_NE(chooser, nullptr) << "no colour chooser";
  // It starts at the scheme's first colour, RGB(102, 156, 102).
  EXPECT_EQ(WindowText(Control(chooser, kChooserRedId)), "102");
  EXPECT_EQ(WindowText(Control(chooser, kChooserGreenId)), "156");
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserRedId), "1"));
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserGreenId), "2"));
  ASSERT_TRUE(SetWindowTextGbk(Control(chooser, kChooserBlueId), "3"));
  ASSERT_TRUE(PressButton(chooser, IDOK));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(chooser); }, kDialogTimeout));
  Screenshot(sheet_, "own-scheme");
  CloseSheet(IDOK);
  ExitProgram();
  EXPECT_EQ(IniValue("ColorStyleSetting"), "8");
  const std::string stored = IniValue("OptionColorStyleSetting");
  const std::string own = "|自定义:197121:15990779";  // RGB(1, 2, 3) and the second kept
  EXPECT_EQ(stored.substr(stored.size() - std::min(stored.size(), own.size())), own)
      << GbkToUtf8(stored);
}

// A press on one half of the spin button beside the backup count.
bool PressSpin(HWND spin, bool up) {
  RECT rect{};
  GetClientRect(spin, &rect);
  const LPARAM at = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
  return PostMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, at) &&
         PostMessageW(spin, WM_LBUTTONUP, 0, at);
}

TEST_F(SettingsSheetTest, TheBackupSpinStopsAtItsBoundsWithItsBox) {
  HWND page = StartOnPage(kGeneralPage, std::string(kQuietIni) + "AutoBackupDataTimes=9\n");
  ASSERT_NE(page, nullptr);
  HWND count = Control(page, IDC_BACKUP_TIMES);
  HWND spin = Control(page, IDC_BACKUP_TIMES_SPIN);
  EXPECT_EQ(WindowText(count), "9");
  ASSERT_TRUE(PressSpin(spin, true));
  EXPECT_TRUE(WaitFor([&] { return WindowText(count) == "10"; }, kDialogTimeout));
  ExpectNoBox();
  ASSERT_TRUE(PressSpin(spin, true));
  ExpectBox(kErrorCaption, "对不起，最多支持的自动备份次数为10。", "backup-above-10");
  EXPECT_EQ(WindowText(count), "10");
  ASSERT_TRUE(SetWindowTextGbk(count, "0"));
  ASSERT_TRUE(PressSpin(spin, false));
  ExpectBox(kErrorCaption, "对不起，最少支持的自动备份次数为0。", "backup-below-0");
  EXPECT_EQ(WindowText(count), "0");
  ExpectNoBox();
  CloseSheet(IDOK);
  ExitProgram();
  EXPECT_EQ(IniValue("AutoBackupDataTimes"), "0");
}

TEST_F(SettingsSheetTest, AFormatInUseStaysAndTheDefaultsComeBackOnYes) {
  HWND page =
      StartOnPage(kMaintainPage, std::string(kQuietIni) +
                                     "ClipboardColorFormat=%R,%G,%B\nColorFormats=%R,%G,%B@mine\n");
  ASSERT_NE(page, nullptr);
  HWND list = Control(page, IDC_FORMAT_LIST);
  ASSERT_TRUE(SendWithTimeout(list, LB_SETCURSEL, 0, 0));
  ASSERT_TRUE(PressButton(page, IDC_DELETE_FORMAT));
  ExpectBox(kErrorCaption, "对不起，当前颜色格式正在被使用，不能删除！", "delete-in-use");
  EXPECT_EQ(ListBoxLines(list), (std::vector<std::string>{"%R,%G,%B", "mine"}));
  ASSERT_TRUE(PressButton(page, IDC_DEFAULT_FORMATS));
  HWND question = WaitForMessageBox(*process_, kQuestionCaption);
  ASSERT_NE(question, nullptr);
  AnswerMessageBox(
      question,
      "删除所有的自定义颜色格式并恢复默认的颜色格式吗？\n（所有的颜色显示都将恢复为使用默认的颜色格式）",
      IDYES, "restore-question");
  EXPECT_TRUE(WaitFor([&] { return ListBoxLines(list) == kDefaultFormatRows; }, kDialogTimeout));
  CloseSheet(IDOK);
  ExitProgram();
  EXPECT_EQ(IniValue("ColorFormats"), kDefaultFormats);
  EXPECT_EQ(IniValue("ClipboardColorFormat"), "");
}

// Broken schemes and format lists: each page still opens on what could be read.
TEST_F(SettingsSheetTest, BrokenSchemesAndFormatListsStillOpen) {
  std::string long_schemes;
  for (int i = 0; i < 3000; ++i) long_schemes += "方案" + std::to_string(i) + ":1:2|";
  std::string long_formats;
  for (int i = 0; i < 3000; ++i) long_formats += "%R" + std::to_string(i) + "@";
  struct Case {
    std::string label;
    std::string schemes;
    std::string formats;
    LRESULT scheme_count;  // "无" included
    LRESULT format_count;
  };
  const Case cases[] = {
      // Colours read as numbers do, so "x" and "" read 0; a piece without two ':' is skipped.
      {"malformed", "no colours|a:x:y|::|b:1:|c:1:2", "@@@", 5, 1},
      // "\x81@" is one character whose trail byte is '@'; 0xFF and 0x80 lead nothing.
      {"bad-gbk", "\x81:1:2|\xFF\xFE:3:4|ok:5:6", "\x81@\xFF\x80@%R", 4, 2},
      {"long", long_schemes, long_formats, 3001, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(StartProgram(std::string(kQuietIni) +
                           "ColorStyleSetting=99999\nOptionColorStyleSetting=" + c.schemes +
                           "\nColorFormats=" + c.formats + "\n"),
              nullptr);
    OpenSheet();
    HWND page = ShowPage(kGeneralPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Count(page, IDC_COLOR_SCHEME, CB_GETCOUNT), c.scheme_count);
    EXPECT_EQ(Count(page, IDC_COLOR_SCHEME, CB_GETCURSEL), 0);  // a scheme number past the list
    Screenshot(sheet_, "broken-" + c.label + "-general");
    page = ShowPage(kColorFormatPage);
    EXPECT_EQ(Count(page, IDC_CLIPBOARD_FORMAT, CB_GETCOUNT), c.format_count);
    page = ShowPage(kMaintainPage);
    EXPECT_EQ(Count(page, IDC_FORMAT_LIST, LB_GETCOUNT), c.format_count);
    Screenshot(sheet_, "broken-" + c.label + "-maintain");
    ExpectNoBox();
    CloseSheet(IDOK);
    ExpectNoBox();
    ExitProgram();
    EXPECT_EQ(process_->ExitCode(), 0u);
  }
}

TEST_F(SettingsSheetTest, ATemplateNear64KbIsShownCutAndKeptWhole) {
  const std::string huge = "%R" + std::string(65000, '#');
  const std::string formats = huge + "@#%HR%HG%HB";
  ASSERT_NE(StartProgram(std::string(kQuietIni) + "ClipboardColorFormat=" + huge +
                         "\nColorFormats=" + formats + "\n"),
            nullptr);
  ASSERT_NE(OpenSheet(), nullptr);
  HWND page = ShowPage(kColorFormatPage);
  ASSERT_NE(page, nullptr);
  const HWND clipboard = Control(page, IDC_CLIPBOARD_FORMAT);
  EXPECT_EQ(Count(page, IDC_CLIPBOARD_FORMAT, CB_GETCOUNT), 2);
  EXPECT_EQ(Count(page, IDC_CLIPBOARD_FORMAT, CB_GETCURSEL), 0)
      << "the stored choice was not found";
  const std::vector<std::string> shown = ComboBoxLines(clipboard);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_LE(shown[0].size(), 1024u);
  EXPECT_EQ(shown[0].substr(0, 4), "%R##");
  EXPECT_EQ(shown[1], "#%HR%HG%HB");
  Screenshot(sheet_, "huge-color-format");
  page = ShowPage(kMaintainPage);
  ASSERT_NE(page, nullptr);
  const std::vector<std::string> rows = ListBoxLines(Control(page, IDC_FORMAT_LIST));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_LE(rows[0].size(), 1024u);
  EXPECT_EQ(rows[0].substr(0, 4), "%R##");
  ExpectNoBox();
  CloseSheet(IDOK);
  ExpectNoBox();
  ExitProgram();
  // What the pages showed cut, the settings keep whole.
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Setting", "ColorFormats"), formats);
  EXPECT_EQ(ini.Value("Setting", "ClipboardColorFormat"), huge);
}

}  // namespace
}  // namespace tintara::ui
