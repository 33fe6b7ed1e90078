#pragma once
// Region picking without its window: the selection drawn over the frozen screen, what a point
// of it is (edge, corner, inside, elsewhere), how a drag moves or resizes it within the screen,
// and the distinct colours of its interior.
//
// Coordinates are screen coordinates; the bounds are the monitor the snapshot covers, which
// may lie at negative coordinates. The selection is drawn as a 1-pixel frame on columns left
// and right - 1 and rows top and bottom - 1: those lines are its edges.

#include <optional>
#include <string>
#include <vector>

#include "core/color/color_value.h"
#include "core/picking/screen_area.h"

namespace tintara {

// What a point of the selection is, and so what an adjustment from there changes.
enum class RegionHit {
  kInside = 0,
  kElsewhere = 1,
  kLeft = 2,
  kTopLeft = 3,
  kTop = 4,
  kTopRight = 5,
  kRight = 6,
  kBottomRight = 7,
  kBottom = 8,
  kBottomLeft = 9,
};

// Exact on the frame's lines, no tolerance. An empty selection has only kElsewhere.
RegionHit HitTestRegion(const ScreenRect& selection, ScreenPoint point);

// The selection with the edges named by `hit` moved by (dx, dy) (kInside moves all four);
// nullopt when the result would reach past `bounds` on any side, so a step is refused as a
// whole. kElsewhere changes nothing.
std::optional<ScreenRect> AdjustRegion(const ScreenRect& selection, RegionHit hit, int dx, int dy,
                                       const ScreenRect& bounds);

// The distinct colours strictly inside the frame, in the order a column-by-column walk meets
// them (x from left + 1 to right - 2 outside, y from top + 1 to bottom - 2 inside). Points the
// block does not hold are skipped. A selection 1 or 2 pixels wide or high has no interior.
std::vector<ColorValue> CollectInterior(const PixelBlock& snapshot, const ScreenRect& selection);

// "X=%d,Y=%d,Width=%d,Height=%d" of the selection, shown while it is dragged or adjusted.
std::string RegionSizeText(const ScreenRect& selection);

// What the dialog does with the mouse and Esc, as a state machine: a new selection is dragged
// from a press with none, a press on the selection's frame or inside starts an adjustment.
class RegionSelection {
 public:
  explicit RegionSelection(ScreenRect bounds) : bounds_(bounds) {}

  // A selection counts only when it is not empty.
  bool HasSelection() const { return !selection_.IsEmpty(); }
  const ScreenRect& Selection() const { return selection_; }
  bool Dragging() const { return dragging_; }
  bool Adjusting() const { return adjusting_; }
  // The code of the running adjustment, else of the point last seen.
  RegionHit Hit() const { return hit_; }

  // True when the press starts a drag or an adjustment (the window captures the mouse).
  bool Press(ScreenPoint point);
  // Returns the hit code for the cursor: of the adjustment, or of the point when idle.
  RegionHit Move(ScreenPoint point);
  // True when a drag or an adjustment ended (the window releases the mouse).
  bool Release(ScreenPoint point);
  // Esc: stops a drag and clears the selection, or clears the selection; false when there was
  // neither, which closes the dialog.
  bool Escape();

 private:
  void DragCornerTo(ScreenPoint point);

  ScreenRect bounds_;
  ScreenRect selection_;
  bool dragging_ = false;
  bool adjusting_ = false;
  RegionHit hit_ = RegionHit::kElsewhere;
  ScreenPoint reference_;
};

}  // namespace tintara
