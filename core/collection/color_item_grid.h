#pragma once
// The collection window's grid of colour cells without its window: a copy of the current
// group's colours, the page of cells that shows part of them, the selection with its anchor,
// scrolling by whole rows and the undo list of the last deletion. Only the cells of the page
// exist, so a group of any size costs one page of work to lay out, hit-test and draw.
//
// The client area is a top strip, the cell area and a bottom strip; the strips hold the arrows
// that scroll. Cells fill the cell area row by row: each is w by h pixels, except that the last
// one of a row (and the last row) takes what is left when less than twice the size remains, so
// the page never shows a sliver. Rows are laid out with the real number of cells a row holds,
// and the same number advances the page by a row. Scrolling goes on while colours lie below
// the page, so the last page ends with the last row.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/collection/color_undo_list.h"
#include "core/color/color_value.h"
#include "core/controls/pixel_geometry.h"

namespace tintara {

class ColorItemGrid {
 public:
  static constexpr int kStripHeight = 10;
  // Until the window gives the sizes of its settings.
  static constexpr int kBuiltInCellWidth = 20;
  static constexpr int kBuiltInCellHeight = 30;
  // The sizes the window accepts; stored values outside are taken to the nearest bound.
  static constexpr int kMinCellSide = 10;
  static constexpr int kMaxCellSide = 100;

  struct Cell {
    size_t position = 0;  // in the group
    PixelRect rect;
    int column = 0;
    int row = 0;  // on the page
    bool selected = false;

    friend bool operator==(const Cell&, const Cell&) = default;
  };

  enum class Area { kNothing, kTopStrip, kBottomStrip, kCell };
  struct Hit {
    Area area = Area::kNothing;
    size_t cell = 0;  // index into Cells() for kCell
  };

  // Which items of the cell menu are usable.
  struct MenuState {
    bool takeColor = false;  // "返回首选颜色", "删除选中颜色", "移到其他分组": a selection
    bool invert = false;  // a page with cells
    bool undo = false;    // something to restore

    friend bool operator==(const MenuState&, const MenuState&) = default;
  };

  // A group given to the grid: first row 0, the undo list emptied, laid out.
  void SetColors(std::vector<ColorValue> colors);
  // The same group changed by a command: the page stays where it was as far as the colours
  // still reach, the undo list is kept, laid out again.
  void ReplaceColors(std::vector<ColorValue> colors);
  const std::vector<ColorValue>& Colors() const { return colors_; }

  // Taken into kMinCellSide..kMaxCellSide; back to the first row and laid out.
  void SetCellSize(int width, int height);
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  // The client area's size; laid out again.
  void SetClientSize(int width, int height);

  PixelRect TopStrip() const;
  PixelRect BottomStrip() const;
  PixelRect CellArea() const;
  int Columns() const { return static_cast<int>(columnEdges_.size()); }
  int PageRows() const { return static_cast<int>(rowEdges_.size()); }
  size_t FirstRow() const { return firstRow_; }
  bool CanScrollUp() const { return firstRow_ > 0; }
  // While colours lie below the page.
  bool CanScrollDown() const;
  // Moves the first shown row by `rows` (negative: up), kept within the rows that hold
  // colours; laid out again. False when it did not move.
  bool ScrollBy(long long rows);
  bool ScrollToStart();
  bool ScrollToEnd();

  const std::vector<Cell>& Cells() const { return cells_; }
  Hit HitTest(PixelPoint point) const;

  // A left click with the modifier keys held; true when the picture changed. With Ctrl (and
  // an anchor) the run of cells in page order between the anchor and the clicked cell is
  // selected; with Shift the block of columns and rows between them; else the clicked cell
  // toggles and becomes the anchor when it is now selected. The strips scroll by a row; a
  // click anywhere else clears the selection and the anchor.
  bool LeftClick(PixelPoint point, bool ctrl, bool shift);
  // A right click: nothing in a strip (false: no menu). On a cell it selects the cell and
  // makes it the anchor. True when the cell menu is to open.
  bool RightClick(PixelPoint point);
  void InvertSelection();
  // The positions of the selected cells, lowest first.
  std::vector<size_t> SelectedPositions() const;
  // The colour of the first selected cell in page order.
  std::optional<ColorValue> FirstSelectedColor() const;
  std::optional<size_t> Anchor() const { return anchor_; }
  MenuState CellMenuState() const;

  ColorUndoList& UndoList() { return undo_; }
  const ColorUndoList& UndoList() const { return undo_; }

 private:
  void LayOut();
  // The first shown row of the last page.
  size_t MaxFirstRow() const;
  bool ScrollTo(size_t row);

  std::vector<ColorValue> colors_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int cellWidth_ = kBuiltInCellWidth;
  int cellHeight_ = kBuiltInCellHeight;
  size_t firstRow_ = 0;
  // The right edge of each column and the bottom edge of each row of the cell area.
  std::vector<int> columnEdges_;
  std::vector<int> rowEdges_;
  std::vector<Cell> cells_;
  std::optional<size_t> anchor_;  // index into cells_
  ColorUndoList undo_;
};

}  // namespace tintara
