#pragma once
// CColorBar without its window: a strip that shows how the colour changes along one component
// (the bar component of a mode, the two others fixed). The maximum lies at the strip's top
// (left) end. The window layer hands it the client rectangle and the pointer, posts the notice
// each press, move and release returns, and paints a picture rendered from ImageRequest() (on a
// worker thread, from a copy) with the marker circle over it.

#include <optional>

#include "core/controls/color_modes.h"
#include "core/controls/component_slider_model.h"
#include "core/controls/pixel_geometry.h"
#include "core/controls/pixel_image.h"

namespace tintara {

enum class BarOrientation { kVertical, kHorizontal };

// Everything the picture depends on, copied for the thread that renders it.
struct BarImageRequest {
  PixelRect client;
  BarOrientation orientation = BarOrientation::kVertical;
  int mode = kModeRed;
  int minimum = 0;
  int maximum = 255;
  SpaceComponents fixed{};
  bool webSafe = false;
  ColorValue border = 0;

  friend bool operator==(const BarImageRequest&, const BarImageRequest&) = default;
};

// The frame in the border colour, then one line across the strip per position from Lo to Hi
// in the colour of the value there.
void RenderBarImage(const BarImageRequest& request, PixelImage& image);

class ColorBarModel {
 public:
  static constexpr int kDefaultMarkerHalfSize = 5;
  static constexpr ColorValue kDefaultBorderColor = MakeColorValue(153, 204, 243);

  void SetClientRect(PixelRect client);
  void SetOrientation(BarOrientation orientation);
  // The bar component of the mode, with its range from the mode (0..255, 0..359 or 0..100).
  void SetMode(int mode);
  int Mode() const { return request_.mode; }
  // Refused (false) unless maximum >= minimum; the value is clamped into the new range.
  bool SetRange(int minimum, int maximum);
  int Minimum() const { return request_.minimum; }
  int Maximum() const { return request_.maximum; }
  // Ignored (false) while the user drags, so the marker stays under the pointer; clamped into
  // the range otherwise.
  bool SetValue(int value);
  int Value() const { return value_; }
  // Only a size above 0 is taken.
  bool SetMarkerHalfSize(int size);
  int MarkerHalfSize() const { return markerHalfSize_; }
  // The colour in the mode's space whose bar component the strip varies (natural units; the
  // bar component itself is not used).
  void SetFixedComponents(const SpaceComponents& components) { request_.fixed = components; }
  void SetWebSafe(bool on) { request_.webSafe = on; }
  void SetBorderColor(ColorValue color) { request_.border = color; }

  const BarImageRequest& ImageRequest() const { return request_; }

  // The strip along the axis: lo = left + 1 (top + 1), hi = right - 1 (bottom - 2).
  int Lo() const;
  int Hi() const;
  // The value at a position, and the position of a value (both nearest, halves away from zero).
  int ValueAt(int position) const;
  int PositionOf(int value) const;
  // The colour the strip shows for a value, and at the marker.
  ColorValue ColorOfValue(int value) const;
  ColorValue MarkedColor() const { return ColorOfValue(value_); }
  // 2m along the axis centred on the marked position (the pointer's while dragging), 2m across
  // it centred on the strip.
  PixelRect MarkerRect() const;

  // A press starts a drag: the window captures the mouse and shows the hand cursor. The press,
  // every move while dragging and the release move the marker to the pointer (clamped to the
  // strip) and take the value there.
  SliderNotice Press(PixelPoint point);
  SliderNotice Move(PixelPoint point);
  SliderNotice Release(PixelPoint point);
  bool Dragging() const { return dragging_; }
  // While dragging, an arrow key along the axis moves the pointer by one pixel: the pointer's
  // new place, or nothing for any other key or when not dragging.
  std::optional<PixelPoint> PointerAfterKey(PixelPoint pointer, ArrowKey key) const;

 private:
  bool Vertical() const { return request_.orientation == BarOrientation::kVertical; }
  int Along(PixelPoint point) const { return Vertical() ? point.y : point.x; }
  void DragTo(PixelPoint point);

  BarImageRequest request_{.border = kDefaultBorderColor};
  int value_ = 0;
  int markerHalfSize_ = kDefaultMarkerHalfSize;
  int markerCentre_ = 0;
  bool dragging_ = false;
};

}  // namespace tintara
