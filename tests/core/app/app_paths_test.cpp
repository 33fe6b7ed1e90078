#include "core/app/app_paths.h"

#include <string>

#include <gtest/gtest.h>

namespace tintara {
namespace {

// Names outside GBK stay as they are: the paths are the system's, never GBK text.
TEST(AppPathsTest, ApplicationNameIsTheBaseNameWithoutExtension) {
  struct Case {
    fs::Path path;
    fs::Path name;
  };
  const Case cases[] = {
      {"/opt/Tintara/Tintara.exe", "Tintara"},
      {"/usr/local/bin/Huemira", "Huemira"},
      {"tools/Colour.Picker.exe", "Colour.Picker"},
      {"Picker.exe", "Picker"},
      {"/dir/.hidden", ".hidden"},
      {u8"/home/我的/颜色.exe", u8"颜色"},
      {u8"/home/한글dir/Zoë😀.exe", u8"Zoë😀"},
      {"", "Tintara"},
      {"/dir/", "Tintara"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplicationName(c.path).native(), c.name.native()) << c.path;
}

TEST(AppPathsTest, FilePathsAndProgramDirectory) {
  const fs::Path directory = u8"/work/한글dir Zoë 😀";
  const fs::Path name = u8"Zoë😀";
  struct Case {
    fs::Path actual;
    fs::Path expected;
  };
  const Case cases[] = {
      {SettingsPath(directory, name), u8"/work/한글dir Zoë 😀/Zoë😀.ini"},
      {CollectionPath(directory, name), u8"/work/한글dir Zoë 😀/Zoë😀.tcf"},
      {SettingsPath("/", "Tintara"), "/Tintara.ini"},
      {ProgramDirectory(directory / "Tintara.exe"), directory},
      {ProgramDirectory("Tintara.exe"), ""},
      {HelpPath(directory), u8"/work/한글dir Zoë 😀/Help/Help.htm"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.native(), c.expected.native());
}

}  // namespace
}  // namespace tintara
