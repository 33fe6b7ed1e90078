#include "tintara_session.h"

#include <windows.h>

#include <cwchar>
#include <ios>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "resources/resource.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

std::string DescribeMessageBoxes(DWORD process_id) {
  std::string description;
  for (HWND box : MessageBoxes(process_id)) {
    description += "\n  [" + GbkToUtf8(WindowText(box)) + "] " + GbkToUtf8(MessageBoxText(box));
  }
  return description.empty() ? " none" : description;
}

// A visible dialog of the process besides the main window: the splash window, which closes
// within half a second of the main window's set-up and hands the activation on as it goes.
bool OtherDialogShown(DWORD process_id, HWND main_window) {
  for (HWND window : TopLevelWindows(process_id)) {
    wchar_t class_name[16] = {};
    GetClassNameW(window, class_name, 16);
    if (window != main_window && IsWindowVisible(window) && wcscmp(class_name, L"#32770") == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

HWND FrozenDesktop() {
  const HWND frozen = FindWindowW(L"TintaraFrozenScreen", nullptr);
  if (!frozen || !IsWindowVisible(frozen)) return nullptr;
  RECT box{};
  return GetWindowRgnBox(frozen, &box) == NULLREGION ? nullptr : frozen;
}

std::string CrLf(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

namespace {

constexpr KeyExpectation kFirstRunKeys[] = {
    {"Setting", "IsFirstRun", "0"},
    {"Setting", "IsTopMost", "1"},
    {"Setting", "CloseToolTip", "0"},
    {"Setting", "ButtonDownWhenGetColor", "1"},
    {"Setting", "LetMultipleRun", "0"},
    {"Setting", "ConfirmBeforeExit", "1"},
    {"Setting", "ShowTrayWhenMinimized", "1"},
    {"Setting", "HideWindowWhenGetColor", "0"},
    {"Setting", "DontSaveColor", "0"},
    {"Setting", "BeepWhenError", "1"},
    {"Setting", "AutoSimplifyWindow", "0"},
    {"Setting", "ShowAdvancedOption", "1"},
    {"Setting", "ShowMainMenu", "1"},
    {"Setting", "AutoBackupData", "1"},
    {"Setting", "AutoBackupDataTimes", "5"},
    {"Setting", "GetAroundColor", "1"},
    {"Setting", "ExchangeEnterAndESCWhenGetColor", "0"},
    {"Setting", "AutoCopyWhenDBClkCA", "0"},
    {"Setting", "AutoCopyAfterGetColorWhileMainWndHide", "0"},
    {"Setting", "AutoMvCursorAfterGettingColor", "1"},
    {"Setting", "ColorStyleSetting", "6"},
    {"Setting", "BackgroundPath", ""},
    {"Setting", "ClipboardColorFormat", ""},
    {"Setting", "TooltipColorFormat", ""},
    {"Setting", "PasteColorFormat", ""},
    {"Setting", "InputColorFormat", ""},
    {"Setting", "ZoomHintColorFormat", ""},
    {"Setting", "ColorAroundTitleColorFormat", ""},
    {"Setting", "ColorFormats",
     "#%HR%HG%HB@0x00%HR%HG%HB@%R,%G,%B@%L,%a,%b@&H00%HR%HG%HB@$00%HR%HG%HB@Color(%R,%G,%B)@"
     "JustDigital"},
    {"Setting", "TotalUndoNum", "16"},
    {"Setting", "ZoomSize", "4"},
    {"Setting", "ZoomWidth", "100"},
    {"Setting", "CursorStyleOfGettingColor", "131"},
    {"Setting", "GetColorVirtualKeyCode", "87"},
    {"Setting", "GetColorModifiers", "3"},
    {"Setting", "UserCursorFile", ""},
    {"Setting", "DefaultAddToColorType", "默认颜色组"},
    {"Setting", "OptionColorStyleSetting",
     "红色:222:15990779|橙色:52987:15990779|黄色:65535:15990779|绿色:5177236:15990779|"
     "青色:15509504:15990779|蓝色:15496960:15990779|紫色:6696294:15990779|"
     "自定义:6724710:15990779"},
    {"Setting", "SampleSize", "1"},
    {"Setting", "SampleMode", "0"},
    {"Setting", "FreezeScreenOnHotKey", "0"},
    {"Other", "WindowLeft", std::nullopt},
    {"Other", "WindowTop", std::nullopt},
    {"Other", "ColorWindowLeft", std::nullopt},
    {"Other", "ColorWindowTop", std::nullopt},
    {"Other", "ColorWindowWidth", std::nullopt},
    {"Other", "ColorWindowHeight", std::nullopt},
    {"Other", "ChangingTestTextColor", "0"},
    {"Other", "ColorCollectorBtnWidth", "24"},
    {"Other", "ColorCollectorBtnHeight", "48"},
    {"Other", "CommixUpColor", "6724915"},
    {"Other", "CommixDownColor", "6697830"},
    {"Other", "CommixUpColorRate", "48"},
    {"Other", "TestColor", "16777215"},
    {"GotColor", "CurActiveGetColorButton", "1"},
    {"GotColor", "GetColor1", "6724915"},
    {"GotColor", "GetColor2", "10079436"},
    {"GotColor", "GetColor3", "10066329"},
    {"GotColor", "GetColor4", "6724044"},
    {"GotColor", "GetColor5", "10066329"},
    {"GotColor", "GetColor6", "6724044"},
    {"SavedColor", "CurSavePos", "0"},
};

}  // namespace

std::span<const KeyExpectation> SavedKeysOfFirstRun() { return kFirstRunKeys; }

void TintaraTest::SetUp() {
  // A copy left over from elsewhere would make every start here end as a second copy.
  ASSERT_EQ(FindTopLevelWindow(kMainWindowTitle), nullptr)
      << "a copy of Tintara is already running";
}

void TintaraTest::TearDown() {
  if (!HasFailure()) return;
  if (const auto screen = CaptureScreen()) {
    SavePng(*screen, JoinPath(ScreenshotDirectory(), ToWide(TestName() + "-failure.png")));
  }
  for (const auto& app : apps_) app->KeepDirectory();
}

AppUnderTest& TintaraTest::NewApp(std::string_view label, std::wstring_view suffix) {
  return NewAppIn(WorkRoot(), label, suffix);
}

AppUnderTest& TintaraTest::NewAppIn(const std::wstring& root, std::string_view label,
                                    std::wstring_view suffix) {
  for (const auto& app : apps_) app->StopAll();
  std::string name = TestName();
  if (!label.empty()) name.append("-").append(label);
  apps_.push_back(std::make_unique<AppUnderTest>(name, root, suffix));
  return *apps_.back();
}

HWND TintaraTest::WaitForMainWindow(const AppProcess& process, std::string_view screenshot_label) {
  HWND main_window = nullptr;
  bool box_open = false;
  const bool shown = WaitFor(
      [&] {
        box_open = !MessageBoxes(process.Id()).empty();
        main_window = FindTopLevelWindow(kMainWindowTitle, process.Id());
        return box_open || !process.IsRunning() ||
               (main_window != nullptr && IsWindowVisible(main_window) &&
                !OtherDialogShown(process.Id(), main_window));
      },
      kStartTimeout);
  if (!shown || box_open || !process.IsRunning()) {
    ADD_FAILURE() << "no main window (running: " << process.IsRunning() << ", exit code 0x"
                  << std::hex << process.ExitCode() << std::dec
                  << "); message boxes:" << DescribeMessageBoxes(process.Id());
    return nullptr;
  }
  if (!screenshot_label.empty()) Screenshot(main_window, screenshot_label);
  return main_window;
}

HWND TintaraTest::BeginCompactPickOnButton1() {
  const HWND button = Control(main_, IDC_GET_COLOR1);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  const HWND compact = WaitForValue(
      [&]() -> HWND {
        const HWND found = FindTopLevelWindow(kCompactTitle, process_->Id());
        return found && IsWindowVisible(found) ? found : nullptr;
      },
      kDialogTimeout);
  EXPECT_NE(compact, nullptr) << "no compact window";
  return compact;
}

HWND TintaraTest::WaitForMessageBox(const AppProcess& process, std::string_view caption) {
  return WaitForMessageBox(process, ToWide(caption));
}

HWND TintaraTest::WaitForMessageBox(const AppProcess& process, std::wstring_view caption) {
  HWND box = WaitForValue(
      [&]() -> HWND {
        if (caption.empty()) {
          const auto boxes = MessageBoxes(process.Id());
          return boxes.empty() ? nullptr : boxes.front();
        }
        return FindMessageBox(process.Id(), caption);
      },
      kStartTimeout);
  if (box == nullptr) {
    ADD_FAILURE() << "no message box titled [" << ToUtf8(caption)
                  << "]; message boxes:" << DescribeMessageBoxes(process.Id());
  }
  return box;
}

void TintaraTest::AnswerMessageBox(HWND box, std::string_view text, int button,
                                   std::string_view label) {
  AnswerMessageBox(box, ToWide(text), button, label);
}

void TintaraTest::AnswerMessageBox(HWND box, std::wstring_view text, int button,
                                   std::string_view label) {
  const std::wstring shown = MessageBoxWideText(box);
  EXPECT_EQ(shown, text) << "shown: " << ToUtf8(shown) << "\nexpected: " << ToUtf8(text);
  Screenshot(box, label);
  EXPECT_TRUE(PressButton(box, button)) << "the message box has no button " << button;
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kDialogTimeout))
      << "the message box did not close";
}

void TintaraTest::ExpectMessageBox(const AppProcess& process, std::string_view caption,
                                   std::string_view text, std::string_view label) {
  HWND box = WaitForMessageBox(process, caption);
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box, text, IDOK, label);
}

void TintaraTest::ExpectNoMessageBox(const AppProcess& process) {
  EXPECT_TRUE(MessageBoxes(process.Id()).empty()) << "a message box is open";
}

void TintaraTest::ExitQuietly(const AppProcess& process, HWND main_window) {
  ASSERT_TRUE(PostSystemClose(main_window));
  EXPECT_TRUE(process.WaitForExit(kExitTimeout)) << "the program did not end";
}

AppProcess& TintaraTest::LaunchProgram(std::string_view ini, std::string_view label,
                                       std::initializer_list<SeedFile> files) {
  app_ = &NewApp(label);
  EXPECT_TRUE(app_->Seed("Tintara.ini", CrLf(ini)));
  for (const SeedFile& file : files) EXPECT_TRUE(app_->Seed(file.name, file.content)) << file.name;
  process_ = &app_->Start();
  EXPECT_TRUE(process_->Started()) << "CreateProcess failed: " << process_->StartError();
  return *process_;
}

HWND TintaraTest::StartProgram(std::string_view ini, std::string_view label,
                               std::initializer_list<SeedFile> files) {
  main_ = WaitForMainWindow(LaunchProgram(ini, label, files));
  return main_;
}

bool TintaraTest::ExitWithYes(const AppProcess& process, HWND main_window) {
  if (!PostSystemClose(main_window)) {
    ADD_FAILURE() << "cannot post the close command";
    return false;
  }
  HWND question = WaitForMessageBox(process, kHintCaption);
  if (question == nullptr) return false;
  AnswerMessageBox(question, kConfirmExitText, IDYES, "confirm-exit");
  const bool ended = process.WaitForExit(kExitTimeout);
  EXPECT_TRUE(ended) << "the program did not end after Yes";
  return ended;
}

void TintaraTest::Screenshot(HWND window, std::string_view label) {
  const std::wstring path =
      JoinPath(ScreenshotDirectory(), ToWide(TestName() + "-" + std::string(label) + ".png"));
  EXPECT_TRUE(SaveWindowScreenshot(window, path)) << "screenshot " << ToUtf8(path);
}

IniDocument TintaraTest::ReadIni(const AppUnderTest& app, std::string_view name) {
  const auto bytes = app.Read(name);
  EXPECT_TRUE(bytes.has_value()) << name << " is missing";
  return IniDocument::Parse(bytes.value_or(""));
}

std::string TintaraTest::Rgb() const {
  return WindowText(Control(main_, IDC_EDIT_RED)) + "," +
         WindowText(Control(main_, IDC_EDIT_GREEN)) + "," +
         WindowText(Control(main_, IDC_EDIT_BLUE));
}

HWND TintaraTest::Magnifier() const {
  constexpr int kMagnifierWidth = 100;  // ZoomWidth's default
  constexpr int kMagnifierHeight = kMagnifierWidth + 20;
  for (HWND window : TopLevelWindows(process_->Id())) {
    RECT rect{};
    GetWindowRect(window, &rect);
    if (window != main_ && IsWindowVisible(window) && rect.right - rect.left == kMagnifierWidth &&
        rect.bottom - rect.top == kMagnifierHeight) {
      return window;
    }
  }
  return nullptr;
}

std::string TintaraTest::TestName() const {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

// The program's file dialog with this title: the name typed into it, then OK.
void ChooseFile(const AppProcess& process, std::string_view title, const std::wstring& path) {
  const HWND dialog =
      WaitForValue([&] { return FindTopLevelWindow(title, process.Id()); }, kDialogTimeout);
  ASSERT_NE(dialog, nullptr) << GbkToUtf8(title);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(dialog) != 0; }, kDialogTimeout));
  // The name field: the edit inside the name combo box (1148).
  HWND name = Control(dialog, 1148);
  while (name && ClassName(name) != L"Edit") name = GetWindow(name, GW_CHILD);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(SendWithTimeout(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str())));
  ASSERT_TRUE(PressButton(dialog, IDOK));
}

}  // namespace tintara::ui
