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

TEST(ColorButtonState, ActiveMarkStandsOutFromTheFillItIsDrawnOn) {
  ColorButtonState button;
  button.Colors() = {0x123456, 0, 0xFEDCBA, 0};
  EXPECT_FALSE(button.Look(false, true).activeMark);
  button.SetActiveMark(true);
  const ColorButtonLook resting = button.Look(false, true);
  EXPECT_TRUE(resting.activeMark);
  EXPECT_EQ(resting.markColor, 0xEDCBA9u);                  // the inverse of the resting fill
  EXPECT_EQ(button.Look(true, true).markColor, 0x012345u);  // the inverse of the pressed fill

  // Near mid-grey the inverse is the fill again; black or white is taken instead.
  const std::pair<ColorValue, ColorValue> fills[] = {
      {MakeColorValue(0, 0, 0), MakeColorValue(255, 255, 255)},
      {MakeColorValue(255, 0, 0), MakeColorValue(0, 255, 255)},
      {MakeColorValue(128, 128, 128), MakeColorValue(0, 0, 0)},
      {MakeColorValue(127, 127, 127), MakeColorValue(255, 255, 255)},
      {MakeColorValue(160, 120, 140), MakeColorValue(0, 0, 0)},
      {MakeColorValue(100, 100, 150), MakeColorValue(255, 255, 255)},
      {MakeColorValue(128, 128, 20), MakeColorValue(127, 127, 235)},  // blue stands out
  };
  for (auto [fill, mark] : fills) EXPECT_EQ(ColorButtonState::MarkColorOn(fill), mark) << fill;
}

TEST(FlatCheckBoxLayout, FocusFrameSpansTheCaption) {
  EXPECT_EQ(flat_check_box::FocusFrame(40), (PixelRect{15, 0, 56, 12}));
}

}  // namespace
}  // namespace tintara
