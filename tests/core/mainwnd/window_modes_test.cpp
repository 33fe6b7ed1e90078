#include "core/mainwnd/window_modes.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(WindowModes, LayoutWidthsAndHeights) {
  const MainWindowMetrics metrics{340, 210, 19, 21};
  struct Case {
    bool advanced;
    bool menuBar;
    WindowSize size;
  };
  for (const Case& row : {Case{true, true, {340, 231}}, Case{true, false, {340, 191}},
                          Case{false, true, {228, 231}}, Case{false, false, {228, 191}}}) {
    EXPECT_EQ(LayoutSize(metrics, row.advanced, row.menuBar), row.size)
        << row.advanced << row.menuBar;
  }
  EXPECT_EQ(CompactSize(metrics), (WindowSize{120, 19}));
}

TEST(WindowModes, TheSimplifiedInterfaceHidesTheTestAreaTheInputBoxAndTheOverlay) {
  EXPECT_EQ(kAdvancedOnlyControls, (std::array<int, 6>{1059, 1045, 1097, 1095, 1096, 1099}));
}

TEST(AutoCompactMode, ShrinksWhileAnotherWindowIsInFrontAndComesBack) {
  using Action = AutoCompactMode::Action;
  struct Step {
    bool ours;
    Action action;
    unsigned period;
  };
  AutoCompactMode mode;
  EXPECT_EQ(mode.PeriodMs(), 5000u);
  const Step steps[] = {{true, Action::kNone, 5000}, {false, Action::kEnter, 500},
                        {false, Action::kNone, 500}, {true, Action::kLeave, 5000},
                        {true, Action::kNone, 5000}, {false, Action::kEnter, 500}};
  for (const Step& step : steps) {
    EXPECT_EQ(mode.OnTick(step.ours), step.action);
    EXPECT_EQ(mode.PeriodMs(), step.period);
    EXPECT_EQ(mode.Compact(), step.period == 500u);
  }
  EXPECT_EQ(mode.Stop(), Action::kLeave);
  EXPECT_FALSE(mode.Compact());
  EXPECT_EQ(mode.Stop(), Action::kNone);
}

}  // namespace
}  // namespace tintara
