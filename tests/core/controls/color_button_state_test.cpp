#include <gtest/gtest.h>

#include "core/controls/color_button_state.h"
#include "core/controls/flat_check_box_layout.h"

namespace tintara {
namespace {

constexpr ColorValue kFill = 0x112233;
constexpr ColorValue kText = 0x445566;
constexpr ColorValue kHotFill = 0x778899;
constexpr ColorValue kHotText = 0xAABBCC;

TEST(HoverTracker, FirstMoveStartsTheTimerAndATickOutsideEndsIt) {
  HoverTracker hover;
  EXPECT_EQ(hover.TimerTick(false), HoverAction::kNone);
  EXPECT_EQ(hover.MouseMoved(), HoverAction::kStartTimer);
  EXPECT_TRUE(hover.Hot());
  EXPECT_TRUE(hover.Tracking());
  EXPECT_EQ(hover.MouseMoved(), HoverAction::kNone);
  EXPECT_EQ(hover.TimerTick(true), HoverAction::kNone);
  EXPECT_TRUE(hover.Hot());
  EXPECT_EQ(hover.TimerTick(false), HoverAction::kStopTimer);
  EXPECT_FALSE(hover.Hot());
  EXPECT_FALSE(hover.Tracking());
  EXPECT_EQ(hover.MouseMoved(), HoverAction::kStartTimer);
}

TEST(ColorButtonState, LookFollowsHotPressedEnabledAndTheEdgeFlags) {
  struct Case {
    bool threeDimensional;
    bool sunkenWhenPressed;
    bool hot;
    bool pressed;
    bool enabled;
    ColorButtonLook look;
  };
  const Case cases[] = {
      {true, true, false, false, true, {kFill, kText, ButtonEdge::kRaised, 0, false}},
      {true, true, true, false, true, {kHotFill, kHotText, ButtonEdge::kRaisedLit, 0, false}},
      {true, true, false, true, true, {kHotFill, kHotText, ButtonEdge::kSunken, 1, false}},
      {true, false, false, true, true, {kHotFill, kHotText, ButtonEdge::kNone, 1, false}},
      {false, true, false, true, true, {kHotFill, kHotText, ButtonEdge::kShadowFrame, 1, false}},
      {false, true, true, false, true, {kHotFill, kHotText, ButtonEdge::kRaisedDouble, 0, false}},
      {true, true, false, false, false, {kFill, kText, ButtonEdge::kRaised, 0, true}},
  };
  for (const Case& c : cases) {
    ColorButtonState button;
    button.Colors() = {kFill, kText, kHotFill, kHotText};
    button.SetThreeDimensional(c.threeDimensional);
    button.SetSunkenWhenPressed(c.sunkenWhenPressed);
    if (c.hot) button.Hover().MouseMoved();
    const ColorButtonLook look = button.Look(c.pressed, c.enabled);
    EXPECT_EQ(look, c.look) << c.threeDimensional << c.sunkenWhenPressed << c.hot << c.pressed
                            << c.enabled;
  }
}

TEST(FlatCheckBoxLayout, FocusFrameSpansTheCaption) {
  EXPECT_EQ(flat_check_box::FocusFrame(40), (PixelRect{15, 0, 56, 12}));
}

}  // namespace
}  // namespace tintara
