// What one update of a pick copies from the screen and which colour it takes.

#include "core/picking/pick_step.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintara {
namespace {

constexpr ScreenRect kScreen{0, 0, 100, 80};

TEST(PickStepTest, TheBlockReachesAsFarAsTheSurroundingsPatternCutToTheScreen) {
  struct Case {
    int getAroundColor;
    ScreenPoint pointer;
    ScreenRect block;
  };
  const Case cases[] = {
      {0, {50, 40}, {50, 40, 51, 41}},  // no surroundings: the pixel alone
      {1, {50, 40}, {49, 39, 52, 42}},  {2, {50, 40}, {46, 36, 55, 45}},
      {3, {0, 0}, {0, 0, 5, 5}},  // the corner keeps only what lies on the screen
      {1, {99, 79}, {98, 78, 100, 80}},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.GetAroundColor = c.getAroundColor;
    EXPECT_EQ(PickBlockRect(c.pointer, kScreen, settings), c.block) << c.getAroundColor;
  }
}

TEST(PickStepTest, TheColourIsThePointersPixelAndNoneOutsideTheCopy) {
  const PixelBlock block({10, 10, 12, 11}, std::vector<ColorValue>{0x112233, 0x445566});
  const Settings settings;
  EXPECT_EQ(PickedColor(block, {11, 10}, kScreen, settings), 0x445566u);
  EXPECT_EQ(PickedColor(block, {12, 10}, kScreen, settings), std::nullopt);
  EXPECT_EQ(PickedColor(PixelBlock{}, {0, 0}, kScreen, settings), std::nullopt);
}

}  // namespace
}  // namespace tintara
