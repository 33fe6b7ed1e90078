#include <gtest/gtest.h>

#include "core/controls/component_slider_model.h"

namespace tintara {
namespace {

// An 18 x 261 client area: the channel runs from y = 2 to y = 259 (257 pixels).
constexpr PixelRect kClient = {0, 0, 18, 261};
constexpr int kTop = 2;
constexpr int kBottom = 259;

ComponentSliderModel VerticalSlider(int value) {
  ComponentSliderModel slider;
  slider.SetClientRect(kClient);
  EXPECT_TRUE(slider.SetValue(value));
  return slider;
}

TEST(ComponentSliderModel, ValueAndPositionMapLinearlyWithTheMinimumAtTheTop) {
  ComponentSliderModel slider = VerticalSlider(0);
  EXPECT_EQ(slider.Channel(), (PixelRect{2, 2, 16, 259}));
  // top + 257 * v / 255 and 255 * (p - top) / 257, truncated.
  const std::pair<int, int> valueToPosition[] = {{0, kTop}, {255, kBottom}, {128, 131}, {1, 3}};
  for (auto [value, position] : valueToPosition) EXPECT_EQ(slider.PositionOf(value), position);
  const std::pair<int, int> positionToValue[] = {{kTop, 0}, {kBottom, 255}, {131, 127}, {3, 0}};
  for (auto [position, value] : positionToValue) EXPECT_EQ(slider.ValueAt(position), value);
}

TEST(ComponentSliderModel, HorizontalSliderMapsAlongX) {
  ComponentSliderModel slider;
  slider.SetOrientation(SliderOrientation::kHorizontal);
  slider.SetClientRect({0, 0, 104, 20});
  slider.SetRange(0, 100);
  EXPECT_EQ(slider.PositionOf(0), 2);
  EXPECT_EQ(slider.PositionOf(100), 102);
  EXPECT_EQ(slider.ValueAt(52), 50);
  slider.SetValue(50);
  EXPECT_EQ(slider.Thumb(), (PixelRect{50, 0, 54, 20}));
  EXPECT_EQ(slider.Key(ArrowKey::kUp), SliderNotice::kNone);
  EXPECT_EQ(slider.Key(ArrowKey::kRight), SliderNotice::kMoved);
  EXPECT_EQ(slider.Value(), 51);
  EXPECT_EQ(slider.CursorAt({52, 10}), SliderCursor::kSizeWestEast);
}

TEST(ComponentSliderModel, RangeIsRefusedWhenInvertedAndClampsTheValue) {
  ComponentSliderModel slider = VerticalSlider(200);
  EXPECT_FALSE(slider.SetRange(10, 5));
  EXPECT_EQ(slider.Minimum(), 0);
  EXPECT_EQ(slider.Maximum(), 255);
  EXPECT_TRUE(slider.SetRange(0, 100));
  EXPECT_EQ(slider.Value(), 100);
  EXPECT_EQ(slider.ThumbCentre(), kBottom);
  EXPECT_TRUE(slider.SetRange(7, 7));  // a single value: everything at the top, no division
  EXPECT_EQ(slider.Value(), 7);
  EXPECT_EQ(slider.ThumbCentre(), kTop);
  EXPECT_EQ(slider.ValueAt(100), 7);
}

TEST(ComponentSliderModel, ValueOutsideTheRangeIsIgnored) {
  ComponentSliderModel slider = VerticalSlider(40);
  EXPECT_FALSE(slider.SetValue(256));
  EXPECT_FALSE(slider.SetValue(-1));
  EXPECT_EQ(slider.Value(), 40);
}

TEST(ComponentSliderModel, PageStepMustFitTheRange) {
  ComponentSliderModel slider;
  EXPECT_FALSE(slider.SetPageStep(0));
  EXPECT_FALSE(slider.SetPageStep(-3));
  EXPECT_FALSE(slider.SetPageStep(256));
  EXPECT_TRUE(slider.SetPageStep(255));
  EXPECT_EQ(slider.PageStep(), 255);
}

TEST(ComponentSliderModel, PressBesideTheThumbPagesTowardThePressWithinTheRange) {
  ComponentSliderModel slider = VerticalSlider(250);
  slider.SetPageStep(10);
  EXPECT_EQ(slider.Press({9, kBottom}), SliderNotice::kChanged);
  EXPECT_EQ(slider.Value(), 255);
  EXPECT_FALSE(slider.Dragging());
  EXPECT_EQ(slider.ThumbCentre(), kBottom);
  EXPECT_EQ(slider.Press({9, kTop}), SliderNotice::kChanged);
  EXPECT_EQ(slider.Value(), 245);
  slider.SetValue(3);
  slider.Press({9, kTop});
  EXPECT_EQ(slider.Value(), 0);
}

TEST(ComponentSliderModel, ArrowKeysStepByOneAndStopSilentlyAtTheEnds) {
  ComponentSliderModel slider = VerticalSlider(255);
  EXPECT_EQ(slider.Key(ArrowKey::kDown), SliderNotice::kNone);
  EXPECT_EQ(slider.Value(), 255);
  EXPECT_EQ(slider.Key(ArrowKey::kUp), SliderNotice::kMoved);
  EXPECT_EQ(slider.Value(), 254);
  EXPECT_EQ(slider.Key(ArrowKey::kLeft), SliderNotice::kNone);
  slider.SetValue(0);
  EXPECT_EQ(slider.Key(ArrowKey::kUp), SliderNotice::kNone);
  EXPECT_EQ(slider.Value(), 0);
}

TEST(ComponentSliderModel, DragKeepsTheThumbUnderThePointerWithinTheChannel) {
  ComponentSliderModel slider = VerticalSlider(0);
  EXPECT_EQ(slider.Thumb(), (PixelRect{0, 0, 18, 4}));
  EXPECT_EQ(slider.CursorAt({9, 100}), SliderCursor::kArrow);
  EXPECT_EQ(slider.CursorAt({9, 3}), SliderCursor::kSizeNorthSouth);

  PixelPoint press = {9, 3};  // one pixel below the thumb's centre
  EXPECT_EQ(slider.Press(press), SliderNotice::kChanged);
  EXPECT_TRUE(slider.Dragging());
  EXPECT_EQ(slider.Value(), 0);

  EXPECT_EQ(slider.Move({9, 132}), SliderNotice::kMoved);  // centre 2 + 129 = 131
  EXPECT_EQ(slider.ThumbCentre(), 131);
  EXPECT_EQ(slider.Value(), 127);
  EXPECT_FALSE(slider.SetValue(10));  // the owner's refresh may not pull the thumb away
  EXPECT_EQ(slider.Value(), 127);

  EXPECT_EQ(slider.Move({30, 1000}), SliderNotice::kMoved);
  EXPECT_EQ(slider.ThumbCentre(), kBottom);
  EXPECT_EQ(slider.Value(), 255);
  EXPECT_EQ(slider.Move({9, -50}), SliderNotice::kMoved);
  EXPECT_EQ(slider.Value(), 0);

  EXPECT_EQ(slider.Release({9, 67}), SliderNotice::kChanged);  // centre 66
  EXPECT_FALSE(slider.Dragging());
  EXPECT_EQ(slider.Value(), 63);  // 255 * 64 / 257
  EXPECT_EQ(slider.ThumbCentre(), slider.PositionOf(63));
  EXPECT_EQ(slider.Move({9, 200}), SliderNotice::kNone);
  EXPECT_EQ(slider.Release({9, 200}), SliderNotice::kNone);
  EXPECT_EQ(slider.Value(), 63);
}

TEST(ComponentSliderModel, ThumbBackAtThePressPlaceKeepsThePressValue) {
  // 100 sits at 2 + 257 * 100 / 255 = 102, which maps back to 255 * 100 / 257 = 99.
  ComponentSliderModel slider = VerticalSlider(100);
  ASSERT_EQ(slider.ValueAt(slider.PositionOf(100)), 99);
  const PixelPoint press = {9, slider.ThumbCentre()};
  EXPECT_EQ(slider.Press(press), SliderNotice::kChanged);
  EXPECT_EQ(slider.Release(press), SliderNotice::kChanged);
  EXPECT_EQ(slider.Value(), 100);

  EXPECT_EQ(slider.Press(press), SliderNotice::kChanged);
  EXPECT_EQ(slider.Move({9, press.y + 40}), SliderNotice::kMoved);
  EXPECT_EQ(slider.Move(press), SliderNotice::kMoved);
  EXPECT_EQ(slider.Value(), 100);
  EXPECT_EQ(slider.Release({9, press.y + 1}), SliderNotice::kChanged);
  EXPECT_EQ(slider.Value(), slider.ValueAt(press.y + 1));
}

TEST(ComponentSliderModel, DragFromAThumbAwayFromTheTopKeepsThePressOffset) {
  ComponentSliderModel slider = VerticalSlider(128);
  const PixelPoint press = {9, slider.ThumbCentre() + 1};
  slider.Press(press);
  slider.Move({9, press.y + 10});
  EXPECT_EQ(slider.ThumbCentre(), 131 + 10);
  EXPECT_EQ(slider.Value(), 255 * (141 - kTop) / 257);
}

TEST(ComponentSliderModel, MarksSitAtTheirValueWithinTheirOwnRange) {
  ComponentSliderModel slider = VerticalSlider(0);
  slider.SetChannelColor(0x4A35B1);
  const SliderMark lightness{0, 100, 50, true};
  const SliderMark red{0, 255, 255, false};
  slider.AddMark(lightness);
  slider.AddMark(red);
  ASSERT_EQ(slider.Marks().size(), 2u);
  EXPECT_EQ(slider.MarkPosition(lightness), kTop + 257 * 50 / 100);
  EXPECT_EQ(slider.MarkPosition(red), kBottom);
  EXPECT_EQ(slider.MarkColor(red), 0x4A35B1u);
  EXPECT_EQ(slider.MarkColor(lightness), 0xB5CA4Eu);
  slider.ClearMarks();
  EXPECT_TRUE(slider.Marks().empty());
}

TEST(ComponentSliderModel, TicksDivideTheChannelIntoFifths) {
  ComponentSliderModel slider = VerticalSlider(0);
  const std::array<int, 4> expected = {kTop + 257 / 5, kTop + 257 * 2 / 5, kTop + 257 * 3 / 5,
                                       kTop + 257 * 4 / 5};
  EXPECT_EQ(slider.TickPositions(), expected);
}

}  // namespace
}  // namespace tintara
