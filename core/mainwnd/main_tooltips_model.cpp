#include "core/mainwnd/main_tooltips_model.h"

#include <algorithm>
#include <array>

#include "core/color/format_template.h"
#include "core/mainwnd/contrast_checker.h"

namespace tintara {
namespace {

using main_window_ids::kButtonCount;

constexpr std::array<std::string_view, kButtonCount> kGetColorButtonTooltips = {
    "第一取色按钮", "第二取色按钮", "第三取色按钮", "第四取色按钮", "第五取色按钮", "第六取色按钮"};
constexpr std::array<std::string_view, kButtonCount> kFavouriteButtonTooltips = {
    "第一颜色收藏按钮", "第二颜色收藏按钮", "第三颜色收藏按钮",
    "第四颜色收藏按钮", "第五颜色收藏按钮", "第六颜色收藏按钮"};
constexpr std::string_view kValueListTooltip =
    "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板。";
constexpr std::string_view kValueListContentHead =
    "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板，当前内容：";
constexpr std::string_view kValueListContentTail = "。";
constexpr std::string_view kInputBoxTooltip = "输入指定格式的颜色值，以查看颜色效果。";
constexpr std::string_view kInputBoxFormatHead = "输入指定格式的颜色值，以查看颜色效果，当前格式：";
constexpr std::string_view kInputBoxDefaultFormat = "默认格式（#%HR%HG%HB）";
constexpr std::string_view kTestAreaTooltip =
    "颜色测试区，单击切换改变颜色的目标，双击互换文字和背景的颜色。";
constexpr std::string_view kUpperColorTooltip = "预叠加的上层颜色";
constexpr std::string_view kLowerColorTooltip = "预叠加的下层颜色";
constexpr std::string_view kOverlayResultTooltip = "叠加后的颜色";
constexpr std::string_view kPickByClick = "点击开始取色";
constexpr std::string_view kPickByPress = "按下左键取色";
constexpr std::string_view kCurrentColorSeparator = "，当前颜色：";
constexpr std::string_view kDoubleClickHead = "双击提取颜色：";
constexpr std::string_view kOverlaySeparator = "，";
constexpr std::string_view kTooltipDefaultFormat = "%R,%G,%B";

// Index of the control in one of the six-button rows, or nullopt.
std::optional<std::size_t> SlotOf(const std::array<int, kButtonCount>& ids, int controlId) {
  auto found = std::find(ids.begin(), ids.end(), controlId);
  if (found == ids.end()) return std::nullopt;
  return static_cast<std::size_t>(found - ids.begin());
}

std::string TooltipColor(const Settings& settings, ColorValue color) {
  const std::string& format = settings.TooltipColorFormat;
  return RenderColor(color, format.empty() ? kTooltipDefaultFormat : format);
}

std::string Join(std::string_view head, std::string_view middle, std::string_view tail = {}) {
  std::string text(head);
  text += middle;
  text += tail;
  return text;
}

std::string DoubleClickTooltip(std::string_view name, const Settings& settings, ColorValue color) {
  return Join(name, kOverlaySeparator, Join(kDoubleClickHead, TooltipColor(settings, color)));
}

}  // namespace

std::optional<std::string_view> SetUpTooltip(int controlId) {
  using namespace main_window_ids;
  if (auto slot = SlotOf(kGetColorButtons, controlId)) return kGetColorButtonTooltips[*slot];
  if (auto slot = SlotOf(kFavouriteButtons, controlId)) return kFavouriteButtonTooltips[*slot];
  if (auto index = ComponentOfControl(controlId)) {
    return kComponents[static_cast<std::size_t>(*index)].tooltip;
  }
  switch (controlId) {
    case kComponentSlider: return kSliderSetUpTooltip;
    case kValueList: return kValueListTooltip;
    case kInputBox: return kInputBoxTooltip;
    case kTestArea: return kTestAreaTooltip;
    case kUpperColor: return kUpperColorTooltip;
    case kLowerColor: return kLowerColorTooltip;
    case kOverlayResult: return kOverlayResultTooltip;
    default: return std::nullopt;
  }
}

std::optional<std::string> CurrentTooltip(const MainWindowModel& model, int controlId,
                                          const ValueListFocus& valueList) {
  using namespace main_window_ids;
  const Settings& settings = model.CurrentSettings();
  if (auto slot = SlotOf(kGetColorButtons, controlId)) {
    const bool byClick = settings.HideWindowWhenGetColor || !settings.ButtonDownWhenGetColor;
    return Join(byClick ? kPickByClick : kPickByPress, kCurrentColorSeparator,
                TooltipColor(settings, model.ButtonColor(static_cast<int>(*slot) + 1)));
  }
  if (auto slot = SlotOf(kFavouriteButtons, controlId)) {
    return Join(kDoubleClickHead, TooltipColor(settings, model.Favourites()[*slot].color));
  }
  switch (controlId) {
    case kInputBox:
      return Join(kInputBoxFormatHead, settings.InputColorFormat.empty()
                                           ? kInputBoxDefaultFormat
                                           : std::string_view(settings.InputColorFormat));
    case kValueList: {
      if (!valueList.focused) return std::string(kValueListTooltip);
      const auto& lines = model.ValueList();
      const bool selected = valueList.selectedLine && *valueList.selectedLine < lines.size();
      return Join(kValueListContentHead,
                  selected ? lines[*valueList.selectedLine].text : model.ClipboardText(),
                  kValueListContentTail);
    }
    case kTestArea:
      return Join(kTestAreaTooltip, "\n",
                  ContrastTooltipLine(model.TestTextColor(), model.TestBackground()));
    case kUpperColor: return DoubleClickTooltip(kUpperColorTooltip, settings, model.UpperColor());
    case kLowerColor: return DoubleClickTooltip(kLowerColorTooltip, settings, model.LowerColor());
    case kOverlayResult:
      return DoubleClickTooltip(kOverlayResultTooltip, settings, model.OverlayColor());
    case kComponentSlider:
      return std::string(
          kComponents[static_cast<std::size_t>(std::max(model.SelectedComponent(), 0))]
              .sliderTooltip);
    default: return std::nullopt;
  }
}

}  // namespace tintara
