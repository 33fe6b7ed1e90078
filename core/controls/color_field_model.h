#pragma once
// CColorField without its window: a square that shows the colour over the two field components
// of a mode while the bar component is held at a fixed value. The window layer hands it the
// client rectangle and the pointer, posts 2124 whenever Press, Move or Release report that the
// selected point changed, and paints a picture rendered from ImageRequest() (on a worker thread,
// from a copy) with the marker circle over it.
//
// Mapping, with the field running from (left, top) to (right, bottom) inclusive, w = right -
// left, h = bottom - top, dx = x - left and dy = bottom - y (so y grows upward): a byte or a or
// b component is dx * 255 / w (minus 128 for a and b), a hue dx * 359 / w, L dy * 100 / h, all
// truncated; S and V are the fractions dx / w. The inverse takes the nearest pixel.

#include <optional>
#include <utility>

#include "core/controls/color_modes.h"
#include "core/controls/control_messages.h"
#include "core/controls/component_slider_model.h"
#include "core/controls/pixel_geometry.h"
#include "core/controls/pixel_image.h"

namespace tintara {

// What the parent is to be told; the values are the message numbers.
enum class FieldNotice : unsigned {
  kNone = 0,
  kPointChanged = control_messages::kFieldPointChanged,
};

// Everything the picture depends on, copied for the thread that renders it.
struct FieldImageRequest {
  PixelRect client;
  int mode = kModeRed;
  int fixedValue = 0;  // the bar component, in bar units
  bool webSafe = false;
  ColorValue frame = 0;

  friend bool operator==(const FieldImageRequest&, const FieldImageRequest&) = default;
};

// The natural value of a field axis `offset` pixels from its low end on an axis `length`
// pixels long.
double FieldAxisValue(const ComponentScale& scale, int offset, int length);
// The pixel offset of a natural value, nearest, clamped to 0..length.
int FieldAxisOffset(const ComponentScale& scale, double value, int length);

// The frame in the frame colour, then every pixel of the field in its colour.
void RenderFieldImage(const FieldImageRequest& request, PixelImage& image);

class ColorFieldModel {
 public:
  static constexpr int kMarkerRadius = 5;
  static constexpr ColorValue kDefaultFrameColor = MakeColorValue(153, 204, 243);

  // The field is the client area inside a one-pixel frame.
  void SetClientRect(PixelRect client);
  // The closed rectangle of the mapping: right and bottom belong to the field.
  PixelRect Field() const;
  void SetMode(int mode) { request_.mode = mode; }
  int Mode() const { return request_.mode; }
  void SetFixedValue(int value) { request_.fixedValue = value; }
  int FixedValue() const { return request_.fixedValue; }
  void SetWebSafe(bool on) { request_.webSafe = on; }
  void SetFrameColor(ColorValue color) { request_.frame = color; }

  const FieldImageRequest& ImageRequest() const { return request_; }

  bool Contains(PixelPoint point) const;
  // The x and y components at a point (natural units), and the point of two components.
  std::pair<double, double> ValuesAt(PixelPoint point) const;
  PixelPoint PointOf(double xValue, double yValue) const;
  // The colour shown at a point; 0 outside the field.
  ColorValue ColorAt(PixelPoint point) const;

  // From outside (the palette after an edit): ignored while the user drags; clamped to the field.
  void Select(PixelPoint point);
  PixelPoint Selected() const { return selected_; }
  ColorValue MarkedColor() const { return ColorAt(selected_); }
  PixelRect MarkerRect() const;

  // A press starts a drag (capture, hand cursor); press, moves and release put the selected
  // point under the pointer, clamped to the field; kPointChanged when the point moved.
  FieldNotice Press(PixelPoint point);
  FieldNotice Move(PixelPoint point);
  FieldNotice Release(PixelPoint point);
  bool Dragging() const { return dragging_; }
  // While dragging, an arrow key moves the pointer by one pixel if it stays inside the field.
  std::optional<PixelPoint> PointerAfterKey(PixelPoint pointer, ArrowKey key) const;

 private:
  PixelPoint Clamped(PixelPoint point) const;
  FieldNotice MoveSelection(PixelPoint point);

  FieldImageRequest request_{.frame = kDefaultFrameColor};
  PixelPoint selected_;
  bool dragging_ = false;
};

}  // namespace tintara
