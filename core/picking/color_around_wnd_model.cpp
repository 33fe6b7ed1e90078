#include "core/picking/color_around_wnd_model.h"

#include <algorithm>
#include <cstdio>

#include "core/color/format_template.h"
#include "core/picking/distinct_colors.h"

namespace tintara {
namespace {

// Longer lists are checked against a bit set rather than the list itself (a region pick hands
// over hundreds of thousands of colours).
constexpr std::size_t kLinearAddLimit = 256;

constexpr ScreenPoint kNeighbourOffsets[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                             {0, 1},   {1, -1}, {1, 0},  {1, 1}};
constexpr int kWalkLength = 4;

void SamplePoint(ScreenPoint point, const PixelBlock& block, std::vector<ColorValue>& out) {
  if (const std::optional<ColorValue> color = block.At(point)) out.push_back(*color);
}

// Four steps from the pointer in one direction, stopping at the first point off the screen.
void Walk(ScreenPoint pointer, ScreenPoint step, const ScreenRect& screen, const PixelBlock& block,
          std::vector<ColorValue>& out) {
  for (int i = 1; i <= kWalkLength; ++i) {
    const ScreenPoint point{pointer.x + step.x * i, pointer.y + step.y * i};
    if (!screen.Contains(point)) return;
    SamplePoint(point, block, out);
  }
}

// Integer two thirds of a screen extent, measured from the screen's own origin.
int TwoThirds(int origin, int extent) { return origin + 2 * extent / 3; }

}  // namespace

AroundPattern AroundPatternFromSetting(int getAroundColor) {
  switch (getAroundColor) {
    case 1: return AroundPattern::kNeighbours;
    case 2: return AroundPattern::kHorizontal;
    case 3: return AroundPattern::kVertical;
  }
  return AroundPattern::kNone;
}

int AroundRadius(AroundPattern pattern) {
  switch (pattern) {
    case AroundPattern::kNone: return 0;
    case AroundPattern::kNeighbours: return 1;
    case AroundPattern::kHorizontal:
    case AroundPattern::kVertical: return kWalkLength;
  }
  return 0;
}

std::vector<ColorValue> SampleAround(AroundPattern pattern, ScreenPoint pointer,
                                     const ScreenRect& screen, const PixelBlock& block) {
  std::vector<ColorValue> samples;
  switch (pattern) {
    case AroundPattern::kNone: break;
    case AroundPattern::kNeighbours:
      for (const ScreenPoint offset : kNeighbourOffsets) {
        const ScreenPoint point{pointer.x + offset.x, pointer.y + offset.y};
        if (screen.Contains(point)) SamplePoint(point, block, samples);
      }
      break;
    case AroundPattern::kHorizontal:
      Walk(pointer, {-1, 0}, screen, block, samples);
      Walk(pointer, {1, 0}, screen, block, samples);
      break;
    case AroundPattern::kVertical:
      Walk(pointer, {0, -1}, screen, block, samples);
      Walk(pointer, {0, 1}, screen, block, samples);
      break;
  }
  return samples;
}

AroundLayout LayOutAround(std::size_t count) {
  AroundLayout layout;
  const int n = static_cast<int>(std::min(count, kAroundMaxColors));
  if (n == 0) {
    layout.width = kAroundTitleHeight + 2;
    layout.height = kAroundTitleHeight + 2;
  } else {
    const int columns = (n + kAroundCellsPerColumn - 1) / kAroundCellsPerColumn;
    layout.width = columns * kAroundCellSide + 2;
    layout.height = std::min(n, kAroundCellsPerColumn) * kAroundCellSide + kAroundTitleHeight + 3;
  }
  layout.cells.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const int x = (k / kAroundCellsPerColumn) * kAroundCellSide;
    const int y = (k % kAroundCellsPerColumn) * kAroundCellSide + kAroundTitleHeight + 1;
    layout.cells.push_back({x, y, x + kAroundCellSide, y + kAroundCellSide});
  }
  const int buttonTop = (kAroundTitleHeight - kAroundButtonSide) / 2;
  // Client coordinates: the window's one-pixel border takes 2 of its width.
  const int closeRight = layout.width - 2 - 2;
  layout.closeButton = {closeRight - kAroundButtonSide, buttonTop, closeRight,
                        buttonTop + kAroundButtonSide};
  const int clearRight = layout.closeButton.left - 4;
  layout.clearButton = {clearRight - kAroundButtonSide, buttonTop, clearRight,
                        buttonTop + kAroundButtonSide};
  return layout;
}

std::string PositionTitle(ScreenPoint pointer) {
  char text[32];
  std::snprintf(text, sizeof text, "X=%d,Y=%d", pointer.x, pointer.y);
  return text;
}

std::string AroundColorText(ColorValue color, std::string_view format) {
  return RenderColor(color, format.empty() ? kWebColorTemplate : format);
}

std::string HoverTitle(ColorValue color, std::string_view format) {
  const std::string rendered = AroundColorText(color, format);
  std::string title;
  title.reserve(rendered.size());
  for (const char c : rendered) {
    title.push_back(c);
    if (c == '&') title.push_back('&');
  }
  return title;
}

ScreenPoint DockAround(const ScreenRect& main, int width, int height, const ScreenRect& screen) {
  const int x =
      main.right > TwoThirds(screen.left, screen.Width()) ? main.left - width - 1 : main.right + 1;
  const int y = main.top > TwoThirds(screen.top, screen.Height()) ? main.top - height : main.top;
  return {x, y};
}

ScreenPoint KeepAwayFromPointer(const ScreenRect& main, const ScreenRect& window,
                                ScreenPoint pointer, const ScreenRect& screen) {
  const int width = window.Width();
  const ScreenRect right{main.right + 1, window.top, main.right + 1 + width, window.bottom};
  const ScreenRect left{main.left - width - 1, window.top, main.left - 1, window.bottom};
  if (left.Contains(pointer)) return {right.left, right.top};
  if (right.Contains(pointer)) return {left.left, left.top};
  const ScreenRect& chosen = main.right > TwoThirds(screen.left, screen.Width()) ? left : right;
  return {chosen.left, chosen.top};
}

void SurroundingColors::Add(std::span<const ColorValue> colors) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (colors.size() <= kLinearAddLimit) {
    for (const ColorValue color : colors) {
      if (std::find(colors_.begin(), colors_.end(), color) == colors_.end()) {
        colors_.push_back(color);
      }
    }
  } else {
    ColorSeenSet seen;
    for (const ColorValue color : colors_) seen.Insert(color);
    for (const ColorValue color : colors) {
      if (seen.Insert(color)) colors_.push_back(color);
    }
  }
  if (colors_.size() > kAroundMaxColors) {
    colors_.erase(colors_.begin(),
                  colors_.begin() + static_cast<std::ptrdiff_t>(colors_.size() - kAroundMaxColors));
  }
}

bool SurroundingColors::Remove(ColorValue color) {
  const std::lock_guard<std::mutex> hold(lock_);
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  if (found == colors_.end()) return false;
  colors_.erase(found);
  std::erase_if(cells_, [&](const Cell& cell) { return cell.color == color; });
  return true;
}

void SurroundingColors::Clear() {
  const std::lock_guard<std::mutex> hold(lock_);
  colors_.clear();
  cells_.clear();
}

std::vector<ColorValue> SurroundingColors::Colors() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return colors_;
}

std::size_t SurroundingColors::Count() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return colors_.size();
}

AroundLayout SurroundingColors::LayOut() {
  const std::lock_guard<std::mutex> hold(lock_);
  AroundLayout layout = LayOutAround(colors_.size());
  cells_.clear();
  cells_.reserve(layout.cells.size());
  for (std::size_t k = 0; k < layout.cells.size(); ++k) {
    cells_.push_back({colors_[k], layout.cells[k], false});
  }
  return layout;
}

std::optional<std::size_t> SurroundingColors::CellIndexAt(ScreenPoint point) const {
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (cells_[k].rect.Contains(point)) return k;
  }
  return std::nullopt;
}

std::optional<ColorValue> SurroundingColors::Hover(ScreenPoint point) {
  const std::lock_guard<std::mutex> hold(lock_);
  const std::optional<std::size_t> index = CellIndexAt(point);
  for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k].hovered = index == k;
  if (!index) return std::nullopt;
  return cells_[*index].color;
}

std::optional<ColorValue> SurroundingColors::ColorAt(ScreenPoint point) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const std::optional<std::size_t> index = CellIndexAt(point);
  if (!index) return std::nullopt;
  return cells_[*index].color;
}

std::vector<SurroundingColors::Cell> SurroundingColors::Cells() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return cells_;
}

}  // namespace tintara
