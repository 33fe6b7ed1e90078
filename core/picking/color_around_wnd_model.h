#pragma once
// The surrounding-colours window without its window: which screen points a pick samples next
// to the pointer, the list of distinct colours gathered (oldest first, at most 100), the cells
// that show them, the title text, and where the window stands beside the main window.
//
// "The screen" is the monitor that holds the pointer; on a single monitor that is the whole
// screen at (0, 0). Points off it are never sampled.

#include <cstddef>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"
#include "core/picking/screen_area.h"

namespace tintara {

// GetAroundColor: 0 samples nothing, 1 the eight neighbours, 2 four points left and four
// right, 3 four points up and four down. Any other stored value samples nothing.
enum class AroundPattern { kNone = 0, kNeighbours = 1, kHorizontal = 2, kVertical = 3 };

AroundPattern AroundPatternFromSetting(int getAroundColor);

// How far from the pointer the pattern reaches: the block to copy is BlockAround(pointer,
// this, screen).
int AroundRadius(AroundPattern pattern);

// The colours of the pattern's points, in the pattern's order, duplicates kept. A point off
// `screen` is skipped; the horizontal and vertical walks stop at the first point off it. A
// point on the screen that `block` does not hold has no colour and is left out.
std::vector<ColorValue> SampleAround(AroundPattern pattern, ScreenPoint pointer,
                                     const ScreenRect& screen, const PixelBlock& block);

// The window's outer size and its rectangles in client coordinates (half-open, as
// ScreenRect); a one-pixel border takes 2 pixels of the width and the height.
struct AroundLayout {
  int width = 0;
  int height = 0;
  std::vector<ScreenRect> cells;
  ScreenRect closeButton;
  ScreenRect clearButton;
};

inline constexpr int kAroundCellSide = 30;
inline constexpr int kAroundTitleHeight = 25;
inline constexpr int kAroundButtonSide = 18;
inline constexpr int kAroundCellsPerColumn = 10;
inline constexpr std::size_t kAroundMaxColors = 100;

// The layout of `count` cells (at most 100 are laid out): ceil(n/10) columns of 30 pixels and
// min(n, 10) rows under the 25-pixel title band; 27 by 27 with no cell.
AroundLayout LayOutAround(std::size_t count);

// "X=%d,Y=%d".
std::string PositionTitle(ScreenPoint pointer);
// The colour in `format`, "#%HR%HG%HB" when the format setting is empty.
std::string AroundColorText(ColorValue color, std::string_view format);
// A hovered cell's title: AroundColorText with every '&' doubled
// so the title shows it literally. A '&' is never the trail byte of a GBK character, so the
// bytes can be scanned one by one.
std::string HoverTitle(ColorValue color, std::string_view format);

// Where the window docks beside the main window `main` (screen coordinates) on `screen`: right
// of it, or left when the main window's right edge lies beyond two thirds of the screen; level
// with its top, or above it when its top lies beyond two thirds of the screen height.
ScreenPoint DockAround(const ScreenRect& main, int width, int height, const ScreenRect& screen);

// While the main window picks: the spot right of the main window (R) or left of it (L), both
// at the window's current top; the one the pointer is not in, else L when the main window's
// right edge lies beyond two thirds of the screen and R elsewhere.
ScreenPoint KeepAwayFromPointer(const ScreenRect& main, const ScreenRect& window,
                                ScreenPoint pointer, const ScreenRect& screen);

// The gathered colours and their cells. Every operation takes the lock, so a reader on another
// thread never sees a half-changed list.
class SurroundingColors {
 public:
  // Appends each colour not yet held, in order, then drops the oldest while more than 100
  // are held.
  void Add(std::span<const ColorValue> colors);
  // Removes the colour (and its cell); false when it is not held.
  bool Remove(ColorValue color);
  void Clear();
  std::vector<ColorValue> Colors() const;
  std::size_t Count() const;

  // Rebuilds the cells from the colours; the hovered mark goes.
  AroundLayout LayOut();
  // Marks the first cell under `point` (client coordinates) hovered and the others not;
  // returns its colour, nullopt (and no cell marked) when no cell is under it.
  std::optional<ColorValue> Hover(ScreenPoint point);
  // The colour of the first cell under `point`, without changing the marks.
  std::optional<ColorValue> ColorAt(ScreenPoint point) const;

  struct Cell {
    ColorValue color = 0;
    ScreenRect rect;
    bool hovered = false;
  };
  // The cells as laid out last, for painting.
  std::vector<Cell> Cells() const;

 private:
  std::optional<std::size_t> CellIndexAt(ScreenPoint point) const;

  mutable std::mutex lock_;
  std::vector<ColorValue> colors_;
  std::vector<Cell> cells_;
};

}  // namespace tintara
