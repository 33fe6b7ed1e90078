#pragma once
// The fourteen component edits of the main window: R, G, B; H, S, V; L, a, b; C, M, Y, K and
// the overlay rate. The index is the selected-component number; the table says everything the
// main window needs to edit, show and drag a component.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/color/current_color.h"

namespace tintara {

enum class EditKind { kInteger, kPercentage };

enum ComponentIndex : int {
  kComponentR,
  kComponentG,
  kComponentB,
  kComponentH,
  kComponentS,
  kComponentV,
  kComponentL,
  kComponentLabA,
  kComponentLabB,
  kComponentC,
  kComponentM,
  kComponentY,
  kComponentK,
  kComponentRate,
  kComponentCount,
};

inline constexpr int kNoComponent = -1;

struct Component {
  int index;
  int controlId;
  std::optional<ColorModel> model;  // none for the overlay rate
  EditKind kind;
  int minimum;  // the edit's range; percent for a percentage edit
  int maximum;
  int sliderMaximum;  // the slider runs 0..sliderMaximum
  // The slider has its minimum at the top and the value grows upward: position = base - value.
  // a and b are stored shifted, so their base is 127 within 0..255.
  int sliderBase;
  int nextOnEnter;  // the next component of the same model, kNoComponent for the last one
  std::string_view tooltip;
  std::string_view sliderTooltip;  // the slider's tooltip while this component is selected

  constexpr int SliderPosition(int value) const { return sliderBase - value; }
  constexpr int ValueAtSliderPosition(int position) const { return sliderBase - position; }
};

inline constexpr std::string_view kSliderSetUpTooltip =
    "选中某个颜色分值的编辑框，然后拖动改变该颜色分值。";

inline constexpr std::array<Component, kComponentCount> kComponents = {{
    {kComponentR, 1006, ColorModel::kRgb, EditKind::kInteger, 0, 255, 255, 255, kComponentG,
     "RGB模式红色（R）分量值，选中修改，取值范围：0~255。",
     "拖动改变RGB模式红色（R）分量值，取值范围：0~255。"},
    {kComponentG, 1007, ColorModel::kRgb, EditKind::kInteger, 0, 255, 255, 255, kComponentB,
     "RGB模式绿色（G）分量值，选中修改，取值范围：0~255。",
     "拖动改变RGB模式绿色（G）分量值，取值范围：0~255。"},
    {kComponentB, 1008, ColorModel::kRgb, EditKind::kInteger, 0, 255, 255, 255, kNoComponent,
     "RGB模式蓝色（B）分量值，选中修改，取值范围：0~255。",
     "拖动改变RGB模式蓝色（B）分量值，取值范围：0~255。"},
    {kComponentH, 1010, ColorModel::kHsv, EditKind::kInteger, 0, 359, 359, 359, kComponentS,
     "HSV模式色调（H）分量值，选中修改，取值范围：0~359。",
     "拖动改变HSV模式色调（H）分量值，取值范围：0~359。"},
    {kComponentS, 1018, ColorModel::kHsv, EditKind::kPercentage, 0, 100, 100, 100, kComponentV,
     "HSV模式饱和度（S）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变HSV模式饱和度（S）分量值，取值范围（百分比）：0~100。"},
    {kComponentV, 1021, ColorModel::kHsv, EditKind::kPercentage, 0, 100, 100, 100, kNoComponent,
     "HSV模式亮度（V）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变HSV模式亮度（B）分量值，取值范围（百分比）：0~100。"},
    {kComponentL, 1020, ColorModel::kLab, EditKind::kInteger, 0, 100, 100, 100, kComponentLabA,
     "Lab模式亮度（L）分量值，选中修改，取值范围：0~100。",
     "拖动改变Lab模式亮度（L）分量值，取值范围：0~100。"},
    {kComponentLabA, 1024, ColorModel::kLab, EditKind::kInteger, -128, 127, 255, 127,
     kComponentLabB, "Lab模式色彩通道（a）分量值，选中修改，取值范围：-128~127。",
     "拖动改变Lab模式色彩通道（a）分量值，取值范围：-128~127。"},
    {kComponentLabB, 1026, ColorModel::kLab, EditKind::kInteger, -128, 127, 255, 127, kNoComponent,
     "Lab模式色彩通道（b）分量值，选中修改，取值范围：-128~127。",
     "拖动改变Lab模式色彩通道（b）分量值，取值范围：-128~127。"},
    {kComponentC, 1019, ColorModel::kCmyk, EditKind::kPercentage, 0, 100, 100, 100, kComponentM,
     "CMYK模式青色（C）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变CMYK模式青色（C）分量值，取值范围（百分比）：0~100。"},
    {kComponentM, 1023, ColorModel::kCmyk, EditKind::kPercentage, 0, 100, 100, 100, kComponentY,
     "CMYK模式品红（M）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变CMYK模式品红（M）分量值，取值范围（百分比）：0~100。"},
    {kComponentY, 1025, ColorModel::kCmyk, EditKind::kPercentage, 0, 100, 100, 100, kComponentK,
     "CMYK模式黄色（Y）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变CMYK模式黄色（Y）分量值，取值范围（百分比）：0~100。"},
    {kComponentK, 1027, ColorModel::kCmyk, EditKind::kPercentage, 0, 100, 100, 100, kNoComponent,
     "CMYK模式黑色（K）分量值，选中修改，取值范围（百分比）：0~100。",
     "拖动改变CMYK模式黑色（K）分量值，取值范围（百分比）：0~100。"},
    {kComponentRate, 1099, std::nullopt, EditKind::kPercentage, 0, 100, 100, 100, kNoComponent,
     "预叠加的上层颜色透明度，取值范围（百分比）：0~100。",
     "拖动改变预叠加的上层颜色的透明度，取值范围（百分比）：0~100。"},
}};

// The edits of each kind; a window holding the component edits has that many of each.
inline constexpr std::size_t kIntegerEditCount = static_cast<std::size_t>(
    std::count_if(kComponents.begin(), kComponents.end(),
                  [](const Component& c) { return c.kind == EditKind::kInteger; }));
inline constexpr std::size_t kPercentageEditCount = kComponents.size() - kIntegerEditCount;

// The component whose edit has this control id.
std::optional<int> ComponentOfControl(int controlId);

// The components of one colour model, in model order (R, G, B; H, S, V; ...).
std::span<const Component> ComponentsOfModel(ColorModel model);

// The value a colour component's edit shows: a whole number, or a percentage edit's percent.
// The overlay rate is no colour component: 0.
int ShownComponentValue(const CurrentColor& color, int index);
// The text of a colour component's edit: "%d", or "%d%%" for a percentage edit.
std::string ComponentText(const CurrentColor& color, int index);
// Stores one component in its model and derives the others from it. An integer goes to R, G,
// B (its low byte), H, L, a or b; a fraction (clamped to 0..1) to S, V, C, M, Y or K. Any other
// index changes nothing.
void StoreComponentInteger(CurrentColor& color, int index, int value);
void StoreComponentFraction(CurrentColor& color, int index, double fraction);

}  // namespace tintara
