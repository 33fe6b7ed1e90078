#include <gtest/gtest.h>

#include "core/controls/icon_button_state.h"

namespace tintara {
namespace {

constexpr ColorValue kFill = 0x010101, kText = 0x020202, kHotFill = 0x030303, kHotText = 0x040404;

TEST(IconButtonState, LookFollowsFlatnessHotPressedAndFocus) {
  constexpr auto kNone = IconButtonEdge::kNone;
  constexpr auto kRaised = IconButtonEdge::kRaised;
  constexpr auto kSunken = IconButtonEdge::kSunken;
  struct Case {
    bool flat, edgeWhileHot, focusWhenFlat, hot, pressed, focused;
    IconButtonEdge edge;
    bool focusFrame;
  };
  const Case cases[] = {
      // A flat button at rest has no edge; lit it shows the raised edge.
      {true, true, false, false, false, false, kNone, false},
      {true, true, false, true, false, false, kRaised, false},
      {true, false, false, true, false, false, kNone, false},
      // Pressed: sunken only with the edge while hot.
      {true, true, false, true, true, false, kSunken, false},
      {true, false, false, true, true, false, kNone, false},
      // A button that is not flat is always raised; it shows focus, a flat one only if asked.
      {false, false, false, false, false, true, kRaised, true},
      {true, true, false, false, false, true, kNone, false},
      {true, true, true, false, false, true, kNone, true},
  };
  for (const Case& c : cases) {
    IconButtonState button;
    button.Colors() = {kFill, kText, kHotFill, kHotText};
    button.SetFlat(c.flat);
    button.SetEdgeWhileHot(c.edgeWhileHot);
    button.SetFocusWhenFlat(c.focusWhenFlat);
    if (c.hot) button.Hover().MouseMoved();
    const bool lit = c.hot || c.pressed;
    const IconButtonLook expected = {lit ? kHotFill : kFill,
                                     lit ? kHotText : kText,
                                     c.edge,
                                     lit,
                                     c.pressed ? 1 : 0,
                                     false,
                                     c.focusFrame};
    EXPECT_EQ(button.Look(c.pressed, true, c.focused), expected)
        << c.flat << c.edgeWhileHot << c.focusWhenFlat << c.hot << c.pressed << c.focused;
  }
  IconButtonState disabled;
  EXPECT_TRUE(disabled.Look(false, false, false).greyed);
}

TEST(IconButtonState, LayoutPutsTheIconLeftOfOrAboveTheCaption) {
  constexpr PixelRect kClient = {0, 0, 100, 40};
  IconButtonState button;
  // Left: 3 pixels in, centred vertically; the caption takes the rest after another 3.
  EXPECT_EQ(button.Layout(kClient, {16, 16}, {30, 12}),
            (IconButtonLayout{{3, 12}, {22, 0, 100, 40}}));
  // Above: icon and caption as one block centred both ways (16 + 3 + 12 = 31 high).
  button.SetPlacement(IconPlacement::kAboveCaption);
  EXPECT_EQ(button.Layout(kClient, {16, 16}, {30, 12}),
            (IconButtonLayout{{42, 4}, {0, 23, 100, 35}}));
  // No caption: the icon alone is centred, no gap kept for the text.
  EXPECT_EQ(button.Layout(kClient, {16, 16}, {0, 0}).icon, (PixelPoint{42, 12}));
  // No icon: the caption has the whole button.
  EXPECT_EQ(button.Layout(kClient, {0, 0}, {30, 12}).caption, kClient);
}

}  // namespace
}  // namespace tintara
