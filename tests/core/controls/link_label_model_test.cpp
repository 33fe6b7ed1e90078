// The link's caption colours and the rectangle it fits itself to.

#include <gtest/gtest.h>

#include "core/controls/link_label_model.h"

namespace tintara::link_label {
namespace {

TEST(LinkLabelModelTest, HotBeatsVisitedBeatsPlain) {
  EXPECT_EQ(CaptionColor(false, false), MakeColorValue(0, 0, 255));
  EXPECT_EQ(CaptionColor(true, false), MakeColorValue(255, 0, 0));
  EXPECT_EQ(CaptionColor(true, true), MakeColorValue(255, 0, 0));
  // Once opened the link keeps the visited colour when the pointer has left.
  EXPECT_EQ(CaptionColor(false, true), MakeColorValue(255, 0, 255));
}

TEST(LinkLabelModelTest, FitToTextHoldsTheEdgeOrCentreTheStyleNames) {
  const PixelRect control{100, 40, 200, 60};  // 100 x 20, centre (150, 50)
  struct Case {
    Align align;
    bool vertically_centred;
    PixelRect expected;
  };
  const Case cases[] = {
      {Align::kLeft, false, {100, 40, 140, 52}},  {Align::kCenter, false, {130, 40, 170, 52}},
      {Align::kRight, false, {160, 40, 200, 52}}, {Align::kLeft, true, {100, 44, 140, 56}},
      {Align::kCenter, true, {130, 44, 170, 56}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitToText(control, 40, 12, c.align, c.vertically_centred), c.expected)
        << static_cast<int>(c.align) << " " << c.vertically_centred;
  }
  // A caption wider than the control grows it the same ways.
  EXPECT_EQ(FitToText(control, 120, 12, Align::kCenter, false), (PixelRect{90, 40, 210, 52}));
}

}  // namespace
}  // namespace tintara::link_label
