#include "core/controls/color_bar_model.h"

#include <algorithm>

#include "core/color/color_operations.h"
#include "core/color/color_spaces.h"

namespace tintara {
namespace {

int StripLo(const BarImageSpec& spec) {
  return spec.orientation == BarOrientation::kVertical ? spec.client.top + 1
                                                       : spec.client.left + 1;
}

int StripHi(const BarImageSpec& spec) {
  return spec.orientation == BarOrientation::kVertical ? spec.client.bottom - 2
                                                       : spec.client.right - 1;
}

int ValueAtPosition(const BarImageSpec& spec, int position) {
  const int lo = StripLo(spec);
  const int hi = StripHi(spec);
  if (hi <= lo) return spec.maximum;
  return DisplayRound(static_cast<double>(spec.maximum - spec.minimum) * (hi - position) /
                          (hi - lo) +
                      spec.minimum);
}

ColorValue ColorOfBarValue(const BarImageSpec& spec, int value) {
  const ColorModeAxes axes = AxesOf(spec.mode);
  SpaceComponents components = spec.fixed;
  components[static_cast<std::size_t>(axes.bar)] =
      FromBarUnits(ScaleOf(axes.space, axes.bar), value);
  const ColorValue color = ComposeColor(axes.space, components);
  return spec.webSafe ? WebSafeSnap(color) : color;
}

}  // namespace

void RenderBarImage(const BarImageSpec& spec, PixelImage& image) {
  const PixelRect& client = spec.client;
  image.Resize(client.Width(), client.Height());
  image.Frame(spec.border);
  const bool vertical = spec.orientation == BarOrientation::kVertical;
  // Across the strip: inside the frame. The image's origin is the client's top-left corner.
  const int acrossEnd = (vertical ? client.Width() : client.Height()) - 1;
  const int origin = vertical ? client.top : client.left;
  const int alongSize = vertical ? client.Height() : client.Width();
  for (int p = StripLo(spec); p <= StripHi(spec); ++p) {
    const int along = p - origin;
    if (along < 0 || along >= alongSize) continue;
    const std::uint32_t pixel = ToImagePixel(ColorOfBarValue(spec, ValueAtPosition(spec, p)));
    if (vertical) {
      std::fill(image.Row(along) + 1, image.Row(along) + acrossEnd, pixel);
    } else {
      for (int y = 1; y < acrossEnd; ++y) image.Row(y)[along] = pixel;
    }
  }
}

void ColorBarModel::SetClientRect(PixelRect client) {
  spec_.client = client;
  if (!dragging_) markerCentre_ = PositionOf(value_);
}

void ColorBarModel::SetOrientation(BarOrientation orientation) {
  spec_.orientation = orientation;
  if (!dragging_) markerCentre_ = PositionOf(value_);
}

void ColorBarModel::SetMode(int mode) {
  const ColorModeAxes axes = AxesOf(mode);
  spec_.mode = std::clamp(mode, 0, kColorModeCount - 1);
  SetRange(0, ScaleOf(axes.space, axes.bar).barMaximum);
}

bool ColorBarModel::SetRange(int minimum, int maximum) {
  if (maximum < minimum) return false;
  spec_.minimum = minimum;
  spec_.maximum = maximum;
  value_ = std::clamp(value_, minimum, maximum);
  if (!dragging_) markerCentre_ = PositionOf(value_);
  return true;
}

bool ColorBarModel::SetValue(int value) {
  if (dragging_) return false;
  value_ = std::clamp(value, spec_.minimum, spec_.maximum);
  markerCentre_ = PositionOf(value_);
  return true;
}

bool ColorBarModel::SetMarkerHalfSize(int size) {
  if (size <= 0) return false;
  markerHalfSize_ = size;
  return true;
}

int ColorBarModel::Lo() const { return StripLo(spec_); }

int ColorBarModel::Hi() const { return StripHi(spec_); }

int ColorBarModel::ValueAt(int position) const { return ValueAtPosition(spec_, position); }

int ColorBarModel::PositionOf(int value) const {
  // The marker sits where the strip shows its value, so a value set from outside and the
  // same value dragged to put the marker at the same place.
  if (spec_.maximum == spec_.minimum) return Lo();
  return DisplayRound(static_cast<double>(Hi() - Lo()) * (spec_.maximum - value) /
                          (spec_.maximum - spec_.minimum) +
                      Lo());
}

ColorValue ColorBarModel::ColorOfValue(int value) const { return ColorOfBarValue(spec_, value); }

PixelRect ColorBarModel::MarkerRect() const {
  const PixelRect& c = spec_.client;
  const int m = markerHalfSize_;
  if (Vertical()) {
    const int middle = (c.left + c.right) / 2;
    return {middle - m, markerCentre_ - m, middle + m, markerCentre_ + m};
  }
  const int middle = (c.top + c.bottom) / 2;
  return {markerCentre_ - m, middle - m, markerCentre_ + m, middle + m};
}

void ColorBarModel::DragTo(PixelPoint point) {
  markerCentre_ = std::clamp(Along(point), Lo(), std::max(Lo(), Hi()));
  value_ = std::clamp(ValueAt(markerCentre_), spec_.minimum, spec_.maximum);
}

SliderNotice ColorBarModel::Press(PixelPoint point) {
  dragging_ = true;
  DragTo(point);
  return SliderNotice::kChanged;
}

SliderNotice ColorBarModel::Move(PixelPoint point) {
  if (!dragging_) return SliderNotice::kNone;
  DragTo(point);
  return SliderNotice::kMoved;
}

SliderNotice ColorBarModel::Release(PixelPoint point) {
  if (!dragging_) return SliderNotice::kNone;
  DragTo(point);
  dragging_ = false;
  return SliderNotice::kChanged;
}

std::optional<PixelPoint> ColorBarModel::PointerAfterKey(PixelPoint pointer, SliderKey key) const {
  if (!dragging_) return std::nullopt;
  switch (key) {
    case SliderKey::kUp: if (Vertical()) return PixelPoint{pointer.x, pointer.y - 1}; break;
    case SliderKey::kDown: if (Vertical()) return PixelPoint{pointer.x, pointer.y + 1}; break;
    case SliderKey::kLeft: if (!Vertical()) return PixelPoint{pointer.x - 1, pointer.y}; break;
    case SliderKey::kRight: if (!Vertical()) return PixelPoint{pointer.x + 1, pointer.y}; break;
  }
  return std::nullopt;
}

}  // namespace tintara
