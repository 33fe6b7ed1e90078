#include "core/picking/region_pick_dlg_model.h"

#include <algorithm>
#include <cstdio>

#include "core/picking/distinct_colors.h"

namespace tintara {
namespace {

// Which edges an adjustment moves.
struct MovedEdges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

MovedEdges EdgesOf(RegionHit hit) {
  switch (hit) {
    case RegionHit::kInside: return {true, true, true, true};
    case RegionHit::kElsewhere: return {};
    case RegionHit::kLeft: return {true, false, false, false};
    case RegionHit::kTopLeft: return {true, true, false, false};
    case RegionHit::kTop: return {false, true, false, false};
    case RegionHit::kTopRight: return {false, true, true, false};
    case RegionHit::kRight: return {false, false, true, false};
    case RegionHit::kBottomRight: return {false, false, true, true};
    case RegionHit::kBottom: return {false, false, false, true};
    case RegionHit::kBottomLeft: return {true, false, false, true};
  }
  return {};
}

}  // namespace

RegionHit HitTestRegion(const ScreenRect& selection, ScreenPoint point) {
  if (selection.IsEmpty()) return RegionHit::kElsewhere;
  const int lastColumn = selection.right - 1;
  const int lastRow = selection.bottom - 1;
  const bool onLeft = point.x == selection.left;
  const bool onRight = point.x == lastColumn;
  const bool onTop = point.y == selection.top;
  const bool onBottom = point.y == lastRow;
  const bool withinX = point.x >= selection.left && point.x <= lastColumn;
  const bool withinY = point.y >= selection.top && point.y <= lastRow;
  if (!withinX || !withinY) return RegionHit::kElsewhere;
  if (onLeft && onTop) return RegionHit::kTopLeft;
  if (onRight && onTop) return RegionHit::kTopRight;
  if (onRight && onBottom) return RegionHit::kBottomRight;
  if (onLeft && onBottom) return RegionHit::kBottomLeft;
  if (onLeft) return RegionHit::kLeft;
  if (onTop) return RegionHit::kTop;
  if (onRight) return RegionHit::kRight;
  if (onBottom) return RegionHit::kBottom;
  return RegionHit::kInside;
}

std::optional<ScreenRect> AdjustRegion(const ScreenRect& selection, RegionHit hit, int dx, int dy,
                                       const ScreenRect& bounds) {
  const MovedEdges edges = EdgesOf(hit);
  // 64-bit sums: the offsets come from pointer positions, which never overflow in practice,
  // but a step that would wrap must be refused, not taken.
  const auto moved = [](int edge, bool moves, int by) {
    return moves ? static_cast<long long>(edge) + by : static_cast<long long>(edge);
  };
  const long long left = moved(selection.left, edges.left, dx);
  const long long top = moved(selection.top, edges.top, dy);
  const long long right = moved(selection.right, edges.right, dx);
  const long long bottom = moved(selection.bottom, edges.bottom, dy);
  if (left < bounds.left || top < bounds.top || right > bounds.right || bottom > bounds.bottom) {
    return std::nullopt;
  }
  return ScreenRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                    static_cast<int>(bottom)};
}

std::vector<ColorValue> CollectInterior(const PixelBlock& snapshot, const ScreenRect& selection) {
  // The interior in half-open form, cut to what the block holds.
  const ScreenRect interior =
      ScreenRect{selection.left + 1, selection.top + 1, selection.right - 1, selection.bottom - 1}
          .Intersect(snapshot.Rect());
  if (interior.IsEmpty() || selection.IsEmpty()) return {};

  const ScreenRect& rect = snapshot.Rect();
  const auto stride = static_cast<std::size_t>(rect.Width());
  const ColorValue* first = snapshot.Pixels().data() +
                            static_cast<std::size_t>(interior.top - rect.top) * stride +
                            static_cast<std::size_t>(interior.left - rect.left);
  return DistinctColorsByColumn(first, stride, interior.Width(), interior.Height());
}

std::string RegionSizeText(const ScreenRect& selection) {
  char text[64];
  std::snprintf(text, sizeof text, "X=%d,Y=%d,Width=%d,Height=%d", selection.left, selection.top,
                selection.Width(), selection.Height());
  return text;
}

bool RegionSelection::Press(ScreenPoint point) {
  if (!HasSelection()) {
    selection_ = {point.x, point.y, point.x, point.y};
    dragging_ = true;
    return true;
  }
  hit_ = HitTestRegion(selection_, point);
  if (hit_ == RegionHit::kElsewhere) return false;
  reference_ = point;
  adjusting_ = true;
  return true;
}

void RegionSelection::DragCornerTo(ScreenPoint point) {
  // The captured pointer may go on to another monitor; the corner stays on this one.
  selection_.right = std::clamp(point.x, bounds_.left, bounds_.right);
  selection_.bottom = std::clamp(point.y, bounds_.top, bounds_.bottom);
}

RegionHit RegionSelection::Move(ScreenPoint point) {
  if (dragging_) {
    DragCornerTo(point);
  } else if (adjusting_) {
    if (const std::optional<ScreenRect> adjusted = AdjustRegion(
            selection_, hit_, point.x - reference_.x, point.y - reference_.y, bounds_)) {
      selection_ = *adjusted;
      reference_ = point;
    }
  } else {
    hit_ = HitTestRegion(selection_, point);
  }
  return hit_;
}

bool RegionSelection::Release(ScreenPoint point) {
  if (dragging_) {
    DragCornerTo(point);
    dragging_ = false;
    return true;
  }
  if (!adjusting_) return false;
  adjusting_ = false;
  return true;
}

bool RegionSelection::Escape() {
  if (dragging_) {
    dragging_ = false;
    selection_ = {};
    return true;
  }
  if (!HasSelection()) return false;
  selection_ = {};
  adjusting_ = false;
  hit_ = RegionHit::kElsewhere;
  return true;
}

}  // namespace tintara
