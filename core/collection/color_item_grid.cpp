#include "core/collection/color_item_grid.h"

#include <algorithm>

namespace tintara {
namespace {

// The far edge of each cell placed from `start` to `end` with `size`: the last one takes the
// rest when less than twice the size remains.
std::vector<int> CellEdges(int start, int end, int size) {
  std::vector<int> edges;
  for (int at = start; at < end;) {
    at += end - at < 2 * size ? end - at : size;
    edges.push_back(at);
  }
  return edges;
}

int ClampSide(int side) {
  return std::clamp(side, ColorItemGrid::kMinCellSide, ColorItemGrid::kMaxCellSide);
}

}  // namespace

void ColorItemGrid::SetColors(std::vector<ColorValue> colors) {
  colors_ = std::move(colors);
  firstRow_ = 0;
  undo_.Clear();
  LayOut();
}

void ColorItemGrid::ReplaceColors(std::vector<ColorValue> colors) {
  colors_ = std::move(colors);
  firstRow_ = std::min(firstRow_, MaxFirstRow());
  LayOut();
}

void ColorItemGrid::SetCellSize(int width, int height) {
  cellWidth_ = ClampSide(width);
  cellHeight_ = ClampSide(height);
  firstRow_ = 0;
  LayOut();
}

void ColorItemGrid::SetClientSize(int width, int height) {
  clientWidth_ = std::max(0, width);
  clientHeight_ = std::max(0, height);
  LayOut();
  // A wider or taller grid may show the end of the colours from an earlier row.
  if (firstRow_ > MaxFirstRow()) ScrollTo(MaxFirstRow());
}

PixelRect ColorItemGrid::TopStrip() const {
  return {0, 0, clientWidth_, std::min(kStripHeight, clientHeight_)};
}

PixelRect ColorItemGrid::BottomStrip() const {
  return {0, std::max(0, clientHeight_ - kStripHeight), clientWidth_, clientHeight_};
}

PixelRect ColorItemGrid::CellArea() const {
  return {0, kStripHeight + 1, clientWidth_, clientHeight_ - kStripHeight - 1};
}

size_t ColorItemGrid::MaxFirstRow() const {
  const size_t columns = columnEdges_.size();
  if (columns == 0) return 0;
  const size_t rows = (colors_.size() + columns - 1) / columns;
  // The last page ends with the last row; a page without room for a row still shows one.
  const size_t pageRows = std::max<size_t>(1, rowEdges_.size());
  return rows > pageRows ? rows - pageRows : 0;
}

bool ColorItemGrid::CanScrollDown() const { return firstRow_ < MaxFirstRow(); }

bool ColorItemGrid::ScrollTo(size_t row) {
  row = std::min(row, MaxFirstRow());
  if (row == firstRow_) return false;
  firstRow_ = row;
  LayOut();
  return true;
}

bool ColorItemGrid::ScrollBy(long long rows) {
  if (rows < 0) {
    const auto up = static_cast<size_t>(-rows);
    return ScrollTo(up >= firstRow_ ? 0 : firstRow_ - up);
  }
  return ScrollTo(firstRow_ + std::min(static_cast<size_t>(rows), MaxFirstRow()));
}

bool ColorItemGrid::ScrollToStart() { return ScrollTo(0); }

bool ColorItemGrid::ScrollToEnd() { return ScrollTo(MaxFirstRow()); }

void ColorItemGrid::LayOut() {
  const PixelRect area = CellArea();
  columnEdges_ = CellEdges(area.left, area.right, cellWidth_);
  rowEdges_ = CellEdges(area.top, area.bottom, cellHeight_);
  cells_.clear();
  anchor_.reset();
  const size_t columns = columnEdges_.size();
  size_t position = firstRow_ * columns;
  for (size_t row = 0; row < rowEdges_.size() && position < colors_.size(); ++row) {
    const int top = row == 0 ? area.top : rowEdges_[row - 1];
    for (size_t column = 0; column < columns && position < colors_.size(); ++column) {
      const int left = column == 0 ? area.left : columnEdges_[column - 1];
      cells_.push_back({position,
                        {left, top, columnEdges_[column], rowEdges_[row]},
                        static_cast<int>(column),
                        static_cast<int>(row),
                        false});
      ++position;
    }
  }
}

ColorItemGrid::Hit ColorItemGrid::HitTest(PixelPoint point) const {
  if (TopStrip().Contains(point)) return {Area::kTopStrip, 0};
  if (BottomStrip().Contains(point)) return {Area::kBottomStrip, 0};
  const PixelRect area = CellArea();
  if (cells_.empty() || !area.Contains(point)) return {};
  // The cells tile the area in rows and columns, so the point's column and row find its cell.
  const auto column = static_cast<size_t>(
      std::upper_bound(columnEdges_.begin(), columnEdges_.end(), point.x) - columnEdges_.begin());
  const auto row = static_cast<size_t>(
      std::upper_bound(rowEdges_.begin(), rowEdges_.end(), point.y) - rowEdges_.begin());
  const size_t index = row * columnEdges_.size() + column;
  if (index >= cells_.size()) return {};
  return {Area::kCell, index};
}

bool ColorItemGrid::LeftClick(PixelPoint point, bool ctrl, bool shift) {
  const Hit hit = HitTest(point);
  switch (hit.area) {
    case Area::kTopStrip: return CanScrollUp() && ScrollBy(-1);
    case Area::kBottomStrip: return CanScrollDown() && ScrollBy(1);
    case Area::kNothing: {
      const bool any = anchor_ || std::any_of(cells_.begin(), cells_.end(),
                                              [](const Cell& cell) { return cell.selected; });
      anchor_.reset();
      for (Cell& cell : cells_) cell.selected = false;
      return any;
    }
    case Area::kCell: break;
  }
  if (ctrl && anchor_) {
    // From whichever end comes first in page order up to the other one; when both ends are
    // the same cell the other is never met and the run goes to the page's end.
    const size_t first = std::min(hit.cell, *anchor_);
    const size_t other = first == hit.cell ? *anchor_ : hit.cell;
    for (size_t i = first; i < cells_.size(); ++i) {
      cells_[i].selected = true;
      if (i == other && i != first) break;
    }
  } else if (shift && anchor_) {
    const Cell& a = cells_[*anchor_];
    const Cell& b = cells_[hit.cell];
    const auto [left, right] = std::minmax(a.column, b.column);
    const auto [top, bottom] = std::minmax(a.row, b.row);
    for (Cell& cell : cells_) {
      if (cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom) {
        cell.selected = true;
      }
    }
  } else {
    Cell& cell = cells_[hit.cell];
    cell.selected = !cell.selected;
    anchor_ = cell.selected ? std::optional<size_t>(hit.cell) : std::nullopt;
  }
  return true;
}

bool ColorItemGrid::RightClick(PixelPoint point) {
  const Hit hit = HitTest(point);
  if (hit.area == Area::kTopStrip || hit.area == Area::kBottomStrip) return false;
  if (hit.area == Area::kCell) {
    cells_[hit.cell].selected = true;
    anchor_ = hit.cell;
  }
  return true;
}

void ColorItemGrid::InvertSelection() {
  for (Cell& cell : cells_) cell.selected = !cell.selected;
}

std::vector<size_t> ColorItemGrid::SelectedPositions() const {
  std::vector<size_t> positions;
  for (const Cell& cell : cells_) {
    if (cell.selected) positions.push_back(cell.position);
  }
  return positions;
}

std::optional<ColorValue> ColorItemGrid::FirstSelectedColor() const {
  for (const Cell& cell : cells_) {
    if (cell.selected) return colors_[cell.position];
  }
  return std::nullopt;
}

ColorItemGrid::MenuState ColorItemGrid::CellMenuState() const {
  return {FirstSelectedColor().has_value(), !cells_.empty(), !undo_.Empty()};
}

}  // namespace tintara
