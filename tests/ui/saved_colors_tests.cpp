// "SavedColors.dat" through the real program: a file it can read only in part is kept, byte for
// byte, before the save at the end of the run replaces it.

#include <string>
#include <string_view>
#include <vector>

#include "tintara_session.h"

namespace tintara::ui {
namespace {

using namespace std::string_view_literals;

using SavedColorsTest = TintaraTest;

struct UnreadCase {
  std::string label;
  std::string bytes;
  std::string saved;  // what the run writes back: the colours read before the first bad item
};

TEST_F(SavedColorsTest, AFileReadOnlyInPartIsKeptBesideIt) {
  const std::vector<UnreadCase> cases = {
      {"utf8-bom",
       "\xEF\xBB\xBF"
       "255 65280 ",
       ""},
      {"utf16",
       std::string("\xFF\xFE"
                   "2\0"
                   "5\0"
                   "5\0"
                   " \0"sv),
       ""},
      {"nul-byte", std::string("255 65280\0 16711680 "sv), "255 65280 "},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF"sv), ""},
      {"word-in-the-middle", "255 blue 65280 ", "255 "},
  };
  for (const UnreadCase& row : cases) {
    SCOPED_TRACE(row.label);
    AppUnderTest& app = NewApp(row.label);
    ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\nAutoBackupData=0\n")));
    ASSERT_TRUE(app.Seed("SavedColors.dat", row.bytes));
    AppProcess& process = app.Start();
    HWND main_window = WaitForMainWindow(process, row.label);
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(ExitWithYes(process, main_window));
    EXPECT_EQ(app.Read("SavedColors.dat.unread"), row.bytes);
    EXPECT_EQ(app.Read("SavedColors.dat"), row.saved);
  }
}

// A file the program wrote itself is read to its end: no copy.
TEST_F(SavedColorsTest, AFileReadToItsEndIsReplacedWithoutACopy) {
  AppUnderTest& app = NewApp();
  ASSERT_TRUE(app.Seed("Tintara.ini", CrLf("[Setting]\nIsFirstRun=0\nAutoBackupData=0\n")));
  ASSERT_TRUE(app.Seed("SavedColors.dat", "255 65280 \r\n"));
  AppProcess& process = app.Start();
  HWND main_window = WaitForMainWindow(process);
  ASSERT_NE(main_window, nullptr);
  ASSERT_TRUE(ExitWithYes(process, main_window));
  EXPECT_EQ(app.Read("SavedColors.dat"), "255 65280 ");
  EXPECT_FALSE(app.Exists("SavedColors.dat.unread"));
}

}  // namespace
}  // namespace tintara::ui
