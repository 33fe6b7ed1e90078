#include "core/controls/component_slider_model.h"

#include <algorithm>
#include <cstdint>

#include "core/color/color_operations.h"

namespace tintara {
namespace {

constexpr int kTickDivisions = ComponentSliderModel::kTickCount + 1;

// value's place between `from` and `to` mapped linearly onto start..end, truncated. An empty
// span (a range of one value, or a channel squeezed to nothing) maps everything onto start.
int Scale(int value, int from, int to, int start, int end) {
  if (to == from) return start;
  const std::int64_t offset = static_cast<std::int64_t>(end - start) *
                              (static_cast<std::int64_t>(value) - from) /
                              (static_cast<std::int64_t>(to) - from);
  return static_cast<int>(start + offset);
}

}  // namespace

void ComponentSliderModel::SetClientRect(PixelRect client) {
  client_ = client;
  if (!dragging_) FollowValue();
}

void ComponentSliderModel::SetOrientation(SliderOrientation orientation) {
  orientation_ = orientation;
  FollowValue();
}

bool ComponentSliderModel::SetRange(int minimum, int maximum) {
  if (maximum < minimum) return false;
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = std::clamp(value_, minimum_, maximum_);
  if (!dragging_) FollowValue();
  return true;
}

bool ComponentSliderModel::SetValue(int value) {
  if (dragging_ || value < minimum_ || value > maximum_) return false;
  value_ = value;
  FollowValue();
  return true;
}

bool ComponentSliderModel::SetPageStep(int step) {
  if (step <= 0 ||
      static_cast<std::int64_t>(step) > static_cast<std::int64_t>(maximum_) - minimum_) {
    return false;
  }
  pageStep_ = step;
  return true;
}

ColorValue ComponentSliderModel::MarkColor(const SliderMark& mark) const {
  return mark.highlighted ? InvertColor(channelColor_) : channelColor_;
}

int ComponentSliderModel::ChannelStart() const {
  const PixelRect channel = Channel();
  return Vertical() ? channel.top : channel.left;
}

int ComponentSliderModel::ChannelEnd() const {
  const PixelRect channel = Channel();
  return Vertical() ? channel.bottom : channel.right;
}

int ComponentSliderModel::PositionOf(int value) const {
  return Scale(value, minimum_, maximum_, ChannelStart(), ChannelEnd());
}

int ComponentSliderModel::ValueAt(int position) const {
  return Scale(position, ChannelStart(), ChannelEnd(), minimum_, maximum_);
}

PixelRect ComponentSliderModel::Thumb() const {
  const int first = thumbCentre_ - kThumbThickness / 2;
  const int last = first + kThumbThickness;
  if (Vertical()) return {client_.left, first, client_.right, last};
  return {first, client_.top, last, client_.bottom};
}

std::array<int, ComponentSliderModel::kTickCount> ComponentSliderModel::TickPositions() const {
  std::array<int, kTickCount> ticks{};
  for (int k = 0; k < kTickCount; ++k) {
    ticks[k] = Scale(k + 1, 0, kTickDivisions, ChannelStart(), ChannelEnd());
  }
  return ticks;
}

int ComponentSliderModel::MarkPosition(const SliderMark& mark) const {
  return Scale(mark.value, mark.minimum, mark.maximum, ChannelStart(), ChannelEnd());
}

SliderNotice ComponentSliderModel::Press(PixelPoint point) {
  if (dragging_) return SliderNotice::kNone;
  if (Thumb().Contains(point)) {
    dragging_ = true;
    pressPoint_ = point;
    pressThumbCentre_ = thumbCentre_;
    pressValue_ = value_;
    return SliderNotice::kChanged;
  }
  const int step = Along(point) < thumbCentre_ ? -pageStep_ : pageStep_;
  value_ = static_cast<int>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(value_) + step, minimum_, maximum_));
  FollowValue();
  return SliderNotice::kChanged;
}

void ComponentSliderModel::DragTo(PixelPoint point) {
  thumbCentre_ =
      std::clamp(pressThumbCentre_ + Along(point) - Along(pressPoint_),
                 std::min(ChannelStart(), ChannelEnd()), std::max(ChannelStart(), ChannelEnd()));
  value_ = thumbCentre_ == pressThumbCentre_
               ? pressValue_
               : std::clamp(ValueAt(thumbCentre_), minimum_, maximum_);
}

SliderNotice ComponentSliderModel::Move(PixelPoint point) {
  if (!dragging_) return SliderNotice::kNone;
  DragTo(point);
  return SliderNotice::kMoved;
}

SliderNotice ComponentSliderModel::Release(PixelPoint point) {
  if (!dragging_) return SliderNotice::kNone;
  DragTo(point);
  dragging_ = false;
  FollowValue();
  return SliderNotice::kChanged;
}

SliderNotice ComponentSliderModel::Key(ArrowKey key) {
  if (dragging_) return SliderNotice::kNone;
  int step = 0;
  if (Vertical()) {
    if (key == ArrowKey::kUp) step = -1;
    if (key == ArrowKey::kDown) step = 1;
  } else {
    if (key == ArrowKey::kLeft) step = -1;
    if (key == ArrowKey::kRight) step = 1;
  }
  if (step == 0) return SliderNotice::kNone;
  if ((step < 0 && value_ <= minimum_) || (step > 0 && value_ >= maximum_)) {
    return SliderNotice::kNone;
  }
  value_ += step;
  FollowValue();
  return SliderNotice::kMoved;
}

SliderCursor ComponentSliderModel::CursorAt(PixelPoint point) const {
  if (!dragging_ && !Thumb().Contains(point)) return SliderCursor::kArrow;
  return Vertical() ? SliderCursor::kSizeNorthSouth : SliderCursor::kSizeWestEast;
}

}  // namespace tintara
