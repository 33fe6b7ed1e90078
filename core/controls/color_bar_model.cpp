#include "core/controls/color_bar_model.h"

#include <algorithm>

#include "core/color/color_operations.h"
#include "core/color/color_spaces.h"

namespace tintara {
namespace {

int StripLo(const BarImageRequest& request) {
  return request.orientation == BarOrientation::kVertical ? request.client.top + 1
                                                          : request.client.left + 1;
}

int StripHi(const BarImageRequest& request) {
  return request.orientation == BarOrientation::kVertical ? request.client.bottom - 2
                                                          : request.client.right - 1;
}

int ValueAtPosition(const BarImageRequest& request, int position) {
  const int lo = StripLo(request);
  const int hi = StripHi(request);
  if (hi <= lo) return request.maximum;
  return DisplayRound(static_cast<double>(request.maximum - request.minimum) * (hi - position) /
                          (hi - lo) +
                      request.minimum);
}

ColorValue ColorOfBarValue(const BarImageRequest& request, int value) {
  const ColorModeAxes axes = AxesOf(request.mode);
  SpaceComponents components = request.fixed;
  components[static_cast<std::size_t>(axes.bar)] =
      FromBarUnits(ScaleOf(axes.space, axes.bar), value);
  const ColorValue color = ComposeColor(axes.space, components);
  return request.webSafe ? WebSafeSnap(color) : color;
}

}  // namespace

void RenderBarImage(const BarImageRequest& request, PixelImage& image) {
  const PixelRect& client = request.client;
  image.Resize(client.Width(), client.Height());
  image.Frame(request.border);
  const bool vertical = request.orientation == BarOrientation::kVertical;
  // Across the strip: inside the frame. The image's origin is the client's top-left corner.
  const int acrossEnd = (vertical ? client.Width() : client.Height()) - 1;
  const int origin = vertical ? client.top : client.left;
  const int alongSize = vertical ? client.Height() : client.Width();
  for (int p = StripLo(request); p <= StripHi(request); ++p) {
    const int along = p - origin;
    if (along < 0 || along >= alongSize) continue;
    const std::uint32_t pixel = ToImagePixel(ColorOfBarValue(request, ValueAtPosition(request, p)));
    if (vertical) {
      std::fill(image.Row(along) + 1, image.Row(along) + acrossEnd, pixel);
    } else {
      for (int y = 1; y < acrossEnd; ++y) image.Row(y)[along] = pixel;
    }
  }
}

void ColorBarModel::SetClientRect(PixelRect client) {
  request_.client = client;
  if (!dragging_) markerCentre_ = PositionOf(value_);
}

void ColorBarModel::SetOrientation(BarOrientation orientation) {
  request_.orientation = orientation;
  if (!dragging_) markerCentre_ = PositionOf(value_);
}

void ColorBarModel::SetMode(int mode) {
  const ColorModeAxes axes = AxesOf(mode);
  request_.mode = std::clamp(mode, 0, kColorModeCount - 1);
  SetRange(0, ScaleOf(axes.space, axes.bar).barMaximum);
}

bool ColorBarModel::SetRange(int minimum, int maximum) {
  if (maximum < minimum) return false;
  request_.minimum = minimum;
  request_.maximum = maximum;
  value_ = std::clamp(value_, minimum, maximum);
  if (!dragging_) markerCentre_ = PositionOf(value_);
  return true;
}

bool ColorBarModel::SetValue(int value) {
  if (dragging_) return false;
  value_ = std::clamp(value, request_.minimum, request_.maximum);
  markerCentre_ = PositionOf(value_);
  return true;
}

bool ColorBarModel::SetMarkerHalfSize(int size) {
  if (size <= 0) return false;
  markerHalfSize_ = size;
  return true;
}

int ColorBarModel::Lo() const { return StripLo(request_); }

int ColorBarModel::Hi() const { return StripHi(request_); }

int ColorBarModel::ValueAt(int position) const { return ValueAtPosition(request_, position); }

int ColorBarModel::PositionOf(int value) const {
  // The marker sits where the strip shows its value, so a value set from outside and the
  // same value dragged to put the marker at the same place.
  if (request_.maximum == request_.minimum) return Lo();
  return DisplayRound(static_cast<double>(Hi() - Lo()) * (request_.maximum - value) /
                          (request_.maximum - request_.minimum) +
                      Lo());
}

ColorValue ColorBarModel::ColorOfValue(int value) const { return ColorOfBarValue(request_, value); }

PixelRect ColorBarModel::MarkerRect() const {
  const PixelRect& c = request_.client;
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
  value_ = std::clamp(ValueAt(markerCentre_), request_.minimum, request_.maximum);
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

std::optional<PixelPoint> ColorBarModel::PointerAfterKey(PixelPoint pointer, ArrowKey key) const {
  if (!dragging_) return std::nullopt;
  switch (key) {
    case ArrowKey::kUp:
      if (Vertical()) return PixelPoint{pointer.x, pointer.y - 1};
      break;
    case ArrowKey::kDown:
      if (Vertical()) return PixelPoint{pointer.x, pointer.y + 1};
      break;
    case ArrowKey::kLeft:
      if (!Vertical()) return PixelPoint{pointer.x - 1, pointer.y};
      break;
    case ArrowKey::kRight:
      if (!Vertical()) return PixelPoint{pointer.x + 1, pointer.y};
      break;
  }
  return std::nullopt;
}

}  // namespace tintara
