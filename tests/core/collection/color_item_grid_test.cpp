#include "core/collection/color_item_grid.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tintara {
namespace {

std::vector<ColorValue> Colours(size_t count) {
  std::vector<ColorValue> colours(count);
  std::iota(colours.begin(), colours.end(), ColorValue{0});
  return colours;
}

PixelPoint Centre(const PixelRect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(ColorItemGridTest, LayOut) {
  struct Case {
    std::string name;
    int clientWidth, clientHeight, cellWidth, cellHeight;
    size_t count;
    int columns, rows;
    size_t cells;
    PixelRect lastCell;  // of the page
    bool down;
  };
  // The cell area runs from y = 11 to 11 pixels above the bottom; the last cell of a row and
  // the last row take what is left when less than twice the size remains.
  const std::vector<Case> cases = {
      {"five colours on one row", 200, 100, 20, 30, 5, 10, 2, 5, {80, 11, 100, 41}, false},
      {"last column and row take the rest", 50, 100, 20, 30, 6, 2, 2, 4, {20, 41, 50, 89}, true},
      {"exact fit", 100, 112, 20, 30, 15, 5, 3, 15, {80, 71, 100, 101}, false},
      {"one colour more scrolls", 100, 112, 20, 30, 16, 5, 3, 15, {80, 71, 100, 101}, true},
      {"narrower than a cell", 15, 100, 20, 30, 3, 1, 2, 2, {0, 41, 15, 89}, true},
      {"no room for cells", 100, 20, 20, 30, 3, 5, 0, 0, {}, false},
      {"empty group", 200, 100, 20, 30, 0, 10, 2, 0, {}, false},
      {"a hundred thousand", 400, 300, 24, 48, 100000, 16, 5, 80, {360, 203, 400, 289}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorItemGrid grid;
    grid.SetCellSize(c.cellWidth, c.cellHeight);
    grid.SetClientSize(c.clientWidth, c.clientHeight);
    grid.SetColors(Colours(c.count));
    EXPECT_EQ(grid.Columns(), c.columns);
    EXPECT_EQ(grid.PageRows(), c.rows);
    ASSERT_EQ(grid.Cells().size(), c.cells);
    if (c.cells > 0) {
      EXPECT_EQ(grid.Cells().back().rect, c.lastCell);
      EXPECT_EQ(grid.Cells().front().rect.left, 0);
      EXPECT_EQ(grid.Cells().front().rect.top, 11);
    }
    for (size_t i = 0; i < grid.Cells().size(); ++i) {
      const ColorItemGrid::Cell& cell = grid.Cells()[i];
      EXPECT_EQ(cell.position, i);
      EXPECT_EQ(cell.column, static_cast<int>(i) % c.columns);
      EXPECT_EQ(cell.row, static_cast<int>(i) / c.columns);
      EXPECT_FALSE(cell.selected);
    }
    EXPECT_FALSE(grid.CanScrollUp());
    EXPECT_EQ(grid.CanScrollDown(), c.down);
  }
}

TEST(ColorItemGridTest, StripsAndCellArea) {
  ColorItemGrid grid;
  grid.SetClientSize(120, 80);
  EXPECT_EQ(grid.TopStrip(), (PixelRect{0, 0, 120, 10}));
  EXPECT_EQ(grid.BottomStrip(), (PixelRect{0, 70, 120, 80}));
  EXPECT_EQ(grid.CellArea(), (PixelRect{0, 11, 120, 69}));
}

TEST(ColorItemGridTest, CellSizeIsHeldWithinItsRange) {
  struct Case {
    int width, height, shownWidth, shownHeight;
  };
  for (const Case& c : std::vector<Case>{{5, 150, 10, 100},
                                         {0, -3, 10, 10},
                                         {24, 48, 24, 48},
                                         {100, 10, 100, 10},
                                         {101, 9, 100, 10}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ColorItemGrid grid;
    grid.SetCellSize(c.width, c.height);
    EXPECT_EQ(grid.CellWidth(), c.shownWidth);
    EXPECT_EQ(grid.CellHeight(), c.shownHeight);
  }
}

// 5 columns by 3 rows of 20 x 30 pixels, 40 colours: 8 rows in all.
class GridFixture : public testing::Test {
 protected:
  GridFixture() {
    grid.SetClientSize(100, 112);
    grid.SetColors(Colours(40));
  }
  PixelPoint CellAt(size_t index) const { return Centre(grid.Cells().at(index).rect); }
  std::vector<size_t> PagePositions() const {
    std::vector<size_t> positions;
    for (const ColorItemGrid::Cell& cell : grid.Cells()) positions.push_back(cell.position);
    return positions;
  }

  ColorItemGrid grid;
};

TEST_F(GridFixture, ScrollingMovesByWholeRowsWithinTheColours) {
  struct Step {
    std::string name;
    long long by;  // 0: the bottom strip clicked; 1000 and -1000: to the end and the start
    size_t firstRow;
    bool moved;
  };
  const std::vector<Step> steps = {
      {"up at the top", -1, 0, false},   {"bottom strip", 0, 1, true}, {"a page down", 3, 4, true},
      {"past the end", 100, 5, true},    {"at the end", 1, 5, false},  {"a page up", -3, 2, true},
      {"past the start", -100, 0, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const bool moved =
        step.by == 0 ? grid.LeftClick({50, 5 + 102}, false, false) : grid.ScrollBy(step.by);
    EXPECT_EQ(moved, step.moved);
    EXPECT_EQ(grid.FirstRow(), step.firstRow);
    ASSERT_FALSE(grid.Cells().empty());
    EXPECT_EQ(grid.Cells().front().position, step.firstRow * 5);
    EXPECT_EQ(grid.Cells().size(), std::min<size_t>(15, 40 - step.firstRow * 5));
    EXPECT_EQ(grid.CanScrollUp(), step.firstRow > 0);
    EXPECT_EQ(grid.CanScrollDown(), step.firstRow < 5);  // the last page shows rows 5 to 7
  }
  // The top strip scrolls up a row.
  ASSERT_TRUE(grid.ScrollToEnd());
  EXPECT_TRUE(grid.LeftClick({50, 5}, false, false));
  EXPECT_EQ(grid.FirstRow(), 4u);
}

TEST_F(GridFixture, ClicksSelect) {
  enum class Where { kCell, kEmpty, kTop, kBottom };
  struct Click {
    Where where;
    size_t cell;  // page index for kCell
    bool ctrl = false;
    bool shift = false;
  };
  struct Case {
    std::string name;
    std::vector<Click> clicks;
    std::vector<size_t> selected;
    std::optional<size_t> anchor;
    size_t firstRow = 0;
  };
  const std::vector<Case> cases = {
      {"a click selects and anchors", {{Where::kCell, 4}}, {4}, 4},
      {"a second click deselects and drops the anchor",
       {{Where::kCell, 4}, {Where::kCell, 4}},
       {},
       std::nullopt},
      {"Ctrl without an anchor toggles", {{Where::kCell, 6, true}}, {6}, 6},
      {"Ctrl runs forward in page order",
       {{Where::kCell, 3}, {Where::kCell, 8, true}},
       {3, 4, 5, 6, 7, 8},
       3},
      {"Ctrl runs from the earlier end",
       {{Where::kCell, 9}, {Where::kCell, 2, true}},
       {2, 3, 4, 5, 6, 7, 8, 9},
       9},
      {"Ctrl on the anchor itself runs to the page's end",
       {{Where::kCell, 11}, {Where::kCell, 11, true}},
       {11, 12, 13, 14},
       11},
      // Row 0 column 3 to row 2 column 1: columns 1-3 of rows 0-2.
      {"Shift selects the block between",
       {{Where::kCell, 3}, {Where::kCell, 11, false, true}},
       {1, 2, 3, 6, 7, 8, 11, 12, 13},
       3},
      {"Shift keeps what was selected",
       {{Where::kCell, 14}, {Where::kCell, 0}, {Where::kCell, 5, false, true}},
       {0, 5, 14},
       0},
      {"Ctrl wins over Shift",
       {{Where::kCell, 1}, {Where::kCell, 6, true, true}},
       {1, 2, 3, 4, 5, 6},
       1},
      {"elsewhere clears the selection and the anchor",
       {{Where::kCell, 1}, {Where::kCell, 6, true}, {Where::kEmpty, 0}},
       {},
       std::nullopt},
      {"scrolling clears the selection",
       {{Where::kCell, 1}, {Where::kBottom, 0}},
       {},
       std::nullopt,
       1},
      {"a Shift click after scrolling has no anchor",
       {{Where::kCell, 1}, {Where::kBottom, 0}, {Where::kTop, 0}, {Where::kCell, 7, false, true}},
       {7},
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorItemGrid g;
    g.SetClientSize(100, 112);
    // 14 colours on the first page, so a click right of the last cell is on no cell.
    g.SetColors(Colours(c.firstRow == 0 && c.clicks.back().where == Where::kEmpty ? 14 : 40));
    for (const Click& click : c.clicks) {
      PixelPoint point{50, 5};
      if (click.where == Where::kCell) point = Centre(g.Cells().at(click.cell).rect);
      if (click.where == Where::kEmpty) point = {90, 90};
      if (click.where == Where::kBottom) point = {50, 107};
      g.LeftClick(point, click.ctrl, click.shift);
    }
    std::vector<size_t> expected;
    for (const size_t index : c.selected) expected.push_back(c.firstRow * 5 + index);
    EXPECT_EQ(g.SelectedPositions(), expected);
    EXPECT_EQ(g.Anchor(), c.anchor);
    EXPECT_EQ(g.FirstRow(), c.firstRow);
  }
}

TEST_F(GridFixture, HitTestFindsTheCellUnderEveryPoint) {
  for (size_t i = 0; i < grid.Cells().size(); ++i) {
    const PixelRect& rect = grid.Cells()[i].rect;
    for (const PixelPoint corner :
         {PixelPoint{rect.left, rect.top}, PixelPoint{rect.right - 1, rect.bottom - 1}}) {
      const ColorItemGrid::Hit hit = grid.HitTest(corner);
      EXPECT_EQ(hit.area, ColorItemGrid::Area::kCell);
      EXPECT_EQ(hit.cell, i);
    }
  }
  // The pixel rows between the strips and the cells belong to nothing.
  EXPECT_EQ(grid.HitTest({50, 10}).area, ColorItemGrid::Area::kNothing);
  EXPECT_EQ(grid.HitTest({50, 101}).area, ColorItemGrid::Area::kNothing);
  EXPECT_EQ(grid.HitTest({50, 9}).area, ColorItemGrid::Area::kTopStrip);
  EXPECT_EQ(grid.HitTest({50, 102}).area, ColorItemGrid::Area::kBottomStrip);
}

TEST_F(GridFixture, RightClickAndTheCellMenu) {
  using Menu = ColorItemGrid::MenuState;
  EXPECT_EQ(grid.CellMenuState(), (Menu{false, true, false}));
  EXPECT_FALSE(grid.RightClick({50, 5}));
  EXPECT_FALSE(grid.RightClick({50, 107}));
  EXPECT_TRUE(grid.RightClick({50, 10}));  // no cell there: the menu opens, nothing selected
  EXPECT_TRUE(grid.SelectedPositions().empty());

  ASSERT_TRUE(grid.RightClick(CellAt(7)));
  EXPECT_EQ(grid.SelectedPositions(), std::vector<size_t>{7});
  EXPECT_EQ(grid.Anchor(), 7u);
  EXPECT_EQ(grid.FirstSelectedColor(), ColorValue{7});
  EXPECT_EQ(grid.CellMenuState(), (Menu{true, true, false}));
  ASSERT_TRUE(grid.RightClick(CellAt(2)));  // adds to the selection
  EXPECT_EQ(grid.SelectedPositions(), (std::vector<size_t>{2, 7}));
  EXPECT_EQ(grid.FirstSelectedColor(), ColorValue{2});

  grid.InvertSelection();
  EXPECT_EQ(grid.SelectedPositions().size(), 13u);
  EXPECT_EQ(grid.FirstSelectedColor(), ColorValue{0});

  grid.UndoList().Record(5);
  EXPECT_EQ(grid.CellMenuState(), (Menu{true, true, true}));
  grid.SetColors({});
  EXPECT_EQ(grid.CellMenuState(), (Menu{false, false, false}));
}

TEST_F(GridFixture, ReplacingTheColoursKeepsThePageAndTheUndoList) {
  ASSERT_TRUE(grid.ScrollBy(4));
  grid.UndoList().Record(1);
  grid.ReplaceColors(Colours(38));
  EXPECT_EQ(grid.FirstRow(), 4u);
  EXPECT_EQ(PagePositions().front(), 20u);
  EXPECT_EQ(PagePositions().back(), 34u);
  EXPECT_FALSE(grid.UndoList().Empty());
  // Fewer rows: the page moves up so that it ends with the last one.
  grid.ReplaceColors(Colours(23));
  EXPECT_EQ(grid.FirstRow(), 2u);
  EXPECT_EQ(PagePositions().front(), 10u);
  EXPECT_EQ(PagePositions().back(), 22u);
  // A group given anew starts at the top with an empty undo list.
  grid.SetColors(Colours(40));
  EXPECT_EQ(grid.FirstRow(), 0u);
  EXPECT_TRUE(grid.UndoList().Empty());
}

TEST_F(GridFixture, ResizeAndCellSizeChange) {
  ASSERT_TRUE(grid.ScrollToEnd());
  // Twice as wide: 10 columns, 4 rows of colours; the page moves up to end with the last.
  grid.SetClientSize(200, 112);
  EXPECT_EQ(grid.Columns(), 10);
  EXPECT_EQ(grid.FirstRow(), 1u);
  EXPECT_EQ(grid.Cells().front().position, 10u);
  grid.SetCellSize(40, 30);
  EXPECT_EQ(grid.FirstRow(), 0u);
  EXPECT_EQ(grid.Columns(), 5);
}

}  // namespace
}  // namespace tintara
