#include "core/controls/color_field_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/color/color_operations.h"
#include "core/color/color_spaces.h"

namespace tintara {
namespace {

struct FieldGeometry {
  explicit FieldGeometry(const PixelRect& client)
      : left(client.left + 1),
        top(client.top + 1),
        right(client.right - 2),
        bottom(client.bottom - 2) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  int left, top, right, bottom;
};

struct FieldAxes {
  explicit FieldAxes(int mode)
      : axes(AxesOf(mode)),
        x(ScaleOf(axes.space, axes.x)),
        y(ScaleOf(axes.space, axes.y)),
        bar(ScaleOf(axes.space, axes.bar)) {}
  ColorModeAxes axes;
  const ComponentScale& x;
  const ComponentScale& y;
  const ComponentScale& bar;
};

ColorValue Snapped(ColorValue color, bool webSafe) { return webSafe ? WebSafeSnap(color) : color; }

// One row of the field: `values` holds each column's x value, `out` gets each column's pixel.
class RowPainter {
 public:
  RowPainter(const FieldImageRequest& request, const FieldAxes& axes, std::vector<double> columns)
      : request_(request), axes_(axes), columns_(std::move(columns)) {
    fixed_[static_cast<std::size_t>(axes.axes.bar)] = FromBarUnits(axes.bar, request.fixedValue);
  }

  void Paint(double rowValue, std::uint32_t* out) {
    SpaceComponents c = fixed_;
    c[static_cast<std::size_t>(axes_.axes.y)] = rowValue;
    if (axes_.axes.space == ColorSpace::kLab) return PaintLab(c, out);
    const auto x = static_cast<std::size_t>(axes_.axes.x);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      c[x] = columns_[i];
      out[i] = ToImagePixel(Snapped(ComposeColor(axes_.axes.space, c), request_.webSafe));
    }
  }

 private:
  // LabToRgb in its steps: L never runs along a row, so Y and f(Y) are the row's; a and b are
  // each fixed for the row or one per column, and a column's term is computed again only when
  // f(Y) changed.
  void PaintLab(const SpaceComponents& c, std::uint32_t* out) {
    const int l = DisplayRound(c[0]);
    const double y = LabLightnessToY(l);
    const double fy = LabCompandY(y);
    const double ys = LabScaledY(y);
    const bool aAlongRow = axes_.axes.x == 1;
    const int fixedA = DisplayRound(c[1]);
    const int fixedB = DisplayRound(c[2]);
    if (fy != columnsFy_) {
      columnsFy_ = fy;
      columnTerms_.resize(columns_.size());
      for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int v = DisplayRound(columns_[i]);
        columnTerms_[i] = aAlongRow ? LabScaledX(fy, v) : LabScaledZ(fy, v);
      }
    }
    const double rowTerm = aAlongRow ? LabScaledZ(fy, fixedB) : LabScaledX(fy, fixedA);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const RgbColor rgb = aAlongRow ? ScaledXyzToRgb(columnTerms_[i], ys, rowTerm)
                                     : ScaledXyzToRgb(rowTerm, ys, columnTerms_[i]);
      out[i] = ToImagePixel(Snapped(rgb.Value(), request_.webSafe));
    }
  }

  const FieldImageRequest& request_;
  const FieldAxes& axes_;
  std::vector<double> columns_;
  SpaceComponents fixed_{};
  double columnsFy_ = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> columnTerms_;
};

}  // namespace

double FieldAxisValue(const ComponentScale& scale, int offset, int length) {
  if (length <= 0) return scale.offset;
  if (scale.fractional) return static_cast<double>(offset) / length;
  // A whole-number component steps in whole units along the axis: the quotient is truncated
  // on purpose, before it becomes a double.
  const int wholeUnits = offset * static_cast<int>(scale.span) / length;
  return static_cast<double>(wholeUnits + scale.offset);
}

int FieldAxisOffset(const ComponentScale& scale, double value, int length) {
  if (length <= 0) return 0;
  const double units = scale.fractional ? value : value - scale.offset;
  return std::clamp(DisplayRound(units * length / scale.span), 0, length);
}

void RenderFieldImage(const FieldImageRequest& request, PixelImage& image) {
  image.Resize(request.client.Width(), request.client.Height());
  image.Frame(request.frame);
  const FieldGeometry g(request.client);
  if (g.Width() < 0 || g.Height() < 0) return;
  const FieldAxes axes(request.mode);
  std::vector<double> columns(static_cast<std::size_t>(g.Width()) + 1);
  for (int dx = 0; dx <= g.Width(); ++dx) {
    columns[static_cast<std::size_t>(dx)] = FieldAxisValue(axes.x, dx, g.Width());
  }
  RowPainter painter(request, axes, std::move(columns));
  const int firstColumn = g.left - request.client.left;
  double previous = std::numeric_limits<double>::quiet_NaN();
  for (int y = g.top; y <= g.bottom; ++y) {
    const double value = FieldAxisValue(axes.y, g.bottom - y, g.Height());
    std::uint32_t* row = image.Row(y - request.client.top) + firstColumn;
    // Neighbouring rows of the same value (L truncated to 101 steps) are the same pixels.
    if (value == previous) {
      std::copy_n(row - image.width, g.Width() + 1, row);
    } else {
      painter.Paint(value, row);
    }
    previous = value;
  }
}

void ColorFieldModel::SetClientRect(PixelRect client) {
  request_.client = client;
  selected_ = Clamped(selected_);
}

PixelRect ColorFieldModel::Field() const {
  const FieldGeometry g(request_.client);
  return {g.left, g.top, g.right, g.bottom};
}

bool ColorFieldModel::Contains(PixelPoint p) const {
  const FieldGeometry g(request_.client);
  return p.x >= g.left && p.x <= g.right && p.y >= g.top && p.y <= g.bottom;
}

std::pair<double, double> ColorFieldModel::ValuesAt(PixelPoint p) const {
  const FieldGeometry g(request_.client);
  const FieldAxes axes(request_.mode);
  return {FieldAxisValue(axes.x, p.x - g.left, g.Width()),
          FieldAxisValue(axes.y, g.bottom - p.y, g.Height())};
}

PixelPoint ColorFieldModel::PointOf(double xValue, double yValue) const {
  const FieldGeometry g(request_.client);
  const FieldAxes axes(request_.mode);
  return {g.left + FieldAxisOffset(axes.x, xValue, g.Width()),
          g.bottom - FieldAxisOffset(axes.y, yValue, g.Height())};
}

ColorValue ColorFieldModel::ColorAt(PixelPoint p) const {
  if (!Contains(p)) return 0;
  const FieldAxes axes(request_.mode);
  SpaceComponents c{};
  const auto [xValue, yValue] = ValuesAt(p);
  c[static_cast<std::size_t>(axes.axes.bar)] = FromBarUnits(axes.bar, request_.fixedValue);
  c[static_cast<std::size_t>(axes.axes.x)] = xValue;
  c[static_cast<std::size_t>(axes.axes.y)] = yValue;
  return Snapped(ComposeColor(axes.axes.space, c), request_.webSafe);
}

void ColorFieldModel::Select(PixelPoint point) {
  if (!dragging_) selected_ = Clamped(point);
}

PixelRect ColorFieldModel::MarkerRect() const {
  return {selected_.x - kMarkerRadius, selected_.y - kMarkerRadius, selected_.x + kMarkerRadius,
          selected_.y + kMarkerRadius};
}

PixelPoint ColorFieldModel::Clamped(PixelPoint p) const {
  const FieldGeometry g(request_.client);
  return {std::clamp(p.x, g.left, std::max(g.left, g.right)),
          std::clamp(p.y, g.top, std::max(g.top, g.bottom))};
}

FieldNotice ColorFieldModel::MoveSelection(PixelPoint point) {
  const PixelPoint clamped = Clamped(point);
  if (clamped == selected_) return FieldNotice::kNone;
  selected_ = clamped;
  return FieldNotice::kPointChanged;
}

FieldNotice ColorFieldModel::Press(PixelPoint point) {
  dragging_ = true;
  return MoveSelection(point);
}

FieldNotice ColorFieldModel::Move(PixelPoint point) {
  return dragging_ ? MoveSelection(point) : FieldNotice::kNone;
}

FieldNotice ColorFieldModel::Release(PixelPoint point) {
  if (!dragging_) return FieldNotice::kNone;
  dragging_ = false;
  return MoveSelection(point);
}

std::optional<PixelPoint> ColorFieldModel::PointerAfterKey(PixelPoint pointer, ArrowKey key) const {
  if (!dragging_) return std::nullopt;
  const ArrowStep step = StepOf(key);
  const PixelPoint moved{pointer.x + step.dx, pointer.y + step.dy};
  if (!Contains(moved)) return std::nullopt;
  return moved;
}

}  // namespace tintara
