#include "core/mainwnd/component_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/mainwnd/tintara_dlg_ids.h"

namespace tintara {
namespace {

TEST(ComponentTable, EveryEditIdFindsItsOwnComponentAndNoOtherIdFindsOne) {
  std::set<int> ids;
  for (std::size_t i = 0; i < kComponents.size(); ++i) {
    const Component& c = kComponents[i];
    EXPECT_EQ(c.index, static_cast<int>(i));
    EXPECT_TRUE(ids.insert(c.controlId).second) << "two components share id " << c.controlId;
    EXPECT_EQ(ComponentOfControl(c.controlId), c.index);
  }
  // The main window's other controls hold no component.
  for (const int other :
       {main_window_ids::kComponentSlider, main_window_ids::kValueList, main_window_ids::kInputBox,
        main_window_ids::kTestArea, main_window_ids::kUpperColor, main_window_ids::kLowerColor,
        main_window_ids::kOverlayResult}) {
    EXPECT_EQ(ComponentOfControl(other), std::nullopt) << other;
  }
  EXPECT_EQ(kComponents[kComponentRate].controlId, main_window_ids::kRateEdit);
  EXPECT_EQ(kIntegerEditCount + kPercentageEditCount, kComponents.size());
}

TEST(ComponentTable, EnterWalksEachModelInOrderAndStopsAtItsLastComponent) {
  for (const ColorModel model :
       {ColorModel::kRgb, ColorModel::kHsv, ColorModel::kLab, ColorModel::kCmyk}) {
    const std::span<const Component> components = ComponentsOfModel(model);
    ASSERT_FALSE(components.empty());
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
      EXPECT_EQ(components[i].nextOnEnter, components[i + 1].index) << components[i].index;
    }
    EXPECT_EQ(components.back().nextOnEnter, kNoComponent) << components.back().index;
  }
  EXPECT_EQ(kComponents[kComponentRate].nextOnEnter, kNoComponent);
}

TEST(ComponentTable, TheSliderRunsFromTheMaximumAtTheTopToTheMinimumAtTheBottom) {
  for (const Component& c : kComponents) {
    EXPECT_EQ(c.SliderPosition(c.maximum), 0) << c.index;
    EXPECT_EQ(c.SliderPosition(c.minimum), c.sliderMaximum) << c.index;
    EXPECT_FALSE(c.tooltip.empty()) << c.index;
    EXPECT_FALSE(c.sliderTooltip.empty()) << c.index;
  }
}

TEST(ComponentTable, SliderPositionsPutTheMaximumAtTheTop) {
  struct Case {
    int index;
    int value;
    int position;
  };
  const Case cases[] = {
      {kComponentR, 255, 0},       {kComponentR, 0, 255},    {kComponentH, 359, 0},
      {kComponentS, 100, 0},       {kComponentL, 0, 100},    {kComponentLabA, 127, 0},
      {kComponentLabA, -128, 255}, {kComponentLabB, 0, 127}, {kComponentRate, 25, 75}};
  for (const Case& c : cases) {
    const Component& component = kComponents[c.index];
    EXPECT_EQ(component.SliderPosition(c.value), c.position) << c.index;
    EXPECT_EQ(component.ValueAtSliderPosition(c.position), c.value) << c.index;
    EXPECT_GE(c.position, 0);
    EXPECT_LE(c.position, component.sliderMaximum);
  }
}

TEST(ComponentTable, ModelsListTheirComponentsInOrder) {
  auto indices = [](ColorModel model) {
    std::vector<int> result;
    for (const Component& c : ComponentsOfModel(model)) result.push_back(c.index);
    return result;
  };
  EXPECT_EQ(indices(ColorModel::kRgb), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(indices(ColorModel::kHsv), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(indices(ColorModel::kLab), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(indices(ColorModel::kCmyk), (std::vector<int>{9, 10, 11, 12}));
}

}  // namespace
}  // namespace tintara
