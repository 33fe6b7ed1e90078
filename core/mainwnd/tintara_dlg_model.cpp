#include "core/mainwnd/tintara_dlg_model.h"

#include <algorithm>
#include <utility>

#include "core/color/color_operations.h"
#include "core/color/color_spaces.h"
#include "core/color/color_text.h"
#include "core/color/format_template.h"
#include "core/color/overlay.h"
#include "core/controls/edit_text.h"

namespace tintara {
namespace {

constexpr double kPercentToFraction = 0.01;
constexpr double kFractionToPercent = 100.0;

constexpr std::string_view kTextFollowsMark = "字";
constexpr std::string_view kBackgroundFollowsMark = "景";
constexpr std::string_view kWebSafeOnlySuffix = "（W）";
constexpr std::string_view kWebSafePrintableSuffix = "（WP）";
constexpr std::string_view kPrintableOnlySuffix = "（P）";

int Percent(double fraction) { return DisplayRound(fraction * kFractionToPercent); }

std::string PercentText(int percent) { return FormatInteger(percent) + "%"; }

const Component& ComponentAt(int index) { return kComponents[static_cast<std::size_t>(index)]; }

std::string TestCaptionFor(bool textFollows, ColorValue color) {
  std::string caption(textFollows ? kTextFollowsMark : kBackgroundFollowsMark);
  const bool printable = IsPrintable(color);
  if (IsWebSafe(color)) {
    caption += printable ? kWebSafePrintableSuffix : kWebSafeOnlySuffix;
  } else if (printable) {
    caption += kPrintableOnlySuffix;
  }
  return caption;
}

}  // namespace

MainWindowModel::MainWindowModel(Settings& settings, SavedColorList& savedColors,
                                 ColorCollection& collection)
    : settings_(settings),
      savedColors_(savedColors),
      collection_(collection),
      colorFormats_(SplitFormatList(settings.ColorFormats)) {
  for (std::size_t slot = 0; slot < histories_.size(); ++slot) {
    histories_[slot].SetCapacity(settings_.TotalUndoNum);
    histories_[slot].Push(settings_.GetColor[slot]);
    buttonColors_[slot] = settings_.GetColor[slot];
  }
  SelectGetColorButton(settings_.CurActiveGetColorButton);
  settings_.CurActiveGetColorButton = activeButton_;
  current_.Set(ButtonColor(activeButton_));
  transparency_ = kFullTransparency - std::clamp(settings_.CommixUpColorRate, 0, kFullTransparency);
  upper_ = settings_.CommixUpColor;
  lower_ = settings_.CommixDownColor;
  // The side that does not follow the current colour keeps TestColor; the following side
  // starts as its inverse until the first refresh puts the current colour there.
  const ColorValue inverse = InvertColor(settings_.TestColor);
  testBackground_ = settings_.ChangingTestTextColor ? settings_.TestColor : inverse;
  testText_ = settings_.ChangingTestTextColor ? inverse : settings_.TestColor;
  // Clamped so that it is never negative, even with an empty list.
  const int count = static_cast<int>(savedColors_.Length());
  if (settings_.CurSavePos >= count) settings_.CurSavePos = count - 1;
  if (settings_.CurSavePos < 0) settings_.CurSavePos = 0;
}

void MainWindowModel::SetUp() {
  RefreshFavourites();
  RecomputeOverlay();
  SelectComponent(ComponentAt(kComponentR).controlId);
  Refresh();
}

std::size_t MainWindowModel::ButtonSlot(int button) {
  return static_cast<std::size_t>(std::clamp(button, 1, kButtonCount) - 1);
}

void MainWindowModel::ApplyNewColor(ColorValue color) {
  if (color > kMaxColorValue) return;
  histories_[ButtonSlot(activeButton_)].Push(color);
  Refresh(color);
  ShowOnActiveButton(color);
}

void MainWindowModel::ShowOnActiveButton(ColorValue color) {
  buttonColors_[ButtonSlot(activeButton_)] = color;
}

void MainWindowModel::PushCurrentColor() {
  histories_[ButtonSlot(activeButton_)].Push(current_.Value());
}

bool MainWindowModel::SelectGetColorButton(int button) {
  if (button < 1 || button > kButtonCount) return false;
  activeButton_ = button;
  settings_.CurActiveGetColorButton = button;
  return true;
}

void MainWindowModel::SwitchToGetColorButton(int button) {
  if (SelectGetColorButton(button)) Refresh(ButtonColor(button));
}

void MainWindowModel::Undo() {
  const ColorValue color = histories_[ButtonSlot(activeButton_)].Back();
  Refresh(color);
  ShowOnActiveButton(color);
}

void MainWindowModel::Redo() {
  const ColorValue color = histories_[ButtonSlot(activeButton_)].Forward();
  Refresh(color);
  ShowOnActiveButton(color);
}

void MainWindowModel::SetUndoCapacity(int capacity) {
  if (histories_.front().Capacity() == capacity) return;
  for (ColorHistory& history : histories_) history.SetCapacity(capacity);
}

void MainWindowModel::ReloadColorFormats() {
  colorFormats_ = SplitFormatList(settings_.ColorFormats);
}

int MainWindowModel::ShownValue(int index) const {
  return index == kComponentRate ? transparency_ : ShownComponentValue(current_, index);
}

void MainWindowModel::StoreInteger(int index, int value) {
  StoreComponentInteger(current_, index, value);
}

void MainWindowModel::StoreFraction(int index, double fraction) {
  StoreComponentFraction(current_, index, fraction);
}

void MainWindowModel::SetTransparency(int transparency) {
  transparency_ = std::clamp(transparency, 0, kFullTransparency);
  texts_[kComponentRate] = PercentText(transparency_);
  UpdateSlider();
  RecomputeOverlay();
}

void MainWindowModel::AfterComponentChange() {
  Refresh();
  ShowOnActiveButton(current_.Value());
}

// A component set to the value it already shows changes nothing. Every focus loss of a
// percentage edit and every press on the slider's thumb reports the shown value again; taking
// it would replace the exact fraction by the rounded percent, or re-derive the colour from a
// rounded hue or from Lab, and change the colour though the user changed nothing.

void MainWindowModel::OnIntegerEdit(int controlId, int value) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index || ComponentAt(*index).kind != EditKind::kInteger) return;
  typing_ = *index;
  if (value == ShownValue(*index)) return;
  StoreInteger(*index, value);
  AfterComponentChange();
  texts_[static_cast<std::size_t>(*index)] = FormatInteger(value);
}

void MainWindowModel::OnPercentEdit(int controlId, double fraction) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index || ComponentAt(*index).kind != EditKind::kPercentage) return;
  typing_ = *index;
  if (Percent(fraction) == ShownValue(*index)) return;
  if (*index == kComponentRate) {
    SetTransparency(Percent(fraction));
    return;
  }
  StoreFraction(*index, fraction);
  AfterComponentChange();
}

void MainWindowModel::OnSlider(int position) {
  sliderMoved_ = true;
  const Component& component = ComponentAt(std::max(selected_, 0));
  const int value =
      std::clamp(component.ValueAtSliderPosition(position), component.minimum, component.maximum);
  if (value == ShownValue(component.index)) return;
  if (component.index == kComponentRate) {
    SetTransparency(value);
  } else if (component.kind == EditKind::kInteger) {
    StoreInteger(component.index, value);
  } else {
    StoreFraction(component.index, value * kPercentToFraction);
  }
  AfterComponentChange();
}

bool MainWindowModel::SelectComponent(int controlId) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index) return false;
  if (*index == selected_) return true;
  selected_ = *index;
  slider_.maximum = ComponentAt(selected_).sliderMaximum;
  Refresh();
  return true;
}

void MainWindowModel::InterfaceSimplified() {
  if (selected_ == kComponentRate) SelectComponent(ComponentAt(kComponentR).controlId);
}

std::optional<int> MainWindowModel::NextControlOnEnter(int controlId) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index) return std::nullopt;
  const int next = ComponentAt(*index).nextOnEnter;
  if (next == kNoComponent) return std::nullopt;
  return ComponentAt(next).controlId;
}

void MainWindowModel::Refresh(std::optional<ColorValue> color) {
  if (color) {
    if (*color > kMaxColorValue) return;
    current_.Set(*color);
  }
  UpdateSlider();
  UpdateTexts();
  RefillValueList();
  UpdateTestArea();
}

void MainWindowModel::UpdateSlider() {
  const Component& selected = ComponentAt(std::max(selected_, 0));
  slider_.position = selected.SliderPosition(ShownValue(selected.index));
  slider_.marks.clear();
  auto mark = [this, &selected](const Component& c) {
    return SliderMark{0, c.sliderMaximum, c.SliderPosition(ShownValue(c.index)),
                      c.index == selected.index};
  };
  if (!selected.model) {
    slider_.marks.push_back(mark(selected));
    return;
  }
  for (const Component& c : ComponentsOfModel(*selected.model)) slider_.marks.push_back(mark(c));
}

void MainWindowModel::UpdateTexts() {
  for (const Component& c : kComponents) {
    const int value = ShownValue(c.index);
    texts_[static_cast<std::size_t>(c.index)] =
        c.kind == EditKind::kInteger ? FormatInteger(value) : PercentText(value);
  }
}

void MainWindowModel::RefillValueList() {
  valueListRefilled_ = true;
  valueList_.clear();
  for (const std::string& format : colorFormats_) {
    std::string rendered = RenderColor(current_.Value(), format);
    if (rendered.empty()) continue;
    valueList_.push_back({"[" + format + "]" + rendered, std::move(rendered)});
  }
}

void MainWindowModel::UpdateTestArea() {
  (TestTextFollows() ? testText_ : testBackground_) = current_.Value();
  testCaption_ = TestCaptionFor(TestTextFollows(), current_.Value());
}

void MainWindowModel::RecomputeOverlay() {
  overlay_ = OverlayResult(lower_, upper_, transparency_);
}

std::string MainWindowModel::RenderFormat(const std::string& setting) const {
  return RenderColor(current_.Value(), setting.empty() ? kWebColorTemplate : setting);
}

void MainWindowModel::RefreshFavourites() {
  const int count = static_cast<int>(savedColors_.Length());
  int& position = settings_.CurSavePos;
  if (count < position + kFavouriteCount) position = count - kFavouriteCount;
  if (position < 0) position = 0;
  const std::vector<SavedColorEntry> page = savedColors_.Page(position, kFavouriteCount);
  for (std::size_t k = 0; k < favourites_.size(); ++k) {
    favourites_[k] =
        k < page.size()
            ? FavouriteButton{page[k].color, FormatInteger(page[k].position + 1)}
            : FavouriteButton{kEmptyFavouriteColor, FormatInteger(static_cast<int>(k) + 1)};
  }
  showBackArrow_ = position > 0;
  showForwardArrow_ = position + kFavouriteCount < count;
}

void MainWindowModel::ScrollFavouritesBack() {
  if (settings_.CurSavePos > 0) settings_.CurSavePos -= kFavouriteCount;
  RefreshFavourites();
}

void MainWindowModel::ScrollFavouritesForward() {
  if (settings_.CurSavePos + kFavouriteCount < static_cast<int>(savedColors_.Length())) {
    settings_.CurSavePos += kFavouriteCount;
  }
  RefreshFavourites();
}

void MainWindowModel::SaveCurrentColor() {
  savedColors_.Add(current_.Value());
  settings_.CurSavePos = static_cast<int>(savedColors_.Length()) - kFavouriteCount;
  RefreshFavourites();
}

std::string MainWindowModel::CopyText(std::optional<std::size_t> focusedSelection) const {
  if (focusedSelection && *focusedSelection < valueList_.size() &&
      !valueList_[*focusedSelection].attached.empty()) {
    return valueList_[*focusedSelection].attached;
  }
  return ClipboardText();
}

std::string MainWindowModel::ClipboardText() const {
  return RenderFormat(settings_.ClipboardColorFormat);
}

PasteResult MainWindowModel::Paste(std::optional<std::string_view> text) {
  if (!text) return PasteResult::kNoText;
  const std::string& format = settings_.PasteColorFormat;
  RgbColor color;
  if (!ParseColorText(*text, format.empty() ? kWebColorTemplate : format, color)) {
    return PasteResult::kRefused;
  }
  ApplyNewColor(color.Value());
  return PasteResult::kApplied;
}

std::optional<UserMessage> MainWindowModel::ConfirmInput(std::string_view text) {
  const std::string& format = settings_.InputColorFormat;
  RgbColor color;
  std::string error;
  if (!ParseColorText(text, format.empty() ? kWebColorTemplate : format, color, &error)) {
    return UserMessage{std::move(error), messages::kErrorTitle, MessageIcon::kError};
  }
  ApplyNewColor(color.Value());
  return std::nullopt;
}

void MainWindowModel::ApplyInverse() { ApplyNewColor(InvertColor(current_.Value())); }

void MainWindowModel::ApplyWebSafe() { ApplyNewColor(WebSafeSnap(current_.Value())); }

void MainWindowModel::ApplyPrintable() { ApplyNewColor(PrintClamp(current_.Value())); }

void MainWindowModel::AddToCollection() {
  collection_.AppendColor(settings_.DefaultAddToColorType, current_.Value());
}

void MainWindowModel::SetUpperFromCurrent() {
  upper_ = current_.Value();
  RecomputeOverlay();
}

void MainWindowModel::SetLowerFromCurrent() {
  lower_ = current_.Value();
  RecomputeOverlay();
}

std::optional<UserMessage> MainWindowModel::InverseOverlay() {
  const ColorValue target = current_.Value();
  const std::optional<int> transparency = InverseOverlayTransparency(upper_, lower_, target);
  if (!transparency) {
    return UserMessage{InverseOverlayFailureText(upper_, lower_, target),
                       messages::kInformationTitle, MessageIcon::kExclamation};
  }
  transparency_ = std::clamp(*transparency, 0, kFullTransparency);
  texts_[kComponentRate] = PercentText(transparency_);
  UpdateSlider();
  overlay_ = target;
  return std::nullopt;
}

void MainWindowModel::ToggleTestTarget() {
  settings_.ChangingTestTextColor = !settings_.ChangingTestTextColor;
  testCaption_ = TestCaptionFor(TestTextFollows(), current_.Value());
}

void MainWindowModel::SwapTestColors() { std::swap(testBackground_, testText_); }

void MainWindowModel::SaveState(int windowLeft, int windowTop) {
  settings_.TestColor = TestTextFollows() ? testBackground_ : testText_;
  settings_.WindowLeft = windowLeft;
  settings_.WindowTop = windowTop;
  settings_.GetColor = buttonColors_;
  settings_.CommixUpColor = upper_;
  settings_.CommixDownColor = lower_;
  settings_.CommixUpColorRate = kFullTransparency - transparency_;
}

MainWindowModel::Displays MainWindowModel::CurrentDisplays() const {
  return {.texts = texts_,
          .slider = slider_,
          .valueList = valueList_,
          .buttonColors = buttonColors_,
          .activeButton = activeButton_,
          .favourites = favourites_,
          .backArrow = showBackArrow_,
          .forwardArrow = showForwardArrow_,
          .testBackground = testBackground_,
          .testText = testText_,
          .testCaption = testCaption_,
          .overlay = {upper_, lower_, overlay_}};
}

DisplayChanges MainWindowModel::TakeChanges() {
  Displays now = CurrentDisplays();
  DisplayChanges changes;
  const bool all = !shown_;
  const Displays& was = all ? now : *shown_;
  for (std::size_t i = 0; i < now.texts.size(); ++i) {
    changes.texts[i] = all || now.texts[i] != was.texts[i];
  }
  changes.slider = all || sliderMoved_ || now.slider != was.slider;
  changes.valueListLines = all || now.valueList != was.valueList;
  changes.valueListRefilled = all || valueListRefilled_;
  changes.buttons =
      all || now.buttonColors != was.buttonColors || now.activeButton != was.activeButton;
  changes.favourites = all || now.favourites != was.favourites || now.backArrow != was.backArrow ||
                       now.forwardArrow != was.forwardArrow;
  changes.testArea = all || now.testBackground != was.testBackground ||
                     now.testText != was.testText || now.testCaption != was.testCaption;
  changes.overlay = all || now.overlay != was.overlay;
  if (typing_ != kNoComponent) {
    // The edit keeps what the user typed; it is compared again next time.
    const auto typing = static_cast<std::size_t>(typing_);
    changes.texts.reset(typing);
    if (!all) now.texts[typing] = was.texts[typing];
  }
  shown_ = std::move(now);
  valueListRefilled_ = false;
  sliderMoved_ = false;
  typing_ = kNoComponent;
  return changes;
}

void MainWindowModel::EditTextChanged(int controlId, std::string_view text) {
  const std::optional<int> index = ComponentOfControl(controlId);
  if (!index || !shown_) return;
  shown_->texts[static_cast<std::size_t>(*index)] = std::string(text);
}

}  // namespace tintara
