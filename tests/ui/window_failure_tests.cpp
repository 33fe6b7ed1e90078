// A window the program cannot make is told, not silently missing: a copy of the program with
// one dialog template broken says which window failed when its command runs, and goes on.

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "resources/resource.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

constexpr WORD kResourceLanguage = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// A dialog template whose one control is of a class nobody registered: the platform refuses
// to make a dialog whose control it cannot make. (Removing the template outright would do as
// well, but wine's resource update does not remove.)
std::vector<WORD> UnmakeableTemplate() {
  std::vector<WORD> words;
  const auto add_dword = [&](DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
  };
  const auto add_words = [&](std::initializer_list<WORD> values) {
    for (const WORD value : values) words.push_back(value);
  };
  const auto add_text = [&](std::wstring_view text) {
    for (const wchar_t c : text) words.push_back(static_cast<WORD>(c));
    words.push_back(0);
  };
  add_dword(WS_POPUP | WS_CAPTION);  // style
  add_dword(0);                      // extended style
  words.push_back(1);                // one control
  add_words({0, 0, 100, 50});
  add_words({0, 0});                         // no menu, the dialog class
  add_text(L"");                             // title
  if (words.size() % 2) words.push_back(0);  // the control starts on a DWORD
  add_dword(WS_CHILD | WS_VISIBLE);
  add_dword(0);
  add_words({5, 5, 20, 10, 100});  // place and id
  add_text(L"NoSuchWindowClass");
  add_text(L"");
  words.push_back(0);  // no creation data
  return words;
}

// Replaces dialog template `id` of the program file at `exe` by one it cannot make.
bool BreakDialogTemplate(const std::wstring& exe, int id) {
  HANDLE update = BeginUpdateResourceW(exe.c_str(), FALSE);
  if (!update) return false;
  std::vector<WORD> broken = UnmakeableTemplate();
  const bool replaced = UpdateResourceW(update, MAKEINTRESOURCEW(5) /* RT_DIALOG */,
                                        MAKEINTRESOURCEW(id), kResourceLanguage, broken.data(),
                                        static_cast<DWORD>(broken.size() * sizeof(WORD))) != FALSE;
  return EndUpdateResourceW(update, !replaced) && replaced;
}

class WindowFailureTest : public TintaraTest {
 protected:
  // Starts a copy of the program, in a fresh working directory, that cannot make dialog `id`.
  HWND StartWithout(int id, std::string_view label) {
    app_ = &NewApp(label);
    EXPECT_TRUE(app_->Seed("Tintara.ini", CrLf(kQuietIni)));
    const std::wstring exe = app_->InstallCopy("Tintara.exe");
    EXPECT_FALSE(exe.empty());
    EXPECT_TRUE(BreakDialogTemplate(exe, id)) << "the copy could not be changed";
    process_ = &app_->Start(exe);
    main_ = WaitForMainWindow(*process_);
    return main_;
  }
};

TEST_F(WindowFailureTest, AWindowThatCannotBeMadeIsNamedInAnErrorBox) {
  struct Case {
    std::string_view label;
    int broken_template;
    int command;
    std::string_view text;
    std::string_view still_open;  // the title of the window that opens all the same
  };
  const Case cases[] = {
      {"palette", IDD_PALETTE, ID_PALETTE, "对不起，无法打开窗口（调色器）！", ""},
      // The sheet opens with the pages it could make.
      {"settings-page", IDD_SETTINGS_GENERAL, ID_SETTINGS, "对不起，无法打开窗口（一般设置）！",
       "程序设置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(StartWithout(c.broken_template, c.label), nullptr);
    // Posted: the box is modal and holds the command until it is answered.
    ASSERT_TRUE(PostCommand(main_, c.command));
    HWND box = WaitForMessageBox(*process_, kErrorCaption);
    ASSERT_NE(box, nullptr) << "the failure was not told";
    AnswerMessageBox(box, c.text, IDOK, c.label);
    if (!c.still_open.empty()) {
      HWND open = FindTopLevelWindow(c.still_open, process_->Id());
      ASSERT_NE(open, nullptr);
      ASSERT_TRUE(PressButton(open, IDCANCEL));
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(open); }, kDialogTimeout));
    }
    // The program goes on: another command works, and it ends as usual.
    ASSERT_TRUE(SendCommand(main_, ID_INVERT_COLOR));
    ExpectNoMessageBox(*process_);
    ExitProgram();
    EXPECT_EQ(process_->ExitCode(), 0u);
  }
}

}  // namespace
}  // namespace tintara::ui
