// The current colour leaves the program as GBK text on the clipboard and comes back from it:
// the value list, "复制颜色" and "粘贴颜色" with the default formats.

#include <windows.h>

#include "driver/clipboard.h"
#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/window_search.h"
#include "tintara_session.h"

namespace tintara::ui {
namespace {

using ClipboardTest = TintaraTest;

constexpr int kCopyColorCommand = 32789;
constexpr int kPasteColorCommand = 32790;
constexpr int kValueListId = 1179;
constexpr int kRedEditId = 1006;
constexpr int kGreenEditId = 1007;
constexpr int kBlueEditId = 1008;

std::string RgbTexts(HWND main_window) {
  return WindowText(Control(main_window, kRedEditId)) + "," +
         WindowText(Control(main_window, kGreenEditId)) + "," +
         WindowText(Control(main_window, kBlueEditId));
}

TEST_F(ClipboardTest, CopyRendersTheCurrentColourAndPasteReadsItBack) {
  AppUnderTest& app = NewApp();
  // The first get-colour button is active and holds R 51, G 157, B 102.
  ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\n[GotColor]\n"
                                           "CurActiveGetColorButton=1\nGetColor1=6724915\n")));
  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process, "main-window");
  ASSERT_NE(main_window, nullptr);

  EXPECT_EQ(RgbTexts(main_window), "51,157,102");
  const std::vector<std::string> lines = ListBoxLines(Control(main_window, kValueListId));
  ASSERT_EQ(lines.size(), 8u) << "one line per template of the default list";
  EXPECT_EQ(lines[0], "[#%HR%HG%HB]#339D66");
  EXPECT_EQ(lines[1], "[0x00%HR%HG%HB]0x00339D66");
  EXPECT_EQ(lines[2], "[%R,%G,%B]51,157,102");
  EXPECT_EQ(lines[7], "[JustDigital]6724915");

  ASSERT_TRUE(SetClipboardBytes("not a colour"));
  ASSERT_TRUE(SendCommand(main_window, kCopyColorCommand));
  EXPECT_EQ(ReadClipboardBytes(), "#339D66");

  // Text that does not match the paste format changes nothing and says nothing.
  ASSERT_TRUE(SetClipboardBytes("绿色"));
  ASSERT_TRUE(SendCommand(main_window, kPasteColorCommand));
  EXPECT_EQ(RgbTexts(main_window), "51,157,102");
  EXPECT_TRUE(MessageBoxes(process.Id()).empty());

  ASSERT_TRUE(SetClipboardBytes("#00FF00"));
  ASSERT_TRUE(SendCommand(main_window, kPasteColorCommand));
  EXPECT_EQ(RgbTexts(main_window), "0,255,0");
  Screenshot(main_window, "after-paste");
  ASSERT_TRUE(ExitWithYes(process, main_window));
  EXPECT_EQ(ReadIni(app).Value("GotColor", "GetColor1"), "65280")
      << "the pasted colour lands on the active get-colour button";
}

}  // namespace
}  // namespace tintara::ui
