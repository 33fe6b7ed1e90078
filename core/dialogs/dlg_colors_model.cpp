#include "core/dialogs/dlg_colors_model.h"

#include <optional>

namespace tintara {
namespace {

constexpr PaletteWork kAllWork = {true, true, true};
constexpr PaletteWork kImages = {true, true, false};

// The colour component whose edit has this id and is of this kind.
std::optional<int> EditedComponent(int controlId, EditKind kind) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index || *index >= kPaletteEditCount) return std::nullopt;
  if (kComponents[static_cast<std::size_t>(*index)].kind != kind) return std::nullopt;
  return index;
}

}  // namespace

PaletteEditTexts PaletteTexts(const CurrentColor& color) {
  PaletteEditTexts texts;
  for (int i = 0; i < kPaletteEditCount; ++i) {
    texts[static_cast<std::size_t>(i)] = ComponentText(color, i);
  }
  return texts;
}

PaletteWork PaletteModel::Load(ColorValue color) {
  starting_ = color & kMaxColorValue;
  current_.Set(starting_);
  return kAllWork;
}

PaletteWork PaletteModel::SelectMode(int mode) {
  if (mode == mode_ || mode < 0 || mode >= kColorModeCount) return {};
  mode_ = mode;
  return kImages;
}

PaletteWork PaletteModel::ToggleWebSafe() {
  webSafe_ = !webSafe_;
  return kImages;
}

PaletteWork PaletteModel::OnBarMoved(int barValue) {
  const ColorModeAxes axes = Axes();
  SpaceComponents components = ComponentsIn(current_, axes.space);
  components[static_cast<std::size_t>(axes.bar)] =
      FromBarUnits(ScaleOf(axes.space, axes.bar), barValue);
  SetComponents(current_, axes.space, components);
  return {false, true, true};
}

PaletteWork PaletteModel::OnFieldMoved(double xValue, double yValue) {
  const ColorModeAxes axes = Axes();
  SpaceComponents components = ComponentsIn(current_, axes.space);
  components[static_cast<std::size_t>(axes.x)] = xValue;
  components[static_cast<std::size_t>(axes.y)] = yValue;
  SetComponents(current_, axes.space, components);
  return {true, false, true};
}

PaletteWork PaletteModel::OnIntegerEdit(int controlId, int value) {
  const std::optional<int> index = EditedComponent(controlId, EditKind::kInteger);
  if (!index) return {};
  StoreComponentInteger(current_, *index, value);
  return kAllWork;
}

PaletteWork PaletteModel::OnPercentEdit(int controlId, double fraction) {
  const std::optional<int> index = EditedComponent(controlId, EditKind::kPercentage);
  if (!index) return {};
  StoreComponentFraction(current_, *index, fraction);
  return kAllWork;
}

int PaletteModel::BarValue() const {
  const ColorModeAxes axes = Axes();
  return ToBarUnits(ScaleOf(axes.space, axes.bar),
                    ComponentsIn(current_, axes.space)[static_cast<std::size_t>(axes.bar)]);
}

SpaceComponents PaletteModel::BarFixedComponents() const {
  return ComponentsIn(current_, Axes().space);
}

std::pair<double, double> PaletteModel::FieldValues() const {
  const ColorModeAxes axes = Axes();
  const SpaceComponents components = ComponentsIn(current_, axes.space);
  return {components[static_cast<std::size_t>(axes.x)],
          components[static_cast<std::size_t>(axes.y)]};
}

}  // namespace tintara
