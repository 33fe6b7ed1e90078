// The main window's menus, keys and modes as a user meets them: the menus and the accelerator
// table the program ships, every key reaching its command, the context menu beside the
// pointer, the group menu, export, import and the dated backup, always on top, the simplified
// interface, the window without its menu bar and the automatic compact mode.

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/reference_order.h"
#include "driver/clipboard.h"
#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/painted_window.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

// Shown only in the advanced interface.
constexpr int kAdvancedOnlyIds[] = {IDC_TEST_AREA,   IDC_INPUT_BOX,   IDC_OVERLAY_RESULT,
                                    IDC_UPPER_COLOR, IDC_LOWER_COLOR, IDC_RATE_EDIT};

constexpr int kSimplifiedWidth = 228;

// ---- The resources as Tintara.exe ships them ----

class ShippedResources {
 public:
  ShippedResources()
      : module_(LoadLibraryExW(TintaraExePath().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ShippedResources() {
    if (module_) FreeLibrary(module_);
  }
  ShippedResources(const ShippedResources&) = delete;
  ShippedResources& operator=(const ShippedResources&) = delete;

  HMODULE Module() const { return module_; }

  // One line per item, GBK: sub-menus as "名称 {" ... "}", items as "名称=id", separators "-".
  std::vector<std::string> MenuLines(int id) const {
    std::vector<std::string> lines;
    const HMENU menu = LoadMenuW(module_, MAKEINTRESOURCEW(id));
    if (!menu) return lines;
    AddLines(menu, lines);
    DestroyMenu(menu);
    return lines;
  }

  std::string String(int id) const {
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(module_, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? ToGbk(std::wstring_view(text, static_cast<size_t>(length))) : std::string();
  }

 private:
  static void AddLines(HMENU menu, std::vector<std::string>& lines) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[256] = {};
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
      info.dwTypeData = text;
      info.cch = 255;
      if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) {
        lines.push_back("?");
      } else if (info.fType & MFT_SEPARATOR) {
        lines.push_back("-");
      } else if (info.hSubMenu) {
        lines.push_back(ToGbk(text) + " {");
        AddLines(info.hSubMenu, lines);
        lines.push_back("}");
      } else {
        lines.push_back(ToGbk(text) + "=" + std::to_string(info.wID));
      }
    }
  }

  HMODULE module_;
};

const std::vector<std::string> kColourSubmenus = {
    "颜色操作 {",
    "获取颜色  Ctrl+G=32773",
    "区域取色  Ctrl+P=32857",
    "调配颜色  Ctrl+M=32797",
    "常用颜色  Ctrl+N=32829",
    "-",
    "收藏颜色  Ctrl+S=32788",
    "复制颜色  Ctrl+C=32789",
    "粘贴颜色  Ctrl+V=32790",
    "-",
    "恢复颜色  Ctrl+Z=32775",
    "撤销恢复  Ctrl+Y=32776",
    "-",
    "取反颜色  Ctrl+R=32807",
    "取安全色  Alt+W=32794",
    "取打印色  Alt+P=32795",
    "-",
    "对比度检查=33110",
    "}",
    "颜色叠加 {",
    "置上层色  Ctrl+U=32798",
    "置下层色  Ctrl+D=32799",
    "置叠加色  Ctrl+X=32801",
    "}",
    "颜色分享 {",
    "添加到收藏夹  Ctrl+A=32830",
    "默认颜色分组=32843",
    "收藏夹管理  Ctrl+F=32809",
    "-",
    "导出收藏夹=32805",
    "导入收藏夹=32806",
    "}",
};

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

TEST(MenuResourcesTest, EveryMenuAndTheSystemMenuTextsAsShipped) {
  const ShippedResources exe;
  ASSERT_NE(exe.Module(), nullptr);
  struct Case {
    int id;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {IDR_CONTEXT_MENU, Joined({{"Context {"},
                                 kColourSubmenus,
                                 {"显示设置 {",
                                  "高级界面  Ctrl+W=32782",
                                  "始终在前  Ctrl+T=32779",
                                  "显示菜单=32839",
                                  "-",
                                  "最小化显示  Ctrl+H=32863",
                                  "显示周围颜色窗口=32860",
                                  "}",
                                  "帮助中心 {",
                                  "用户指南  F1=32780",
                                  "发送邮件 {",
                                  "给作者发邮件=32787",
                                  "推荐给朋友=32785",
                                  "}",
                                  "升级程序=32771",
                                  "备份程序=32847",
                                  "-",
                                  "关于程序=32774",
                                  "}",
                                  "-",
                                  "设置程序  Ctrl+O=32781",
                                  "退出程序  Ctrl+Q=32772",
                                  "}"}})},
      {IDR_MENU_BAR,
       Joined({{"颜色(&C) {"}, kColourSubmenus, {"-", "退出程序  Ctrl+Q=32772", "}"}})},
      {IDR_TRAY_MENU, {"Tray {", "显示主窗口=32784", "设置程序=32792", "-", "退出程序=32786", "}"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.id);
    const std::vector<std::string> lines = exe.MenuLines(row.id);
    ASSERT_EQ(lines.size(), row.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], row.lines[i]) << GbkToUtf8(lines[i]) << " / " << GbkToUtf8(row.lines[i]);
    }
  }
  EXPECT_EQ(exe.String(IDS_ABOUTBOX), "关于 Huemira(&A)");
  EXPECT_EQ(exe.String(IDS_SHOW_MAIN_MENU), "显示主菜单(&S)");
}

// ---- The running program ----

class MenusTest : public TintaraTest {
 protected:
  HWND Start(std::string_view ini = kQuietIni, std::string_view tcf = {}) {
    if (tcf.empty()) {
      StartProgram(ini);
    } else {
      StartProgram(ini, {}, {{"Tintara.tcf", tcf}});
    }
    if (main_) Foreground();
    return main_;
  }

  void Foreground() const {
    EXPECT_TRUE(WaitFor(
        [&] {
          if (GetForegroundWindow() == main_) return true;
          SetForegroundWindow(main_);
          return false;
        },
        kDialogTimeout));
  }

  HWND Item(int id) const { return Control(main_, id); }
  bool WaitForRgb(std::string_view rgb) const {
    return WaitFor([&] { return Rgb() == rgb; }, kDialogTimeout);
  }
  void Paste(std::string_view colour) {
    ASSERT_TRUE(SetClipboardBytes(colour));
    ASSERT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
  }

  SIZE WindowSize() const {
    RECT rect{};
    GetWindowRect(main_, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  SIZE ClientSize() const {
    RECT rect{};
    GetClientRect(main_, &rect);
    return {rect.right, rect.bottom};
  }
  bool TopMost() const { return (GetWindowLongPtrW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
  bool HasCaption() const {
    return (GetWindowLongPtrW(main_, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
  }

  // A visible window of the process other than the main window and its message boxes.
  HWND OtherWindow(std::wstring_view class_name = L"#32770") const {
    for (HWND window : TopLevelWindows(process_->Id())) {
      if (window != main_ && IsWindowVisible(window) && !IsMessageBox(window) &&
          ClassName(window) == class_name) {
        return window;
      }
    }
    return nullptr;
  }

  HWND PopupMenu() const {
    return WaitForValue([&] { return OtherWindow(L"#32768"); }, kDialogTimeout);
  }

  // Right click at a client point through the input queue; the context menu that opens.
  HWND OpenContextMenu(POINT client) {
    POINT screen = client;
    ClientToScreen(main_, &screen);
    EXPECT_TRUE(MoveMouseTo(screen));
    EXPECT_TRUE(RightClick());
    return PopupMenu();
  }

  void CloseMenus() {
    for (int i = 0; i < 4 && OtherWindow(L"#32768"); ++i) SendKeys(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return OtherWindow(L"#32768") == nullptr; }, kDialogTimeout));
  }
};

// ---- Keys ----

struct KeyCase {
  std::string_view label;
  WORD key;
  std::vector<WORD> modifiers;
  // Checks the visible effect, once the key has been pressed; may set up before.
  std::function<void()> before;
  std::function<bool()> effect;
  std::function<void()> after;
};

TEST_F(MenusTest, EveryKeyOfTheAcceleratorTableReachesItsCommand) {
  ASSERT_NE(Start(std::string(kQuietIni) + "ShowTrayWhenMinimized=0\n"), nullptr);
  const HWND main_window = main_;
  std::vector<std::string> clipboard;
  const auto rgb_is = [&](std::string_view rgb) { return [this, rgb] { return WaitForRgb(rgb); }; };
  // Through the input queue as the keys go, and waited for: everything queued before it has
  // been handled when it shows.
  const auto paste = [this](std::string_view colour, std::string_view rgb) {
    return [this, colour, rgb] {
      ASSERT_TRUE(SetClipboardBytes(colour));
      Foreground();
      ASSERT_TRUE(SendKeys('V', {VK_CONTROL}));
      ASSERT_TRUE(WaitForRgb(rgb));
    };
  };
  const auto dialog_opens = [this] {
    const HWND dialog = WaitForValue([&] { return OtherWindow(); }, kDialogTimeout);
    if (!dialog) return false;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return WaitFor([&] { return OtherWindow() == nullptr; }, kDialogTimeout);
  };
  const auto region_opens = [this] {
    const HWND dialog = WaitForValue([&] { return OtherWindow(); }, kDialogTimeout);
    if (!dialog) return false;
    for (int i = 0; i < 2 && IsWindowVisible(dialog); ++i) {
      SetForegroundWindow(dialog);
      SendKeys(VK_ESCAPE);
      WaitFor([&] { return !IsWindowVisible(dialog); }, std::chrono::milliseconds(1000));
    }
    return !IsWindowVisible(dialog);
  };
  const auto rate_text = [this] { return WindowText(Item(IDC_RATE_EDIT)); };
  std::string rate_before;
  const std::vector<KeyCase> cases = {
      {"Ctrl+G", 'G', {VK_CONTROL}, nullptr, dialog_opens, nullptr},
      {"Ctrl+P", 'P', {VK_CONTROL}, nullptr, region_opens, nullptr},
      // The palette, the common colours and the collection window; Cancel hides each.
      {"Ctrl+M", 'M', {VK_CONTROL}, nullptr, dialog_opens, nullptr},
      {"Ctrl+N", 'N', {VK_CONTROL}, nullptr, dialog_opens, nullptr},
      {"Ctrl+F", 'F', {VK_CONTROL}, nullptr, dialog_opens, nullptr},
      {"Ctrl+V",
       'V',
       {VK_CONTROL},
       [] { SetClipboardBytes("#102030"); },
       rgb_is("16,32,48"),
       nullptr},
      {"Ctrl+C",
       'C',
       {VK_CONTROL},
       [] { SetClipboardBytes("before"); },
       [] { return WaitFor([] { return ReadClipboardBytes() == "#102030"; }, kDialogTimeout); },
       nullptr},
      {"Ctrl+R", 'R', {VK_CONTROL}, nullptr, rgb_is("239,223,207"), nullptr},
      {"Ctrl+Z", 'Z', {VK_CONTROL}, nullptr, rgb_is("16,32,48"), nullptr},
      {"Ctrl+Y", 'Y', {VK_CONTROL}, nullptr, rgb_is("239,223,207"), nullptr},
      {"Alt+W", 'W', {VK_MENU}, paste("#0A6BF0", "10,107,240"), rgb_is("0,102,255"), nullptr},
      {"Alt+P", 'P', {VK_MENU}, paste("#FF0000", "255,0,0"), rgb_is("244,42,1"), nullptr},
      // The upper and lower colours, then the transparency that lays one over the other as
      // the current colour: the rate edit shows it.
      {"Ctrl+U", 'U', {VK_CONTROL}, paste("#FFFFFF", "255,255,255"), [] { return true; }, nullptr},
      {"Ctrl+D",
       'D',
       {VK_CONTROL},
       paste("#000000", "0,0,0"),
       [] { return true; },
       paste("#C0C0C0", "192,192,192")},
      {"Ctrl+X",
       'X',
       {VK_CONTROL},
       [&] { rate_before = rate_text(); },
       [&] { return WaitFor([&] { return rate_text() != rate_before; }, kDialogTimeout); },
       nullptr},
      // Seen in the files at the end.
      {"Ctrl+S", 'S', {VK_CONTROL}, nullptr, [] { return true; }, nullptr},
      {"Ctrl+A", 'A', {VK_CONTROL}, nullptr, [] { return true; }, nullptr},
      {"Ctrl+T",
       'T',
       {VK_CONTROL},
       nullptr,
       [this] { return WaitFor([&] { return !TopMost(); }, kDialogTimeout); },
       nullptr},
      {"Ctrl+W",
       'W',
       {VK_CONTROL},
       nullptr,
       [this] {
         return WaitFor([&] { return WindowSize().cx == kSimplifiedWidth; }, kDialogTimeout);
       },
       nullptr},
      {"Ctrl+O",
       'O',
       {VK_CONTROL},
       nullptr,
       // The settings sheet, cancelled; the settings are applied again and the modes stay as
       // the keys left them.
       [&] {
         return dialog_opens() &&
                WaitFor([&] { return WindowSize().cx == kSimplifiedWidth && !TopMost(); },
                        kDialogTimeout);
       },
       nullptr},
      {"Ctrl+H",
       'H',
       {VK_CONTROL},
       nullptr,
       [main_window] {
         return WaitFor([&] { return IsIconic(main_window) != 0; }, kDialogTimeout);
       },
       [this] {
         ShowWindow(main_, SW_RESTORE);
         Foreground();
       }},
  };
  for (const KeyCase& row : cases) {
    SCOPED_TRACE(row.label);
    if (row.before) row.before();
    Foreground();
    ASSERT_TRUE(SendKeys(row.key, row.modifiers));
    EXPECT_TRUE(row.effect());
    if (row.after) row.after();
  }
  // Ctrl+Q ends the program, which wrote what the keys did: the colour of Ctrl+S and of Ctrl+A,
  // the overlay colours of Ctrl+U and Ctrl+D, the modes of Ctrl+T and Ctrl+W.
  Foreground();
  ASSERT_TRUE(SendKeys('Q', {VK_CONTROL}));
  EXPECT_TRUE(process_->WaitForExit(kExitTimeout));
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Setting", "IsTopMost"), "0");
  EXPECT_EQ(ini.Value("Setting", "ShowAdvancedOption"), "0");
  EXPECT_EQ(ini.Value("Other", "CommixUpColor"), std::to_string(RGB(255, 255, 255)));
  EXPECT_EQ(ini.Value("Other", "CommixDownColor"), "0");
  EXPECT_EQ(app_->Read("Tintara.tcf").value_or(""), CrLf("[默认颜色组]\n#C0C0C0\n"));
  EXPECT_EQ(app_->Read("SavedColors.dat").value_or(""), std::to_string(RGB(192, 192, 192)) + " ");
}

// ---- The context menu ----

TEST_F(MenusTest, TheContextMenuOpensBesideThePointerWithTheModesChecked) {
  ASSERT_NE(Start(), nullptr);
  const SIZE client = ClientSize();
  struct Case {
    std::string_view label;
    POINT point;  // on the window's own background
    bool left_of_point;
  };
  // Left of the get-colour buttons among the model labels, and in the gap between them and
  // the test area, which lies in the right third.
  const Case cases[] = {{"left", {client.cx / 6, 12}, false},
                        {"right", {client.cx * 3 / 4 + 2, 12}, true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    const HWND menu = OpenContextMenu(row.point);
    ASSERT_NE(menu, nullptr);
    POINT pointer = row.point;
    ClientToScreen(main_, &pointer);
    RECT rect{};
    GetWindowRect(menu, &rect);
    const LONG edge = row.left_of_point ? rect.right : rect.left;
    EXPECT_LE(std::abs(edge - pointer.x), 2)
        << rect.left << ".." << rect.right << " at " << pointer.x;
    if (row.left_of_point) {
      // "显示设置", the fourth: its three modes are all on by default.
      for (int i = 0; i < 4; ++i) ASSERT_TRUE(SendKeys(VK_DOWN));
      ASSERT_TRUE(SendKeys(VK_RIGHT));
      ASSERT_TRUE(WaitFor(
          [&] {
            int menus = 0;
            for (HWND window : TopLevelWindows(process_->Id())) {
              menus += IsWindowVisible(window) && ClassName(window) == L"#32768";
            }
            return menus == 2;
          },
          kDialogTimeout));
      Screenshot(GetDesktopWindow(), "context-menu-modes");
    }
    CloseMenus();
  }
  ExitProgram();
}

// ---- The group menu ----

TEST_F(MenusTest, TheGroupMenuListsTheGroupsInOrderAndMovesTheCheck) {
  const std::vector<std::string> created = {"默认颜色组", "网页", "新颜色组", "b"};
  std::string tcf;
  for (const std::string& name : created) tcf += "[" + name + "]\r\n\r\n";
  ASSERT_NE(Start(kQuietIni, tcf), nullptr);
  // The file's groups are created in its order.
  const std::vector<std::string> order = reference::Order(created);
  const char* colours[] = {"#010101", "#020202", "#030303", "#040404"};
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(GbkToUtf8(order[k]));
    Paste(colours[k]);
    Foreground();
    ASSERT_NE(OpenContextMenu({ClientSize().cx / 6, 12}), nullptr);
    // "颜色分享", then "默认颜色分组", then the k-th group.
    for (const WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT}) {
      ASSERT_TRUE(SendKeys(key));
    }
    for (size_t i = 0; i < k; ++i) ASSERT_TRUE(SendKeys(VK_DOWN));
    if (k == 2) Screenshot(GetDesktopWindow(), "group-menu");
    ASSERT_TRUE(SendKeys(VK_RETURN));
    ASSERT_TRUE(WaitFor([&] { return OtherWindow(L"#32768") == nullptr; }, kDialogTimeout));
    ASSERT_TRUE(SendCommand(main_, ID_ADD_TO_COLLECTION));
  }
  ExitProgram();
  // Each group got the colour added while it was the default: the menu lists them in order.
  std::string expected;
  for (size_t k = 0; k < order.size(); ++k) {
    expected += "[" + order[k] + "]\r\n" + colours[k] + "\r\n";
  }
  EXPECT_EQ(app_->Read("Tintara.tcf").value_or(""), expected);
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "DefaultAddToColorType"), order.back());
}

// ---- Modes ----

// Leaving the top-most band is the main window tests' (Ctrl+T); this is the way back in.
// Wine keeps a shown window out of the band when it is asked to join it, so that is seen in
// the setting only.
TEST_F(MenusTest, AlwaysOnTopFromAWindowInTheNormalOrder) {
  ASSERT_NE(Start(std::string(kQuietIni) + "IsTopMost=0\n"), nullptr);
  EXPECT_FALSE(TopMost());
  ASSERT_TRUE(SendCommand(main_, ID_ALWAYS_ON_TOP));
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "IsTopMost"), "1");
}

TEST_F(MenusTest, TheSimplifiedInterfaceIs228PixelsWideWithoutTheOverlayAndTestArea) {
  ASSERT_NE(Start(), nullptr);
  const SIZE full = WindowSize();
  for (const int id : kAdvancedOnlyIds) EXPECT_TRUE(IsWindowVisible(Item(id))) << id;
  ASSERT_TRUE(SendCommand(main_, ID_ADVANCED_INTERFACE));
  EXPECT_EQ(WindowSize().cx, kSimplifiedWidth);
  EXPECT_EQ(WindowSize().cy, full.cy);
  for (const int id : kAdvancedOnlyIds) EXPECT_FALSE(IsWindowVisible(Item(id))) << id;
  Screenshot(main_, "simplified");
  ASSERT_TRUE(SendCommand(main_, ID_ADVANCED_INTERFACE));
  EXPECT_EQ(WindowSize().cx, full.cx);
  for (const int id : kAdvancedOnlyIds) EXPECT_TRUE(IsWindowVisible(Item(id))) << id;
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "ShowAdvancedOption"), "1");
}

TEST_F(MenusTest, WithoutTheMenuBarTheWindowHasNoCaptionAndIsOneCaptionShorter) {
  ASSERT_NE(Start(std::string(kQuietIni) + "ShowMainMenu=0\n"), nullptr);
  Screenshot(main_, "started-without-menu-bar");
  EXPECT_FALSE(HasCaption());
  EXPECT_EQ(GetMenu(main_), nullptr);
  const SIZE without = WindowSize();
  ASSERT_TRUE(SendCommand(main_, ID_SHOW_MAIN_MENU));
  EXPECT_TRUE(HasCaption());
  EXPECT_NE(GetMenu(main_), nullptr);
  Screenshot(main_, "menu-bar");
  const SIZE with = WindowSize();
  const SIZE client = ClientSize();
  // With the bar: template height and the bar's, so the client area is the template's. Without
  // it: the template height less the caption, so the two differ by the bar and the caption,
  // which is what lies above the client area, less the frame below it.
  const LONG frame = (with.cx - client.cx) / 2;
  EXPECT_EQ(with.cy - without.cy, with.cy - client.cy - 2 * frame);
  EXPECT_EQ(with.cx, without.cx);
  // The system menu's command does the same as the menu's.
  ASSERT_TRUE(PostMessageW(main_, WM_SYSCOMMAND, ID_SHOW_MAIN_MENU, 0));
  EXPECT_TRUE(
      WaitFor([&] { return !HasCaption() && WindowSize().cy == without.cy; }, kDialogTimeout));
  Screenshot(main_, "no-menu-bar");
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "ShowMainMenu"), "0");
}

TEST_F(MenusTest, ThePressedBackgroundMovesTheWindowWithoutItsCaption) {
  ASSERT_NE(Start(std::string(kQuietIni) + "ShowMainMenu=0\n"), nullptr);
  RECT before{};
  GetWindowRect(main_, &before);
  // Among the model labels, where no control lies.
  POINT press{ClientSize().cx / 6, 12};
  ClientToScreen(main_, &press);
  ASSERT_TRUE(MoveMouseTo(press));
  ASSERT_TRUE(PressLeftButton());
  for (const LONG step : {10, 20, 30}) ASSERT_TRUE(MoveMouseTo({press.x + step, press.y + step}));
  ASSERT_TRUE(ReleaseLeftButton());
  EXPECT_TRUE(WaitFor(
      [&] {
        RECT after{};
        GetWindowRect(main_, &after);
        return after.left == before.left + 30 && after.top == before.top + 30;
      },
      kDialogTimeout));
  ExitProgram();
}

TEST_F(MenusTest, AutoSimplifyShrinksToACaptionBarWhileAnotherWindowIsActive) {
  ASSERT_NE(Start(std::string(kQuietIni) + "AutoSimplifyWindow=1\n"), nullptr);
  const SIZE full = WindowSize();
  PaintedWindow other({20, 20, 220, 120}, {RGB(90, 90, 90)});
  ASSERT_TRUE(other.WaitUntilOnScreen());
  ASSERT_TRUE(WaitFor(
      [&] {
        SetForegroundWindow(other.Handle());
        return GetForegroundWindow() == other.Handle();
      },
      kDialogTimeout));
  // One look every 5 s: within two of them.
  EXPECT_TRUE(WaitFor(
      [&] { return WindowSize().cx == 120 && WindowSize().cy == GetSystemMetrics(SM_CYCAPTION); },
      std::chrono::milliseconds(11000)))
      << WindowSize().cx << " x " << WindowSize().cy;
  Screenshot(main_, "compact");
  Foreground();
  // One look every 0.5 s while compact.
  EXPECT_TRUE(WaitFor([&] { return WindowSize().cx == full.cx && WindowSize().cy == full.cy; },
                      std::chrono::milliseconds(3000)));
  ExitProgram();
}

// ---- Files ----

constexpr std::string_view kExportTitle = "导出颜色收藏夹的颜色信息";
constexpr std::string_view kImportTitle = "导入颜色信息到颜色收藏夹";

TEST_F(MenusTest, ExportThenImportDoublesEveryGroupsColours) {
  const std::string tcf = CrLf("[默认颜色组]\n#102030 #405060\n");
  ASSERT_NE(Start(kQuietIni, tcf), nullptr);
  // What an export killed while it wrote left (no process has so large an id); the export to
  // the same folder removes it.
  const std::string leftover = "上次.tcf.tintara-4000000001.tmp";
  ASSERT_TRUE(app_->Seed(leftover, "half an export"));
  const std::wstring exported = app_->PathOf("导出.tcf");
  ASSERT_TRUE(PostCommand(main_, ID_EXPORT_COLLECTION));
  ChooseFile(*process_, kExportTitle, exported);
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption),
                   ToWide("成功将颜色收藏夹的所有颜色信息导出到文件：\n") + exported, IDOK,
                   "exported");
  EXPECT_EQ(app_->Read("导出.tcf").value_or(""), tcf);
  EXPECT_FALSE(app_->Exists(leftover));
  ASSERT_TRUE(PostCommand(main_, ID_IMPORT_COLLECTION));
  ChooseFile(*process_, kImportTitle, exported);
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption),
                   ToWide("成功从下列文件中导入颜色信息到颜色收藏夹：\n") + exported, IDOK,
                   "imported");
  ExitProgram();
  EXPECT_EQ(app_->Read("Tintara.tcf").value_or(""),
            CrLf("[默认颜色组]\n#102030 #405060 #102030 #405060\n"));
}

TEST_F(MenusTest, AnExportThatCannotBeWrittenAndABinaryImportLeaveEverythingAsItWas) {
  const std::string tcf = CrLf("[默认颜色组]\n#102030\n");
  // A file held open by another program, which no one may replace, and a binary one with a
  // colour header among its bytes.
  std::mt19937 random(11);
  std::string noise(4 << 20, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  noise.replace(1000, 16, " [噪声] #ABCDEF ");
  ASSERT_NE(Start(kQuietIni, tcf), nullptr);
  ASSERT_TRUE(app_->Seed("locked.tcf", "kept"));
  const std::wstring locked = app_->PathOf("locked.tcf");
  const HANDLE holder = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(app_->Seed("noise.bin", noise));
  const std::wstring binary = app_->PathOf("noise.bin");

  ASSERT_TRUE(PostCommand(main_, ID_EXPORT_COLLECTION));
  ChooseFile(*process_, kExportTitle, locked);
  // The dialog asks before it replaces the file.
  const HWND overwrite = WaitForValue(
      [&]() -> HWND {
        for (HWND box : MessageBoxes(process_->Id())) {
          if (WindowText(box) != kErrorCaption) return box;
        }
        return nullptr;
      },
      kDialogTimeout);
  ASSERT_NE(overwrite, nullptr);
  ASSERT_TRUE(PressButton(overwrite, IDYES));
  AnswerMessageBox(WaitForMessageBox(*process_, kErrorCaption),
                   ToWide("对不起，打开文件") + locked + ToWide("失败！"), IDOK, "export-failed");
  EXPECT_TRUE(MessageBoxes(process_->Id()).empty()) << "no success after the failure";

  ASSERT_TRUE(PostCommand(main_, ID_IMPORT_COLLECTION));
  ChooseFile(*process_, kImportTitle, binary);
  AnswerMessageBox(WaitForMessageBox(*process_, kErrorCaption),
                   ToWide("对不起，下列文件不是颜色收藏夹文件，没有导入任何颜色：\n") + binary,
                   IDOK, "binary-import");
  ExitProgram();
  CloseHandle(holder);
  EXPECT_EQ(app_->Read("locked.tcf").value_or(""), "kept");
  EXPECT_EQ(app_->Read("noise.bin").value_or(""), noise);
  EXPECT_EQ(app_->Read("Tintara.tcf").value_or(""), tcf);
}

TEST_F(MenusTest, BackupWritesTodaysPairAndSaysSo) {
  const std::string tcf = CrLf("[默认颜色组]\n#102030\n");
  ASSERT_NE(Start(kQuietIni, tcf), nullptr);
  ASSERT_TRUE(SendCommand(main_, ID_ALWAYS_ON_TOP));  // a change the backup's save must carry
  ASSERT_TRUE(PostCommand(main_, ID_BACKUP));
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption), "成功备份程序设置和颜色信息！", IDOK,
                   "backup");
  SYSTEMTIME today{};
  GetLocalTime(&today);
  char date[16];
  std::snprintf(date, sizeof date, "_%d%02d%02d", today.wYear, today.wMonth, today.wDay);
  const std::string name = std::string("Tintara") + date;
  EXPECT_EQ(app_->Read(name + ".ini"), app_->Read("Tintara.ini"));
  EXPECT_EQ(app_->Read(name + ".tcf").value_or(""), tcf);
  EXPECT_EQ(ReadIni(*app_, name + ".ini").Value("Setting", "IsTopMost"), "0");
  ExitProgram();
}

}  // namespace
}  // namespace tintara::ui
