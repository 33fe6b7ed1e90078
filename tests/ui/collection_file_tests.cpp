// "Tintara.tcf" through the real program: a file saved as UTF-16 is read through the code page,
// and one it can read only in part is kept, byte for byte, before the save at the end of the
// run replaces it; the user is told once.

#include <string>
#include <string_view>
#include <vector>

#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "support/utf16_file.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

using namespace std::string_view_literals;

using CollectionFileTest = TintaraTest;

constexpr std::string_view kIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nAutoBackupData=0\n";
constexpr std::string_view kKeptCopyText =
    "对不起，颜色收藏夹文件中有无法读取的内容，没有载入。\n\n"
    "改写该文件之前，它原来的内容已经保留在下列文件中：\n";
// The group the files hold, as the program writes it back.
const std::string kWrittenGroup = "[组一]\r\n#FF0000 #00FF00\r\n";

TEST_F(CollectionFileTest, AFileReadInPartIsKeptOnceAndTheUserTold) {
  struct Case {
    std::string label;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"nul-byte", std::string("[组一]\r\n#FF0000 \0 #00FF00\r\n"sv)},
      // A group whose name code page 936 cannot hold.
      {"utf16-beyond-gbk",
       testing::Utf16File<wchar_t>(L"[组一]\r\n#FF0000 #00FF00\r\n[한]\r\n", false)},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    AppUnderTest& app = NewApp(row.label);
    ASSERT_TRUE(app.Seed("Tintara.ini", CrLf(kIni)));
    ASSERT_TRUE(app.Seed("Tintara.tcf", row.bytes));
    AppProcess& process = app.Start();
    HWND main_window = WaitForMainWindow(process, row.label);
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(PostSystemClose(main_window));
    HWND box = WaitForMessageBox(process, kHintCaption);
    ASSERT_NE(box, nullptr) << "the copy is not told";
    AnswerMessageBox(box, ToWide(kKeptCopyText) + app.PathOf("Tintara.tcf.unread"), IDOK,
                     row.label + "-kept");
    ASSERT_TRUE(process.WaitForExit(kExitTimeout));
    EXPECT_EQ(app.Read("Tintara.tcf.unread"), row.bytes);
    const std::string written = app.Read("Tintara.tcf").value_or("");
    EXPECT_NE(written.find(kWrittenGroup), std::string::npos) << written;

    // Written by the program now, the file is read whole: no second copy, nothing said.
    AppProcess& again = app.Start();
    HWND second_window = WaitForMainWindow(again);
    ASSERT_NE(second_window, nullptr);
    ExitQuietly(again, second_window);
    EXPECT_FALSE(app.Exists("Tintara.tcf.unread2"));
    EXPECT_EQ(app.Read("Tintara.tcf"), written);
  }
}

// Notepad's "Unicode" of a collection GBK can hold: read whole, written back in GBK.
TEST_F(CollectionFileTest, AUtf16FileIsReadThroughTheCodePage) {
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
    AppUnderTest& app = NewApp(big_endian ? "utf16be" : "utf16le");
    ASSERT_TRUE(app.Seed("Tintara.ini", CrLf(kIni)));
    ASSERT_TRUE(app.Seed(
        "Tintara.tcf", testing::Utf16File<wchar_t>(L"[组一]\r\n#FF0000 #00FF00\r\n", big_endian)));
    AppProcess& process = app.Start();
    HWND main_window = WaitForMainWindow(process);
    ASSERT_NE(main_window, nullptr);
    ExitQuietly(process, main_window);
    const std::string written = app.Read("Tintara.tcf").value_or("");
    EXPECT_NE(written.find(kWrittenGroup), std::string::npos) << written;
    EXPECT_FALSE(app.Exists("Tintara.tcf.unread"));
  }
}

}  // namespace
}  // namespace tintara::ui
