#include "core/controls/context_menu_side.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(ContextMenuSide, TheMenuOpensLeftOfAPointBeyondTheWindowsFraction) {
  struct Case {
    MenuSideRule rule;
    int x;
    int width;
    bool left;
  };
  for (const Case& row :
       {// Two thirds (the main window, the surrounding colours).
        Case{kMainWindowMenuSide, 0, 300, false}, Case{kMainWindowMenuSide, 200, 300, false},
        Case{kMainWindowMenuSide, 201, 300, true}, Case{kMainWindowMenuSide, 299, 300, true},
        Case{kMainWindowMenuSide, 133, 200, false}, Case{kMainWindowMenuSide, 134, 200, true},
        Case{kMainWindowMenuSide, -5, 300, false}, Case{kAroundWindowMenuSide, 21, 32, false},
        Case{kAroundWindowMenuSide, 22, 32, true},
        // Half (the compact colour window).
        Case{kCompactWindowMenuSide, 150, 300, false}, Case{kCompactWindowMenuSide, 151, 300, true},
        Case{kCompactWindowMenuSide, 100, 201, false},
        Case{kCompactWindowMenuSide, 101, 201, true}}) {
    EXPECT_EQ(MenuOpensLeftOfPoint(row.x, row.width, row.rule), row.left)
        << row.x << " of " << row.width << " beyond " << row.rule.numerator << "/"
        << row.rule.denominator;
  }
}

TEST(ContextMenuSide, TheExactRuleAgreesWithTheTruncatedDivisionsTheWindowsUsed) {
  // The surrounding colours compared with 2 * width / 3, the compact window with width / 2:
  // for a point in a client area of any width the exact rule gives the same side.
  for (int width = 0; width <= 600; ++width) {
    for (int x = -3; x <= width + 3; ++x) {
      ASSERT_EQ(MenuOpensLeftOfPoint(x, width, kAroundWindowMenuSide), x > 2 * width / 3)
          << x << " of " << width;
      ASSERT_EQ(MenuOpensLeftOfPoint(x, width, kCompactWindowMenuSide), x > width / 2)
          << x << " of " << width;
    }
  }
}

TEST(ContextMenuSide, AHugeClientAreaDoesNotOverflow) {
  EXPECT_TRUE(MenuOpensLeftOfPoint(2'000'000'000, 2'100'000'000, kMainWindowMenuSide));
  EXPECT_FALSE(MenuOpensLeftOfPoint(1'000'000'000, 2'100'000'000, kCompactWindowMenuSide));
}

}  // namespace
}  // namespace tintara
