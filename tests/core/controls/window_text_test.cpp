// The texts a window gives about itself: the box for a window that could not be made, and long
// texts cut for a control without splitting a double-byte character.

#include "core/controls/window_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tintara {
namespace {

TEST(WindowTextTest, TheFailureBoxNamesTheWindowBetweenItsBrackets) {
  EXPECT_EQ(WindowNotCreatedText("程序设置"), "对不起，无法打开窗口（程序设置）！");
}

TEST(WindowTextTest, LongTextsAreCutBetweenCharactersWithAnEllipsis) {
  const std::string ellipsis = "…";
  ASSERT_EQ(ellipsis.size(), 2u);  // GBK A1 AD
  struct Case {
    const char* label;
    std::string text;
    std::size_t max_bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"short", "#%HR%HG%HB", 16, "#%HR%HG%HB"},
      {"exactly the limit", "0123456789", 10, "0123456789"},
      {"one byte over", "0123456789A", 10, "01234567" + ellipsis},
      // "中" is D6 D0: the cut would fall between its two bytes, so it goes whole.
      {"double-byte at the cut", "0123456中89", 10, "0123456" + ellipsis},
      {"double-byte before the cut", "012345中789", 10, "012345中" + ellipsis},
      // A lead byte with no trail byte is one character, as the scans take it.
      {"lone lead byte",
       "0123456\x81"
       "89AB",
       10, "0123456\x81" + ellipsis},
      {"no room for the ellipsis", "0123", 1, ""},
      {"room for the ellipsis only", "0123", 2, ellipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string shown = CutForDisplay(c.text, c.max_bytes);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), c.max_bytes);
  }
}

TEST(WindowTextTest, ATemplateNear64KbIsShownWithinTheLimit) {
  const std::string huge = "%R" + std::string(65000, '#');
  const std::string shown = CutForDisplay(huge);
  EXPECT_EQ(shown.size(), kMaxShownTextBytes);
  EXPECT_EQ(shown.substr(0, 2), "%R");
}

}  // namespace
}  // namespace tintara
