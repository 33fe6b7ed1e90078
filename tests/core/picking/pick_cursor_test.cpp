#include "core/picking/pick_cursor.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(PickCursorTest, StylesAndTheUserFile) {
  const struct {
    int style;
    std::string_view file;
    bool exists;
    int resource;
    std::string_view loadFile;
    bool message;
  } cases[] = {
      {131, "", false, 131, "", false},
      {261, "C:\\a.cur", true, 261, "", false},  // the file only counts for style 0
      {140, "", false, 140, "", false},
      {233, "", false, 233, "", false},
      {245, "", false, 245, "", false},
      {260, "", false, 260, "", false},
      {999, "", false, 131, "", false},  // a hand-edited number that names no cursor
      {0, "", false, 131, "", false},
      {0, "C:\\my.cur", true, 131, "C:\\my.cur", false},
      {0, "C:\\gone.cur", false, 131, "", true},
  };
  for (const auto& c : cases) {
    const PickCursorChoice choice = ChoosePickCursor(c.style, c.file, c.exists);
    EXPECT_EQ(choice.resource, c.resource) << c.style;
    EXPECT_EQ(choice.file, c.loadFile) << c.style;
    EXPECT_EQ(choice.message.has_value(), c.message) << c.style;
    EXPECT_EQ(choice.clearUserFile, c.message) << c.style;
  }
}

TEST(PickCursorTest, MissingFileMessageNamesTheFileOnItsOwnLine) {
  const PickCursorChoice choice = ChoosePickCursor(0, "D:\\光标\\笔.cur", false);
  EXPECT_EQ(choice.message,
            "对不起，下列自定义鼠标样式文件不存在，使用默认样式代替。\nD:\\光标\\笔.cur");
}

}  // namespace
}  // namespace tintara
