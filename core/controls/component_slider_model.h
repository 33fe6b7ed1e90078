#pragma once
// CComponentSlider without its window: the main window's drag strip for the selected component.
// The window layer hands it the client rectangle and every press, move, release and arrow key,
// posts the message each returns (first parameter the slider) and paints from the geometry it
// exposes. The minimum lies at the top (left) end of the channel.

#include <array>
#include <vector>

#include "core/color/color_value.h"
#include "core/controls/arrow_key.h"
#include "core/controls/control_messages.h"
#include "core/controls/pixel_geometry.h"

namespace tintara {

enum class SliderOrientation { kVertical, kHorizontal };

// What the parent is to be told; the values are the message numbers.
enum class SliderNotice : unsigned {
  kNone = 0,
  kMoved = control_messages::kSliderMoved,      // dragged, or an arrow-key step
  kChanged = control_messages::kSliderChanged,  // drag started or ended, or a page step
};

enum class SliderCursor { kArrow, kSizeNorthSouth, kSizeWestEast };

// A value range drawn as a short line beside the channel, at the place of `value` within
// minimum..maximum. The main window marks every component of the selected model so the user
// sees them all while dragging one; the highlighted mark is drawn in the channel colour's
// inverse.
struct SliderMark {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  bool highlighted = false;

  friend bool operator==(const SliderMark&, const SliderMark&) = default;
};

class ComponentSliderModel {
 public:
  static constexpr int kChannelInset = 2;
  static constexpr int kThumbThickness = 4;
  static constexpr int kTickCount = 4;  // at the fifths of the channel
  static constexpr int kDefaultMaximum = 255;
  static constexpr ColorValue kDefaultChannelColor = MakeColorValue(0, 128, 192);
  static constexpr ColorValue kBackgroundColor = MakeColorValue(236, 233, 216);
  static constexpr ColorValue kThumbFillColor = MakeColorValue(255, 255, 255);
  static constexpr ColorValue kThumbOutlineColor = MakeColorValue(33, 82, 111);

  void SetClientRect(PixelRect client);
  void SetOrientation(SliderOrientation orientation);
  SliderOrientation Orientation() const { return orientation_; }

  // Refused (false) unless maximum >= minimum; the value is clamped into the new range.
  bool SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // Ignored (false) while dragging, so the thumb stays under the pointer, and outside the range.
  bool SetValue(int value);
  int Value() const { return value_; }

  // Only a step above 0 and at most maximum - minimum is taken.
  bool SetPageStep(int step);
  int PageStep() const { return pageStep_; }

  void SetChannelColor(ColorValue color) { channelColor_ = color; }
  ColorValue ChannelColor() const { return channelColor_; }
  ColorValue MarkColor(const SliderMark& mark) const;

  // The client area inset by kChannelInset.
  PixelRect Channel() const { return client_.Inset(kChannelInset); }
  // The pixel along the axis for a value, and back, integer arithmetic.
  int PositionOf(int value) const;
  int ValueAt(int position) const;
  // kThumbThickness along the axis, centred on the value's place (the pointer's while dragging),
  // the whole client area across it.
  PixelRect Thumb() const;
  int ThumbCentre() const { return thumbCentre_; }
  // The places of the tick marks along the axis, drawn on both sides of the channel.
  std::array<int, kTickCount> TickPositions() const;

  void ClearMarks() { marks_.clear(); }
  void AddMark(const SliderMark& mark) { marks_.push_back(mark); }
  const std::vector<SliderMark>& Marks() const { return marks_; }
  int MarkPosition(const SliderMark& mark) const;

  // A press on the thumb starts a drag: the window captures the mouse, takes the focus and
  // shows the sizing cursor. A press elsewhere moves the value one page step toward it.
  // While the thumb is back where it was pressed the value is the one it had then: a place
  // maps back to a value only roughly, and a click on the thumb must not move the colour.
  SliderNotice Press(PixelPoint point);
  SliderNotice Move(PixelPoint point);
  SliderNotice Release(PixelPoint point);
  bool Dragging() const { return dragging_; }
  // Up/Down on a vertical slider, Left/Right on a horizontal one; nothing at the range's end.
  SliderNotice Key(ArrowKey key);
  SliderCursor CursorAt(PixelPoint point) const;

 private:
  bool Vertical() const { return orientation_ == SliderOrientation::kVertical; }
  int Along(PixelPoint point) const { return Vertical() ? point.y : point.x; }
  int ChannelStart() const;
  int ChannelEnd() const;
  void FollowValue() { thumbCentre_ = PositionOf(value_); }
  void DragTo(PixelPoint point);

  PixelRect client_;
  SliderOrientation orientation_ = SliderOrientation::kVertical;
  int minimum_ = 0;
  int maximum_ = kDefaultMaximum;
  int value_ = 0;
  int pageStep_ = 1;
  ColorValue channelColor_ = kDefaultChannelColor;
  int thumbCentre_ = 0;
  bool dragging_ = false;
  PixelPoint pressPoint_;
  int pressThumbCentre_ = 0;
  int pressValue_ = 0;
  std::vector<SliderMark> marks_;
};

}  // namespace tintara
