// The program and the shell: the notification-area icon with its menu, the about box, and the
// background picture from the user's file, good or bad.

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kAboutTitle = "关于 Huemira";
constexpr std::string_view kResurrectionTitle = "Resurrection Notification Window";
constexpr std::string_view kMissingBackgroundText =  // string 32824
    "对不起，下列背景图片不存在，使用默认背景代替。";
// Wine shows notification-area icons, when no task bar on the display docks them, in a window
// of its own with one child window per icon: what the user sees of them, counted from outside.
std::vector<HWND> TrayIcons() {
  std::vector<HWND> icons;
  for (HWND tray : TopLevelWindows()) {
    if (ClassName(tray) != L"__winex11_standalone_tray" || !IsWindowVisible(tray)) continue;
    EnumChildWindows(
        tray,
        [](HWND child, LPARAM found) -> BOOL {
          if (ClassName(child) == L"__winex11_tray_icon" && IsWindowVisible(child)) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&icons));
  }
  return icons;
}

// The program's hidden listening windows, one for each tray icon object it holds.
size_t ResurrectionWindows(DWORD process_id) {
  size_t count = 0;
  for (HWND window : TopLevelWindows(process_id)) {
    count += WindowText(window) == kResurrectionTitle;
  }
  return count;
}

// The open popup menu of the process, if any.
HWND OpenMenu(DWORD process_id) {
  for (HWND window : TopLevelWindows(process_id)) {
    if (ClassName(window) == L"#32768" && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

POINT CentreOfClient(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return {rect.right / 2, rect.bottom / 2};
}

class ShellIntegrationTest : public TintaraTest {
 protected:
  // Minimises the main window as its title bar button does; true once it has gone to the
  // tray: hidden, one icon shown, and that icon not `previous`.
  bool MinimiseToTray(HWND previous = nullptr) {
    EXPECT_TRUE(PostMessageW(main_, WM_SYSCOMMAND, SC_MINIMIZE, 0));
    return WaitFor(
        [&] {
          const std::vector<HWND> icons = TrayIcons();
          return !IsWindowVisible(main_) && icons.size() == 1 && icons[0] != previous;
        },
        kDialogTimeout);
  }

  bool WaitForShownWithoutIcon() const {
    return WaitFor(
        [&] {
          return IsWindowVisible(main_) && !IsIconic(main_) && TrayIcons().empty() &&
                 ResurrectionWindows(process_->Id()) == 0;
        },
        kDialogTimeout);
  }

  // Right-clicks the icon and waits for its menu.
  // The icon's right-click menu. Wine's notification area now and then lets the first click
  // of a new icon go by; the click is made again when no menu came.
  HWND OpenTrayMenu() {
    const std::vector<HWND> icons = TrayIcons();
    if (icons.size() != 1) return nullptr;
    for (int attempt = 0; attempt < kTrayClickAttempts; ++attempt) {
      EXPECT_TRUE(ClickAt(icons[0], CentreOfClient(icons[0]), MouseButton::kRight));
      const HWND menu = WaitForValue([&] { return OpenMenu(process_->Id()); }, kTrayMenuTimeout);
      if (menu != nullptr) return menu;
    }
    return nullptr;
  }

  static constexpr int kTrayClickAttempts = 3;
  static constexpr std::chrono::milliseconds kTrayMenuTimeout{3000};
};

// ---- The notification area ----

constexpr std::string_view kTrayIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nShowTrayWhenMinimized=1\n";

TEST_F(ShellIntegrationTest, MinimiseGoesToOneTrayIconEvenTwiceAndItsMenuBringsTheWindowBack) {
  ASSERT_NE(StartProgram(kTrayIni), nullptr);
  EXPECT_TRUE(TrayIcons().empty());

  ASSERT_TRUE(MinimiseToTray()) << TrayIcons().size() << " icons";
  const HWND first = TrayIcons()[0];
  EXPECT_EQ(ResurrectionWindows(process_->Id()), 1u);
  // A second minimise replaces the icon: still exactly one.
  ASSERT_TRUE(MinimiseToTray(first)) << TrayIcons().size() << " icons";
  EXPECT_EQ(ResurrectionWindows(process_->Id()), 1u);
  // The shell's word that the task bar was made anew: the icon is added again, still one.
  const HWND second = TrayIcons()[0];
  ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::vector<HWND> icons = TrayIcons();
        return icons.size() == 1 && icons[0] != second;
      },
      kDialogTimeout))
      << TrayIcons().size() << " icons";

  HWND menu = OpenTrayMenu();
  ASSERT_NE(menu, nullptr) << "no menu on a right click";
  // The first item selected from the keyboard, to show the selection too.
  ASSERT_TRUE(SendKeys(VK_DOWN));
  Screenshot(menu, "tray-menu");
  // "显示主窗口", the first item.
  RECT item{};
  GetClientRect(menu, &item);
  ASSERT_TRUE(ClickAt(menu, {item.right / 2, 12}));
  EXPECT_TRUE(WaitForShownWithoutIcon()) << TrayIcons().size() << " icons";
  ExitProgram();
}

// The menu the icon opens, read from the program's own resources (another process cannot read
// an open menu's items under wine).
TEST_F(ShellIntegrationTest, TrayMenuHoldsItsFourItems) {
  const HMODULE exe = LoadLibraryExW(TintaraExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  const HMENU menu = LoadMenuW(exe, MAKEINTRESOURCEW(219));
  ASSERT_NE(menu, nullptr) << "no menu 219";
  const HMENU popup = GetSubMenu(menu, 0);
  struct Item {
    UINT id;
    std::string_view text;
  };
  const Item items[] = {{32784, "显示主窗口"}, {32792, "设置程序"}, {0, ""}, {32786, "退出程序"}};
  ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(std::size(items)));
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    wchar_t text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_ID;
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text) - 1);
    ASSERT_TRUE(GetMenuItemInfoW(popup, i, TRUE, &info));
    EXPECT_EQ(info.wID, items[i].id) << i;
    EXPECT_EQ(ToGbk(text), items[i].text) << i;
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, items[i].id == 0) << i;
  }
  DestroyMenu(menu);
  FreeLibrary(exe);
}

TEST_F(ShellIntegrationTest, DoubleClickOnTheTrayIconShowsTheWindow) {
  ASSERT_NE(StartProgram(kTrayIni), nullptr);
  ASSERT_TRUE(MinimiseToTray());
  const HWND icon = TrayIcons()[0];
  ASSERT_TRUE(ClickAt(icon, CentreOfClient(icon), MouseButton::kLeft, 2));
  EXPECT_TRUE(WaitForShownWithoutIcon()) << TrayIcons().size() << " icons";
  ExitProgram();
}

TEST_F(ShellIntegrationTest, SecondCopyRaisesTheWindowFromTheTrayAndTheIconGoes) {
  ASSERT_NE(StartProgram(kTrayIni), nullptr);
  ASSERT_TRUE(MinimiseToTray());
  AppProcess& second = app_->Start();
  EXPECT_TRUE(second.WaitForExit(kExitTimeout)) << "the second copy stays";
  EXPECT_TRUE(WaitForShownWithoutIcon()) << TrayIcons().size() << " icons";
  ExitProgram();
}

TEST_F(ShellIntegrationTest, ExitFromTheTrayMenuEndsTheProgramAndTakesTheIconAway) {
  ASSERT_NE(StartProgram(kTrayIni), nullptr);
  ASSERT_TRUE(MinimiseToTray());
  HWND menu = OpenTrayMenu();
  ASSERT_NE(menu, nullptr);
  RECT client{};
  GetClientRect(menu, &client);
  ASSERT_TRUE(ClickAt(menu, {client.right / 2, client.bottom - 12}));  // "退出程序", the last
  EXPECT_TRUE(process_->WaitForExit(kExitTimeout));
  EXPECT_TRUE(WaitFor([] { return TrayIcons().empty(); }, kDialogTimeout));
}

TEST_F(ShellIntegrationTest, WithoutTheTraySettingMinimiseIsTheUsualOne) {
  ASSERT_NE(StartProgram("[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nShowTrayWhenMinimized=0\n"),
            nullptr);
  ASSERT_TRUE(PostMessageW(main_, WM_SYSCOMMAND, SC_MINIMIZE, 0));
  EXPECT_TRUE(WaitFor([&] { return IsIconic(main_) != FALSE; }, kDialogTimeout));
  EXPECT_TRUE(TrayIcons().empty());
  EXPECT_EQ(ResurrectionWindows(process_->Id()), 0u);
  ExitProgram();
}

// ---- The about box ----

TEST_F(ShellIntegrationTest, AboutBoxFromTheSystemMenuAndTheCommandWithItsTexts) {
  ASSERT_NE(StartProgram("[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\n"), nullptr);
  struct Opening {
    UINT message;
    WPARAM command;
    bool close_box;  // closed by its title bar's close box, else by "确定"
  };
  const Opening openings[] = {{WM_SYSCOMMAND, IDM_ABOUTBOX, false}, {WM_COMMAND, ID_ABOUT, true}};
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.command);
    ASSERT_TRUE(PostMessageW(main_, opening.message, opening.command, 0));
    HWND about = WaitForValue(
        [&] {
          HWND box = FindTopLevelWindow(kAboutTitle, process_->Id());
          return box && IsWindowVisible(box) ? box : nullptr;
        },
        kDialogTimeout);
    ASSERT_NE(about, nullptr) << "no about box";
    struct Line {
      int id;
      std::string_view text;
    };
    const Line lines[] = {
        {1302, "Vexamor！ -  Huemira"},  // two spaces, unlike the main window's title
        {1303, "软件名称：Huemira（Tintara）"},
        {1304, "软件版本：1.0.0"},
        {1306, "Tintara 工作室"},
        {1307, "感谢广大用户对[Huemira]软件提出宝贵建议！"},
        {1308, "本软件为免费软件，欢迎自由传播。"},
    };
    for (const Line& line : lines) {
      EXPECT_EQ(WindowText(Control(about, line.id)), line.text) << line.id;
    }
    // The link is drawn in the link colour (its underline at least), red under the pointer.
    const HWND link = Control(about, 1306);
    RECT area{};
    GetWindowRect(link, &area);
    MapWindowPoints(HWND_DESKTOP, about, reinterpret_cast<POINT*>(&area), 2);
    const auto link_shows = [&](COLORREF colour) {
      const std::optional<Image> picture = CaptureSettledClient(about, kSettleTime, kDialogTimeout);
      if (!picture) return false;
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
          if (PixelAt(*picture, {x, y}) == colour) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(link_shows(RGB(0, 0, 255))) << "no link colour in the link";
    ASSERT_TRUE(MovePointerTo(link, CentreOfClient(link)));
    EXPECT_TRUE(WaitFor([&] { return link_shows(RGB(255, 0, 0)); }, kDialogTimeout))
        << "the link does not light up under the pointer";
    ASSERT_TRUE(MovePointerTo(about, {2, 2}));
    EXPECT_TRUE(WaitFor([&] { return link_shows(RGB(0, 0, 255)) && !link_shows(RGB(255, 0, 0)); },
                        kDialogTimeout))
        << "the link stays lit after the pointer left";
    Screenshot(about, opening.message == WM_SYSCOMMAND ? "about-box" : "about-box-command");

    ASSERT_TRUE(opening.close_box ? PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0) != 0
                                  : PressButton(about, IDOK));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(about); }, kDialogTimeout));
  }
  EXPECT_TRUE(process_->IsRunning());
  ExitProgram();
}

// ---- The background picture ----

// The right sixth of the client area is the colour scheme's second colour (scheme 6 of the
// default list: 15990779); its far right edge lies beyond every control.
constexpr COLORREF kPlainBand = 15990779;

POINT BandPoint(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right - 2, client.bottom / 2};
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Sample(std::wstring_view name) {
  const std::optional<std::string> bytes = ReadFileBytes(SamplePath(name));
  EXPECT_TRUE(bytes.has_value()) << "sample " << ToUtf8(name) << " missing";
  return bytes.value_or("");
}

// Pictures whose headers declare 65500 x 65500 around the few bytes of a small one: the
// decoder would reserve gigabytes for them, or fault.
constexpr unsigned kHugeSide = 65500;

void PutLe16(std::string& bytes, size_t pos, unsigned value) {
  bytes[pos] = static_cast<char>(value & 0xFF);
  bytes[pos + 1] = static_cast<char>(value >> 8);
}

std::string JpegOfHugeFrame(std::string jpeg) {
  // The segments after SOI up to the baseline frame header: FF, marker, big-endian length.
  for (size_t pos = 2; pos + 9 <= jpeg.size() && jpeg[pos] == '\xFF';) {
    if (jpeg[pos + 1] == '\xC0') {
      for (const size_t field : {pos + 5, pos + 7}) {  // height, width
        jpeg[field] = static_cast<char>(kHugeSide >> 8);
        jpeg[field + 1] = static_cast<char>(kHugeSide & 0xFF);
      }
      return jpeg;
    }
    const auto length_byte = [&](size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    pos += 2 + (length_byte(pos + 2) << 8 | length_byte(pos + 3));
  }
  ADD_FAILURE() << "no frame header in the sample JPEG";
  return jpeg;
}

std::string GifOfHugeScreen(std::string gif) {
  PutLe16(gif, 6, kHugeSide);
  PutLe16(gif, 8, kHugeSide);
  return gif;
}

std::string GifOfHugeImage(std::string gif) {
  // The sample has a global colour table and its image descriptor straight after it.
  const auto packed = static_cast<unsigned char>(gif[10]);
  const size_t descriptor = 13 + (3u << ((packed & 7) + 1));
  EXPECT_EQ(gif[descriptor], ',') << "no image descriptor after the colour table";
  PutLe16(gif, descriptor + 5, kHugeSide);
  PutLe16(gif, descriptor + 7, kHugeSide);
  return gif;
}

std::string BmpOfHugeBitmap(std::string bmp) {
  PutLe16(bmp, 18, kHugeSide);  // 32-bit width and height of the bitmap header
  PutLe16(bmp, 22, kHugeSide);
  return bmp;
}

std::string BackgroundIni(const std::wstring& path) {
  return "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nBackgroundPath=" + ToGbk(path) + "\n";
}

TEST_F(ShellIntegrationTest, MissingBackgroundIsReportedThenThePlainBackgroundAndNoSetting) {
  app_ = &NewApp();
  const std::wstring path = app_->PathOf("gone.jpg");
  ASSERT_TRUE(app_->Seed("Tintara.ini", CrLf(BackgroundIni(path))));
  process_ = &app_->Start();
  ASSERT_TRUE(process_->Started()) << "CreateProcess failed: " << process_->StartError();
  HWND box = WaitForMessageBox(*process_, kErrorCaption);
  ASSERT_NE(box, nullptr) << "no message for the missing picture";
  AnswerMessageBox(box, ToWide(kMissingBackgroundText) + L"\n" + path, IDOK, "missing-background");
  main_ = WaitForMainWindow(*process_);
  ASSERT_NE(main_, nullptr);
  EXPECT_EQ(SettledClientPixel(main_, BandPoint(main_), kSettleTime, kDialogTimeout), kPlainBand);
  ExitProgram();
  EXPECT_EQ(ReadIni(*app_).Value("Setting", "BackgroundPath"), "") << "the setting is emptied";
}

TEST_F(ShellIntegrationTest, BackgroundPicturesDrawAndBadFilesLeaveThePlainBackground) {
  const std::string jpeg = Sample(L"sample.jpg");
  // Bytes of no picture format, and a JPEG header with nothing decodable after it.
  std::string noise(4096, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
  struct Case {
    std::string_view name;
    std::string bytes;
    COLORREF expected;
    int tolerance;
  };
  const Case cases[] = {
      {"sample.jpg", jpeg, RGB(200, 40, 120), 6},  // lossy, a shade off
      {"sample.gif", Sample(L"sample.gif"), RGB(30, 160, 90), 0},
      {"sample.bmp", Sample(L"sample.bmp"), RGB(40, 90, 210), 0},
      {"text.jpg", "This is a text file, not a picture.\r\n", kPlainBand, 0},
      {"noise.gif", noise, kPlainBand, 0},
      {"header-only.jpg", jpeg.substr(0, 20), kPlainBand, 0},
      {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), kPlainBand, 0},
      {"empty.bmp", "", kPlainBand, 0},
      // A good picture made too big to read: the cap refuses it before decoding.
      {"huge.jpg", jpeg + std::string(100u << 20, '\0'), kPlainBand, 0},
      // Small files that declare pictures far too big to decode.
      {"huge-frame.jpg", JpegOfHugeFrame(jpeg), kPlainBand, 0},
      {"huge-screen.gif", GifOfHugeScreen(Sample(L"sample.gif")), kPlainBand, 0},
      {"huge-image.gif", GifOfHugeImage(Sample(L"sample.gif")), kPlainBand, 0},
      {"huge-bitmap.bmp", BmpOfHugeBitmap(Sample(L"sample.bmp")), kPlainBand, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    app_ = &NewApp(c.name);
    const std::wstring path = app_->PathOf(c.name);
    ASSERT_TRUE(app_->Seed(c.name, c.bytes));
    ASSERT_TRUE(app_->Seed("Tintara.ini", CrLf(BackgroundIni(path))));
    process_ = &app_->Start();
    ASSERT_TRUE(process_->Started()) << "CreateProcess failed: " << process_->StartError();
    main_ = WaitForMainWindow(*process_);  // fails on any message box
    ASSERT_NE(main_, nullptr);
    const std::optional<COLORREF> pixel =
        SettledClientPixel(main_, BandPoint(main_), kSettleTime, kDialogTimeout);
    ASSERT_TRUE(pixel.has_value());
    EXPECT_TRUE(Near(*pixel, c.expected, c.tolerance))
        << std::hex << "pixel " << *pixel << ", expected " << c.expected;
    if (c.name == "sample.jpg") Screenshot(main_, "jpeg-background");
    ExitProgram();
    EXPECT_EQ(app_->Read(c.name), c.bytes) << "the picture file is left as it was";
    EXPECT_EQ(ReadIni(*app_).Value("Setting", "BackgroundPath"), ToGbk(path));
  }
}

}  // namespace
}  // namespace tintara::ui
