// The flat edit's frame colours.

#include <gtest/gtest.h>

#include "core/controls/flat_edit_colors.h"

namespace tintara::flat_edit {
namespace {

TEST(FlatEditColorsTest, FrameLightsWhenHotOrFocusedUnlessTheLightIsOff) {
  const FrameColors rest{kUpperLeft, kLowerRight};
  const FrameColors lit{kLit, kLit};
  struct Case {
    bool hot, focused, light;
    FrameColors expected;
  };
  const Case cases[] = {
      {false, false, true, rest}, {true, false, true, lit},  {false, true, true, lit},
      {true, true, true, lit},    {true, true, false, rest}, {false, false, false, rest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameOf(c.hot, c.focused, c.light), c.expected) << c.hot << c.focused << c.light;
  }
}

}  // namespace
}  // namespace tintara::flat_edit
