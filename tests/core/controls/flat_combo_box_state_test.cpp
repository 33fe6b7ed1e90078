#include <gtest/gtest.h>

#include "core/controls/flat_combo_box_state.h"

namespace tintara {
namespace {

TEST(FlatComboBoxState, EveryMoveRestartsTheTimerAndATickOutsideClearsTheHighlight) {
  FlatComboBoxState box;
  EXPECT_EQ(box.MouseMoved(), HoverAction::kStartTimer);
  EXPECT_EQ(box.MouseMoved(), HoverAction::kStartTimer);
  EXPECT_EQ(box.TimerTick(true), HoverAction::kNone);
  EXPECT_TRUE(box.Hot());
  EXPECT_EQ(box.TimerTick(false), HoverAction::kStopTimer);
  EXPECT_FALSE(box.Hot());
}

TEST(FlatComboBoxState, WhilePressedATickOnlyStopsTheTimerAndTheReleasePollsAgain) {
  FlatComboBoxState box;
  box.MouseMoved();
  box.Press();
  EXPECT_EQ(box.TimerTick(false), HoverAction::kStopTimer);
  EXPECT_TRUE(box.Hot());
  EXPECT_EQ(box.Look(false, true).dropButton, ComboDropButton::kSunken);
  // The pointer may have left during the press; nothing else would ever look again.
  EXPECT_EQ(box.Release(), HoverAction::kStartTimer);
  EXPECT_EQ(box.TimerTick(false), HoverAction::kStopTimer);
  EXPECT_FALSE(box.Hot());
  EXPECT_EQ(box.Release(), HoverAction::kNone);
}

TEST(FlatComboBoxState, LookOfIdleHotFocusedAndDisabled) {
  FlatComboBoxState box;
  EXPECT_EQ(box.Look(false, true),
            (FlatComboBoxLook{ComboOuterEdge::kFace, false, ComboDropButton::kFlat}));
  EXPECT_EQ(box.Look(true, true),
            (FlatComboBoxLook{ComboOuterEdge::kRaised, false, ComboDropButton::kRaised}));
  EXPECT_EQ(box.Look(false, false),
            (FlatComboBoxLook{ComboOuterEdge::kFace, true, ComboDropButton::kFlat}));
  box.MouseMoved();
  EXPECT_EQ(box.Look(false, true),
            (FlatComboBoxLook{ComboOuterEdge::kActiveCaption, false, ComboDropButton::kRaised}));
}

}  // namespace
}  // namespace tintara
