// The program's own look: the band across the top of the main window, and every caption of
// every dialog wide enough for its text.

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/controls.h"
#include "driver/files.h"
#include "driver/gbk_text.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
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
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // One line unless the static wraps and has room for a second line.
  const LONG type = style & SS_TYPEMASK;
  const bool wraps = type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP &&
                     client.bottom >= 2 * metrics.tmHeight;
  UINT format = DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  RECT needed = {0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  if (needed.right <= client.right && needed.bottom <= client.bottom) return std::nullopt;
  return CaptionMisfit{dialog, ToUtf8(text), {needed.right, needed.bottom},
                       {client.right, client.bottom}};
}

BOOL CALLBACK CollectDialogId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) {
  if (IS_INTRESOURCE(name)) {
    reinterpret_cast<std::vector<int>*>(ids)->push_back(static_cast<int>(
        reinterpret_cast<ULONG_PTR>(name)));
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
  const HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 800, 600, nullptr,
                                      nullptr, nullptr, nullptr);
  std::vector<CaptionMisfit> misfits;
  int statics = 0;
  for (const int id : dialogs) {
    const HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(id), RT_DIALOG);
    const auto* dialog_template = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(exe, found)));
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
    ADD_FAILURE() << "dialog " << m.dialog << ": \"" << m.text << "\" needs " << m.needed.cx << " x "
                  << m.needed.cy << " pixels, has " << m.has.cx << " x " << m.has.cy;
  }
}

}  // namespace
}  // namespace tintara::ui
