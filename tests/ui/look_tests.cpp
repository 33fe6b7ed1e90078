// The program's own look: the band across the top of the main window, the drawn controls of
// every secondary window (still used from the keyboard), and every caption of every dialog
// wide enough for its text.

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "driver/window_search.h"
#include "resources/resource.h"
#include "tintara_session.h"

namespace tintara::ui {
namespace {

constexpr std::chrono::milliseconds kQuiet{300};

class LookTest : public TintaraTest {};

// Left of the slider, in the top row and near the bottom: nothing covers either point.
constexpr POINT kTopPoint = {2, 1};
POINT LowPoint(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {2, client.bottom - 2};
}

bool Pale(COLORREF c) { return GetRValue(c) >= 190 && GetGValue(c) >= 190 && GetBValue(c) >= 190; }

TEST_F(LookTest, TheProgramsBandLiesAcrossTheTopUnlessTheUserHasAPicture) {
  ASSERT_NE(StartProgram(kQuietIni, "top-band"), nullptr);
  const std::optional<Image> client = CaptureSettledClient(main_, kQuiet, kDialogTimeout);
  ASSERT_TRUE(client.has_value());
  const COLORREF top = PixelAt(*client, kTopPoint);
  const COLORREF low = PixelAt(*client, LowPoint(main_));
  // The band's soft stripes over the scheme's deep blue at the left edge.
  EXPECT_TRUE(Pale(top)) << std::hex << top;
  EXPECT_TRUE(GetRValue(low) < 40 && GetBValue(low) > 200) << std::hex << low;
  ExitProgram();

  // A path relative to the working directory, where the picture is put.
  const std::string bmp = *ReadFileBytes(SamplePath(L"sample.bmp"));
  ASSERT_NE(StartProgram(std::string(kQuietIni) + "BackgroundPath=own.bmp\n", "own-picture",
                         {{"own.bmp", bmp}}),
            nullptr);
  const std::optional<Image> own = CaptureSettledClient(main_, kQuiet, kDialogTimeout);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(PixelAt(*own, kTopPoint), RGB(40, 90, 210)) << "the user's picture covers the band";
  ExitProgram();
}

// ---- Drawn controls ----

constexpr COLORREF kLitFace = RGB(226, 231, 242);

// The control `id` anywhere in the window: the settings sheet holds its pages' controls a
// level down.
HWND Descendant(HWND window, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        if (GetDlgCtrlID(child) != s->id) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool OwnerDrawn(HWND button) {
  return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

// A point of a button's face clear of its edge and its centred caption.
constexpr POINT kFacePoint = {4, 6};

std::optional<COLORREF> FaceOf(HWND button) {
  return SettledClientPixel(button, kFacePoint, kQuiet, kDialogTimeout);
}

class DrawnControlsTest : public TintaraTest {
 protected:
  HWND OpenWindow(int command, std::string_view title) {
    EXPECT_TRUE(PostCommand(main_, command));
    return WaitForValue(
        [&]() -> HWND {
          const HWND found = FindTopLevelWindow(title, process_->Id());
          return found && IsWindowVisible(found) ? found : nullptr;
        },
        kDialogTimeout);
  }

  // The button's face at rest, lit while the pointer is over it and at rest again once the
  // pointer has left (the button polls for that).
  void ExpectFaceAndLight(HWND window, HWND button) {
    SetForegroundWindow(window);
    RECT rect{};
    GetClientRect(button, &rect);
    ASSERT_TRUE(MovePointerTo(window, {-40, -40}));
    EXPECT_EQ(FaceOf(button), GetSysColor(COLOR_BTNFACE)) << "at rest";
    ASSERT_TRUE(MovePointerTo(button, {rect.right / 2, rect.bottom / 2}));
    EXPECT_TRUE(WaitFor([&] { return FaceOf(button) == kLitFace; }, kDialogTimeout))
        << "not lit under the pointer";
    Screenshot(window, "lit");
    ASSERT_TRUE(MovePointerTo(button, {rect.right + 60, rect.bottom + 60}));
    EXPECT_TRUE(
        WaitFor([&] { return FaceOf(button) == GetSysColor(COLOR_BTNFACE); }, kDialogTimeout))
        << "still lit after the pointer left";
  }

  static void ExpectDrawn(HWND window, std::initializer_list<int> buttons,
                          std::initializer_list<int> edits) {
    for (const int id : buttons) {
      const HWND button = Descendant(window, id);
      ASSERT_NE(button, nullptr) << "no control " << id;
      EXPECT_TRUE(OwnerDrawn(button)) << "control " << id << " is not drawn by the program";
      EXPECT_FALSE(WideWindowText(button).empty()) << "control " << id << " lost its text";
    }
    for (const int id : edits) {
      const HWND edit = Descendant(window, id);
      ASSERT_NE(edit, nullptr) << "no edit " << id;
      EXPECT_FALSE(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "edit " << id;
    }
  }

  static bool Hidden(HWND window) {
    return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kDialogTimeout);
  }

  // Space on a drawn check box, posted to it: it ticks as a check box does.
  static void ExpectSpaceTicks(HWND check_box) {
    const LRESULT before = SendMessageW(check_box, BM_GETCHECK, 0, 0);
    ASSERT_TRUE(PostKey(check_box, VK_SPACE));
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(check_box, BM_GETCHECK, 0, 0) != before; },
                        kDialogTimeout))
        << "Space did not tick the box";
  }
};

constexpr int kPaletteCommand = 32797;
constexpr int kCommonColorsCommand = 32829;
constexpr int kCollectionCommand = 32809;
constexpr int kAboutCommand = 32774;
constexpr int kSettingsCommand = 32781;

TEST_F(DrawnControlsTest, PaletteButtonsAndCheckBoxAreDrawnAndKeepTheirKeys) {
  ASSERT_NE(StartProgram(kQuietIni), nullptr);
  const HWND palette = OpenWindow(kPaletteCommand, "调色器 - Huemira");
  ASSERT_NE(palette, nullptr);
  ExpectDrawn(palette, {IDOK, IDCANCEL, IDC_PALETTE_WEB_SAFE}, {});
  ExpectFaceAndLight(palette, Control(palette, IDCANCEL));
  ExpectSpaceTicks(Control(palette, IDC_PALETTE_WEB_SAFE));
  // Alt+C, the mnemonic of "取消(&C)", still presses it.
  SetForegroundWindow(palette);
  ASSERT_TRUE(SendKeys('C', {VK_MENU}));
  EXPECT_TRUE(Hidden(palette)) << "Alt+C did not cancel";
  ExitProgram();
}

TEST_F(DrawnControlsTest, CommonColoursButtonsAndEditsAreDrawnAndKeepTheirKeys) {
  ASSERT_NE(StartProgram(kQuietIni), nullptr);
  const HWND common = OpenWindow(kCommonColorsCommand, "获取常见颜色 - Huemira");
  ASSERT_NE(common, nullptr);
  ExpectDrawn(common, {IDC_COMMON_APPLY_FILTER, IDC_COMMON_CHOOSE},
              {IDC_COMMON_FILTER, IDC_COMMON_CODE});
  ExpectFaceAndLight(common, Control(common, IDC_COMMON_APPLY_FILTER));
  SetForegroundWindow(common);
  ASSERT_TRUE(SendKeys('S', {VK_MENU}));
  EXPECT_TRUE(Hidden(common)) << "Alt+S did not choose";
  ExitProgram();
}

TEST_F(DrawnControlsTest, CollectionButtonsAreDrawnAndKeepTheirKeys) {
  ASSERT_NE(StartProgram(kQuietIni), nullptr);
  const HWND collection = OpenWindow(kCollectionCommand, "颜色收藏夹 - Huemira");
  ASSERT_NE(collection, nullptr);
  ExpectDrawn(
      collection,
      {IDC_COLLECTION_ADD, IDC_COLLECTION_DELETE, IDC_COLLECTION_APPLY, IDC_COLLECTION_DEFAULT},
      {IDC_COLLECTION_WIDTH, IDC_COLLECTION_HEIGHT});
  ExpectFaceAndLight(collection, Control(collection, IDC_COLLECTION_DEFAULT));
  // Alt+E, "默认&E", puts the default size back into the edits.
  ASSERT_TRUE(SetWindowTextGbk(Control(collection, IDC_COLLECTION_WIDTH), "30"));
  SetForegroundWindow(collection);
  ASSERT_TRUE(SendKeys('E', {VK_MENU}));
  EXPECT_TRUE(WaitFor([&] { return WindowText(Control(collection, IDC_COLLECTION_WIDTH)) == "24"; },
                      kDialogTimeout))
      << WindowText(Control(collection, IDC_COLLECTION_WIDTH));
  ExitProgram();
}

TEST_F(DrawnControlsTest, AboutBoxButtonIsDrawnAndEnterStillCloses) {
  ASSERT_NE(StartProgram(kQuietIni), nullptr);
  const HWND about = OpenWindow(kAboutCommand, "关于 Huemira");
  ASSERT_NE(about, nullptr);
  ExpectDrawn(about, {IDOK}, {});
  ExpectFaceAndLight(about, Control(about, IDOK));
  SetForegroundWindow(about);
  ASSERT_TRUE(SendKeys(VK_RETURN));
  EXPECT_TRUE(Hidden(about)) << "Enter did not close the box";
  ExitProgram();
}

TEST_F(DrawnControlsTest, SettingsSheetButtonsAndCheckBoxesAreDrawnAndKeepTheirKeys) {
  ASSERT_NE(StartProgram(kQuietIni), nullptr);
  const HWND sheet = OpenWindow(kSettingsCommand, "程序设置");
  ASSERT_NE(sheet, nullptr);
  ExpectDrawn(sheet,
              {IDOK, IDCANCEL, IDC_LET_MULTIPLE_RUN, IDC_CLOSE_TOOLTIP, IDC_SHOW_ADVANCED_OPTION},
              {});
  ExpectFaceAndLight(sheet, Control(sheet, IDCANCEL));
  ExpectSpaceTicks(Descendant(sheet, IDC_LET_MULTIPLE_RUN));
  SetForegroundWindow(sheet);
  ASSERT_TRUE(SendKeys(VK_ESCAPE));
  EXPECT_TRUE(Hidden(sheet)) << "Esc did not close the sheet";
  ExitProgram();
}

// ---- Captions ----

// Every static text of every dialog template of Tintara.exe, made into a hidden window with
// the template's own font (the stand-in fonts have the dialogs' metrics): the text, laid out
// as the static lays it out, must fit the static. A caption one character too narrow loses
// that character on the screen.
struct CaptionMisfit {
  int dialog;
  std::string text;  // UTF-8
  SIZE needed;
  SIZE has;
};

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

bool IsTextStatic(HWND control) {
  if (ClassName(control) != L"Static") return false;
  switch (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: return true;
  }
  return false;
}

std::optional<CaptionMisfit> Misfit(int dialog, HWND control) {
  const std::wstring text = WideWindowText(control);
  if (text.empty()) return std::nullopt;
  RECT client{};
  GetClientRect(control, &client);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  const HDC dc = GetDC(control);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // One line unless the static wraps and has room for a second line.
  const LONG type = style & SS_TYPEMASK;
  const bool wraps =
      type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP && client.bottom >= 2 * metrics.tmHeight;
  UINT format = DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  RECT needed = {0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  if (needed.right <= client.right && needed.bottom <= client.bottom) return std::nullopt;
  return CaptionMisfit{
      dialog, ToUtf8(text), {needed.right, needed.bottom}, {client.right, client.bottom}};
}

BOOL CALLBACK CollectDialogId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) {
  if (IS_INTRESOURCE(name)) {
    reinterpret_cast<std::vector<int>*>(ids)->push_back(
        static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
  }
  return TRUE;
}

TEST(CaptionTest, EveryStaticCaptionOfEveryDialogFitsItsText) {
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  const HMODULE exe = LoadLibraryExW(TintaraExePath().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  std::vector<int> dialogs;
  EnumResourceNamesW(exe, RT_DIALOG, CollectDialogId, reinterpret_cast<LONG_PTR>(&dialogs));
  ASSERT_GE(dialogs.size(), 10u) << "the templates were not found";
  // The property pages are child windows: they need a parent.
  const HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                      nullptr, nullptr);
  std::vector<CaptionMisfit> misfits;
  int statics = 0;
  for (const int id : dialogs) {
    const HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(id), RT_DIALOG);
    const auto* dialog_template =
        static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(exe, found)));
    const HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog_template,
                                                   parent, QuietDialogProc, 0);
    EXPECT_NE(dialog, nullptr) << "dialog " << id;
    if (!dialog) continue;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsTextStatic(child)) continue;
      ++statics;
      if (auto misfit = Misfit(id, child)) misfits.push_back(*misfit);
    }
    DestroyWindow(dialog);
  }
  DestroyWindow(parent);
  FreeLibrary(exe);
  EXPECT_GE(statics, 20) << "the captions were not found";
  for (const CaptionMisfit& m : misfits) {
    ADD_FAILURE() << "dialog " << m.dialog << ": \"" << m.text << "\" needs " << m.needed.cx
                  << " x " << m.needed.cy << " pixels, has " << m.has.cx << " x " << m.has.cy;
  }
}

}  // namespace
}  // namespace tintara::ui
