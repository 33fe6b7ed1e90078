#include "core/mainwnd/component_table.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(ComponentTable, IndexOrderMatchesTheTableAndIdsFindTheirComponent) {
  const int ids[kComponentCount] = {1006, 1007, 1008, 1010, 1018, 1021, 1020,
                                    1024, 1026, 1019, 1023, 1025, 1027, 1099};
  for (int index = 0; index < kComponentCount; ++index) {
    EXPECT_EQ(kComponents[index].index, index);
    EXPECT_EQ(kComponents[index].controlId, ids[index]);
    EXPECT_EQ(ComponentOfControl(ids[index]), index);
  }
  EXPECT_EQ(ComponentOfControl(1001), std::nullopt);
}

TEST(ComponentTable, SliderPositionsPutTheMaximumAtTheTop) {
  struct Case {
    int index;
    int value;
    int position;
  };
  const Case cases[] = {{kComponentR, 255, 0},      {kComponentR, 0, 255},
                        {kComponentH, 359, 0},      {kComponentS, 100, 0},
                        {kComponentL, 0, 100},      {kComponentLabA, 127, 0},
                        {kComponentLabA, -128, 255}, {kComponentLabB, 0, 127},
                        {kComponentRate, 25, 75}};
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
