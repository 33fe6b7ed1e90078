#include "core/collection/color_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintara {
namespace {

// A history of the given capacity whose every entry holds a distinct colour 1 .. capacity + 1,
// oldest first, with the current position on the newest.
ColorHistory Filled(int capacity) {
  ColorHistory history;
  EXPECT_TRUE(history.SetCapacity(capacity));
  for (ColorValue c = 1; c <= static_cast<ColorValue>(capacity) + 1; ++c) history.Push(c);
  return history;
}

// Walks to the oldest entry, then every entry up to the newest.
std::vector<ColorValue> Chain(ColorHistory history) {
  for (int i = 0; i <= history.Capacity(); ++i) history.Back();
  std::vector<ColorValue> chain = {history.Current()};
  for (int i = 0; i < history.Capacity(); ++i) chain.push_back(history.Forward());
  return chain;
}

TEST(ColorHistory, StartsWithNineBlackEntriesAtTheOldest) {
  ColorHistory history;
  EXPECT_EQ(history.Capacity(), 8);
  EXPECT_EQ(history.Back(), 0u);
  EXPECT_EQ(Chain(history), std::vector<ColorValue>(9, 0));
  // From the oldest, eight pushes fill the chain without losing anything.
  for (ColorValue c = 1; c <= 8; ++c) history.Push(c);
  EXPECT_EQ(Chain(history), (std::vector<ColorValue>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ColorHistory, CapacityOneHasTwoEntries) {
  ColorHistory history;
  ASSERT_TRUE(history.SetCapacity(1));
  history.Push(10);
  history.Push(20);
  EXPECT_EQ(history.Back(), 10u);
  EXPECT_EQ(history.Back(), 10u);
  EXPECT_EQ(history.Forward(), 20u);
  EXPECT_EQ(history.Forward(), 20u);
}

TEST(ColorHistory, TwentyPushesWithCapacitySixteenKeepTheNewestSeventeen) {
  ColorHistory history;
  ASSERT_TRUE(history.SetCapacity(16));
  for (ColorValue c = 1; c <= 20; ++c) history.Push(c);
  EXPECT_EQ(history.Current(), 20u);
  for (int i = 0; i < 15; ++i) history.Back();
  EXPECT_EQ(history.Back(), 4u);  // the 16th undo reaches the oldest kept colour
  EXPECT_EQ(history.Back(), 4u);
  std::vector<ColorValue> expected;
  for (ColorValue c = 4; c <= 20; ++c) expected.push_back(c);
  EXPECT_EQ(Chain(history), expected);
}

TEST(ColorHistory, PushAfterUndoOverwritesOnlyTheNextNewerEntry) {
  ColorHistory history;
  for (ColorValue c = 1; c <= 4; ++c) history.Push(c);
  history.Back();
  EXPECT_EQ(history.Back(), 2u);
  history.Push(9);
  EXPECT_EQ(history.Forward(), 4u);  // the older future is still there
  EXPECT_EQ(history.Forward(), 0u);
  EXPECT_EQ(Chain(history), (std::vector<ColorValue>{0, 1, 2, 9, 4, 0, 0, 0, 0}));
}

TEST(ColorHistory, PushAtTheNewestShiftsRepeatedly) {
  ColorHistory history = Filled(3);
  for (ColorValue c = 5; c <= 11; ++c) history.Push(c);
  EXPECT_EQ(Chain(history), (std::vector<ColorValue>{8, 9, 10, 11}));
  EXPECT_EQ(history.Current(), 11u);
}

TEST(ColorHistory, GrowingAddsBlackAtTheOldEndAndKeepsThePosition) {
  ColorHistory history = Filled(8);
  history.Back();
  ASSERT_EQ(history.Back(), 7u);
  ASSERT_TRUE(history.SetCapacity(64));
  EXPECT_EQ(history.Capacity(), 64);
  EXPECT_EQ(history.Current(), 7u);
  EXPECT_EQ(history.Forward(), 8u);
  std::vector<ColorValue> expected(56, 0);
  for (ColorValue c = 1; c <= 9; ++c) expected.push_back(c);
  EXPECT_EQ(Chain(history), expected);
}

TEST(ColorHistory, ShrinkingDropsTheOldestAndMovesToTheOldestLeft) {
  ColorHistory history = Filled(16);
  ASSERT_TRUE(history.SetCapacity(4));
  EXPECT_EQ(history.Current(), 13u);
  EXPECT_EQ(history.Back(), 13u);
  EXPECT_EQ(Chain(history), (std::vector<ColorValue>{13, 14, 15, 16, 17}));
  history.Push(50);  // not at the newest: overwrites the entry after the oldest
  EXPECT_EQ(Chain(history), (std::vector<ColorValue>{13, 50, 15, 16, 17}));
}

TEST(ColorHistory, CapacityOutsideItsRangeIsRefused) {
  for (const int capacity : {0, -1, 65, 1000}) {
    SCOPED_TRACE(capacity);
    ColorHistory history = Filled(5);
    EXPECT_FALSE(history.SetCapacity(capacity));
    EXPECT_EQ(history.Capacity(), 5);
    EXPECT_EQ(Chain(history), (std::vector<ColorValue>{1, 2, 3, 4, 5, 6}));
  }
  ColorHistory same = Filled(5);
  same.Back();
  EXPECT_TRUE(same.SetCapacity(5));
  EXPECT_EQ(same.Current(), 5u);
}

}  // namespace
}  // namespace tintara
