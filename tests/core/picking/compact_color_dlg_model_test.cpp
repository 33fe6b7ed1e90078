#include "core/picking/compact_color_dlg_model.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tintara {
namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
// R 153, G 102, B 51: web-safe and printable.
constexpr ColorValue kWebSafePrintable = MakeColorValue(153, 102, 51);
constexpr ColorValue kOnlyPrintable = MakeColorValue(1, 2, 3);
// R 255, G below 42, B below 1, G not a multiple of 51: neither.
constexpr ColorValue kNeither = MakeColorValue(255, 10, 0);

TEST(CompactColorTest, PaintedTextNamesTheEditedColourItsTestsAndThePointer) {
  struct Case {
    bool editsText;
    ColorValue edited;
    ScreenPoint pointer;
    std::string expected;
  };
  const Case cases[] = {
      {false, kWebSafePrintable, {12, 34}, "背景色（WP）\n取色点位置（X=12,Y=34）"},
      {false, kWhite, {0, 0}, "背景色（W）\n取色点位置（X=0,Y=0）"},
      {true, kOnlyPrintable, {1279, 1023}, "文字色（P）\n取色点位置（X=1279,Y=1023）"},
      {true, kNeither, {-1920, -5}, "文字色\n取色点位置（X=-1920,Y=-5）"},
  };
  for (const Case& c : cases) {
    CompactColorState state;
    if (c.editsText) state.ToggleEditTarget();
    state.SetColor(c.edited);
    state.TakePick(c.pointer, std::nullopt);
    EXPECT_EQ(CompactColorText(state), c.expected) << c.expected;
  }
}

TEST(CompactColorTest, MenuItemNamesTheColourItSwitchesTo) {
  EXPECT_EQ(EditTargetMenuLabel(false), "改文字色\tAlt+T");
  EXPECT_EQ(EditTargetMenuLabel(true), "改背景色\tAlt+T");
}

TEST(CompactColorTest, EditedColourReturnedColourAndSavedColour) {
  CompactColorState state;
  EXPECT_EQ(state.SetColor(0x123456), CompactColorState::kDefaultBackgroundColor);
  EXPECT_EQ(state.BackgroundColor(), 0x123456u);
  EXPECT_EQ(state.ReturnedColor(), 0x123456u);
  EXPECT_EQ(state.TextColor(), CompactColorState::kDefaultTextColor);

  // Editing the text colour leaves the returned colour on the background.
  state.ToggleEditTarget();
  EXPECT_EQ(state.SetColor(0x00FF00), CompactColorState::kDefaultTextColor);
  EXPECT_EQ(state.TextColor(), 0x00FF00u);
  EXPECT_EQ(state.ReturnedColor(), 0x123456u);

  // A pick changes the edited colour, and Esc brings back the one saved at its start.
  state.SaveEdited();
  EXPECT_TRUE(state.TakePick({5, 5}, 0x0000FF));
  EXPECT_EQ(state.TextColor(), 0x0000FFu);
  state.RestoreSaved();
  EXPECT_EQ(state.TextColor(), 0x00FF00u);

  state.SwapColors();
  EXPECT_EQ(state.BackgroundColor(), 0x00FF00u);
  EXPECT_EQ(state.TextColor(), 0x123456u);
  EXPECT_EQ(state.ReturnedColor(), 0x00FF00u);

  state.ReturnTextColor();
  EXPECT_EQ(state.ReturnedColor(), 0x123456u);
  // Any later change makes the background the returned colour again.
  state.SetColor(0x010101);
  EXPECT_EQ(state.ReturnedColor(), 0x00FF00u);

  // Bits above the colour are dropped, never handed on.
  state.SetColor(0xFF000000u | 0xABCDEF);
  EXPECT_EQ(state.EditedColor(), 0xABCDEFu);
}

TEST(CompactColorTest, ColourCommandsChangeOnlyTheEditedColour) {
  struct Case {
    bool editsText;
    void (CompactColorState::*command)();
    ColorValue before;
    ColorValue after;
  };
  constexpr ColorValue kSnapped = MakeColorValue(0, 51, 255);
  const Case cases[] = {
      {false, &CompactColorState::ApplyWebSafe, MakeColorValue(25, 26, 230), kSnapped},
      {true, &CompactColorState::ApplyWebSafe, MakeColorValue(25, 26, 230), kSnapped},
      {false, &CompactColorState::ApplyPrintable, kWhite, MakeColorValue(244, 196, 200)},
      {true, &CompactColorState::ApplyPrintable, 0x000000, MakeColorValue(0, 42, 1)},
  };
  for (const Case& c : cases) {
    CompactColorState state;
    if (c.editsText) state.ToggleEditTarget();
    state.SetColor(c.before);
    const ColorValue other = c.editsText ? state.BackgroundColor() : state.TextColor();
    (state.*c.command)();
    EXPECT_EQ(state.EditedColor(), c.after);
    EXPECT_EQ(c.editsText ? state.BackgroundColor() : state.TextColor(), other);
    EXPECT_EQ(state.ReturnedColor(), state.BackgroundColor());
  }
}

TEST(CompactColorTest, PickStepRepaintsOnlyForANewColourOrPosition) {
  CompactColorState state;
  state.SetColor(0x112233);
  struct Step {
    ScreenPoint pointer;
    std::optional<ColorValue> pixel;
    bool repaint;
    ColorValue edited;
  };
  const Step steps[] = {
      {{0, 0}, 0x112233, false, 0x112233},
      {{0, 0}, 0x445566, true, 0x445566},
      {{1, 0}, 0x445566, true, 0x445566},
      {{1, 0}, std::nullopt, false, 0x445566},  // a pixel off the screen has no colour
      {{-7, 3}, std::nullopt, true, 0x445566},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(state.TakePick(s.pointer, s.pixel), s.repaint) << s.pointer.x << "," << s.pointer.y;
    EXPECT_EQ(state.EditedColor(), s.edited);
    EXPECT_EQ(state.Pointer(), s.pointer);
  }
}

TEST(CompactColorTest, ValuesBoxListsBothColoursInEveryModel) {
  CompactColorState state;
  state.SetColor(kWhite);
  EXPECT_EQ(CompactColorValuesText(state),
            "背景色：#FFFFFF\nRGB：255, 255, 255\nHSV：0, 0%, 100%\nLab：100, 0, 0\n"
            "CMYK：0%, 0%, 0%, 0%\n\n"
            "文字色：#000000\nRGB：0, 0, 0\nHSV：0, 0%, 0%\nLab：0, 0, 0\n"
            "CMYK：50%, 50%, 50%, 100%");
}

TEST(CompactColorTest, WindowFollowsThePointerOnTheMonitorThatHoldsIt) {
  struct Case {
    ScreenPoint pointer;
    ScreenRect screen;
    ScreenPoint expected;
  };
  constexpr int kWidth = 385;
  constexpr int kHeight = 289;
  const ScreenRect primary{0, 0, 1280, 1024};
  const ScreenRect leftAbove{-1920, -200, 0, 880};
  const Case cases[] = {
      {{100, 100}, primary, {120, 120}},
      // The last point that keeps the window right of (below) the pointer, and the first past it.
      {{1280 - kWidth - 20, 1024 - kHeight - 20}, primary, {1280 - kWidth, 1024 - kHeight}},
      {{1280 - kWidth - 19, 1024 - kHeight - 19},
       primary,
       {1280 - 2 * kWidth - 39, 1024 - 2 * kHeight - 39}},
      {{1279, 0}, primary, {1279 - kWidth - 20, 20}},
      {{-1000, -150}, leftAbove, {-980, -130}},
      {{-kWidth - 20, 880 - kHeight - 20}, leftAbove, {-kWidth, 880 - kHeight}},
      {{-kWidth - 19, 880 - kHeight - 19}, leftAbove, {-2 * kWidth - 39, 880 - 2 * kHeight - 39}},
      {{-1, 879}, leftAbove, {-1 - kWidth - 20, 879 - kHeight - 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FollowPointerPosition(c.pointer, kWidth, kHeight, c.screen), c.expected)
        << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(CompactColorTest, FullScreenStoresTheNormalRectangleAndGivesItBack) {
  const ScreenRect stored{0, 0, 385, 289};
  const ScreenRect moved{300, 200, 700, 500};
  const ScreenRect monitor{-1920, 0, 0, 1080};
  CompactPlacement placement(stored);
  EXPECT_FALSE(placement.FullScreen());

  EXPECT_EQ(placement.EnterFullScreen(moved, monitor), monitor);
  EXPECT_TRUE(placement.FullScreen());
  EXPECT_EQ(placement.Stored(), moved);
  // Going while full screen keeps the normal rectangle, not the screen's.
  placement.Keep(monitor);
  EXPECT_EQ(placement.Stored(), moved);
  // A second enter (the screen rectangle as the window's) does not lose it either.
  EXPECT_EQ(placement.EnterFullScreen(monitor, monitor), monitor);
  EXPECT_EQ(placement.Stored(), moved);

  EXPECT_EQ(placement.LeaveFullScreen(), moved);
  EXPECT_FALSE(placement.FullScreen());
  placement.Keep(stored);
  EXPECT_EQ(placement.Stored(), stored);
}

TEST(CompactColorTest, KeysAndPressesWhilePickingAndOtherwise) {
  using enum CompactAction;
  using enum CompactInput;
  struct Case {
    CompactInput input;
    bool picking;
    bool fullScreen;
    bool exchanged;
    CompactResponse expected;
  };
  const Case cases[] = {
      {kEnter, true, false, false, {kKeep}},
      {kEnter, true, false, true, {kRestore}},
      {kEscape, true, false, false, {kRestore}},
      {kEscape, true, true, true, {kKeep}},
      {kEnter, false, false, false, {kNone}},
      {kEscape, false, true, false, {kLeaveFullScreen}},
      {kEscape, false, false, true, {kHide}},
      {kLeft, true, false, false, {kMovePointer, {-1, 0}}},
      {kUp, true, false, false, {kMovePointer, {0, -1}}},
      {kRight, true, false, true, {kMovePointer, {1, 0}}},
      {kDown, true, false, false, {kMovePointer, {0, 1}}},
      {kLeft, false, false, false, {kNone}},
      {kDown, false, true, false, {kNone}},
      // The presses are not exchanged: left keeps, right restores.
      {kLeftPress, true, false, true, {kKeep}},
      {kRightPress, true, false, true, {kRestore}},
      {kLeftPress, false, false, false, {kDragWindow}},
      {kLeftPress, false, true, false, {kNone}},
      {kRightPress, false, false, false, {kNone}},
      {kSampleLarger, true, false, false, {kStepSample, {}, 1}},
      {kSampleSmaller, true, true, true, {kStepSample, {}, -1}},
      {kSampleLarger, false, false, false, {kNone}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RespondToCompactInput(c.input, c.picking, c.fullScreen, c.exchanged), c.expected)
        << static_cast<int>(c.input) << " picking " << c.picking << " full " << c.fullScreen
        << " exchanged " << c.exchanged;
  }
}

TEST(CompactColor, EachArrowKeyMovesThePointerByItsStep) {
  for (const ArrowKey key : {ArrowKey::kLeft, ArrowKey::kUp, ArrowKey::kRight, ArrowKey::kDown}) {
    const ArrowStep step = StepOf(key);
    EXPECT_EQ(RespondToCompactInput(CompactInputOf(key), true, false, false),
              (CompactResponse{CompactAction::kMovePointer, {step.dx, step.dy}}))
        << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace tintara
