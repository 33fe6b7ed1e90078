#include "core/app/app_paths.h"

#include <string>

#include <gtest/gtest.h>

#include "core/app/file_system.h"

namespace tintara {
namespace {

TEST(AppPathsTest, ApplicationNameIsTheBaseNameWithoutExtension) {
  struct Case {
    std::string path;
    std::string name;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Tintara\\Tintara.exe", "Tintara"},
      {"/usr/local/bin/Huemira", "Huemira"},
      {"D:\\tools/Colour.Picker.exe", "Colour.Picker"},
      {"Picker.exe", "Picker"},
      {"C:\\dir\\.hidden", ".hidden"},
      // 0x95 0x5C is one character whose trail byte is '\\'.
      {"D:\\\x95\x5C" "App.exe", "\x95\x5C" "App"},
      {"", "Tintara"},
      {"C:\\dir\\", "Tintara"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplicationName(c.path), c.name) << c.path;
}

TEST(AppPathsTest, FilePathsAndProgramDirectory) {
  const std::string sep(1, fs::PathSeparator());
  EXPECT_EQ(SettingsPath("/work", "Tintara"), "/work" + sep + "Tintara.ini");
  EXPECT_EQ(CollectionPath("/work", "Tintara"), "/work" + sep + "Tintara.tcf");
  EXPECT_EQ(ProgramDirectory("C:\\Tools\\Tintara.exe"), "C:\\Tools");
  EXPECT_EQ(ProgramDirectory("C:\\\x95\x5C" "A.exe"), "C:");
  EXPECT_EQ(ProgramDirectory("Tintara.exe"), "");
  EXPECT_EQ(HelpPath("C:\\Tools"), "C:\\Tools" + sep + "Help" + sep + "Help.htm");
}

}  // namespace
}  // namespace tintara
