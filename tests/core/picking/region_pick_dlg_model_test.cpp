#include "core/picking/region_pick_dlg_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/picking/screen_frames.h"

namespace tintara {
namespace {

TEST(RegionSelectionTest, HitCodesAreExactOnTheFrameLines) {
  // Frame on columns 10 and 19, rows 20 and 29.
  const ScreenRect selection{10, 20, 20, 30};
  struct Case {
    ScreenPoint point;
    RegionHit expected;
  };
  const Case cases[] = {
      {{15, 25}, RegionHit::kInside},      {{11, 21}, RegionHit::kInside},
      {{18, 28}, RegionHit::kInside},      {{9, 25}, RegionHit::kElsewhere},
      {{20, 25}, RegionHit::kElsewhere},   {{15, 30}, RegionHit::kElsewhere},
      {{15, 19}, RegionHit::kElsewhere},   {{10, 25}, RegionHit::kLeft},
      {{10, 20}, RegionHit::kTopLeft},     {{15, 20}, RegionHit::kTop},
      {{19, 20}, RegionHit::kTopRight},    {{19, 25}, RegionHit::kRight},
      {{19, 29}, RegionHit::kBottomRight}, {{15, 29}, RegionHit::kBottom},
      {{10, 29}, RegionHit::kBottomLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestRegion(selection, c.point), c.expected) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(HitTestRegion({}, {0, 0}), RegionHit::kElsewhere);
  EXPECT_EQ(RegionSizeText({-10, 20, 5, 130}), "X=-10,Y=20,Width=15,Height=110");
  EXPECT_EQ(HitTestRegion({10, 20, 5, 30}, {10, 25}), RegionHit::kElsewhere);
}

TEST(RegionSelectionTest, AdjustmentsMoveTheirEdgesAndAreRefusedWholeAtTheScreenEdges) {
  const ScreenRect screen{-1920, 0, 0, 1080};
  const ScreenRect selection{-1000, 100, -800, 300};
  struct Case {
    RegionHit hit;
    int dx;
    int dy;
    std::optional<ScreenRect> expected;
  };
  const Case cases[] = {
      {RegionHit::kInside, 5, -7, ScreenRect{-995, 93, -795, 293}},
      {RegionHit::kLeft, 5, -7, ScreenRect{-995, 100, -800, 300}},
      {RegionHit::kTopLeft, 5, -7, ScreenRect{-995, 93, -800, 300}},
      {RegionHit::kTop, 5, -7, ScreenRect{-1000, 93, -800, 300}},
      {RegionHit::kTopRight, 5, -7, ScreenRect{-1000, 93, -795, 300}},
      {RegionHit::kRight, 5, -7, ScreenRect{-1000, 100, -795, 300}},
      {RegionHit::kBottomRight, 5, -7, ScreenRect{-1000, 100, -795, 293}},
      {RegionHit::kBottom, 5, -7, ScreenRect{-1000, 100, -800, 293}},
      {RegionHit::kBottomLeft, 5, -7, ScreenRect{-995, 100, -800, 293}},
      {RegionHit::kElsewhere, 5, -7, selection},
      // Up to the edges is allowed, one pixel past is refused, also when only one side would go.
      {RegionHit::kInside, 800, 0, ScreenRect{-200, 100, 0, 300}},
      {RegionHit::kInside, 801, 0, std::nullopt},
      {RegionHit::kInside, 0, -101, std::nullopt},
      {RegionHit::kInside, -920, 780, ScreenRect{-1920, 880, -1720, 1080}},
      {RegionHit::kInside, -921, 10, std::nullopt},
      {RegionHit::kTopLeft, -921, -50, std::nullopt},
      {RegionHit::kBottom, 0, 781, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdjustRegion(selection, c.hit, c.dx, c.dy, screen), c.expected)
        << static_cast<int>(c.hit) << " by " << c.dx << "," << c.dy;
  }
}

// The search as a plain list: each colour looked up in everything found so far.
std::vector<ColorValue> LinearInterior(const PixelBlock& block, const ScreenRect& selection) {
  std::vector<ColorValue> colors;
  for (int x = selection.left + 1; x <= selection.right - 2; ++x) {
    for (int y = selection.top + 1; y <= selection.bottom - 2; ++y) {
      const std::optional<ColorValue> color = block.At({x, y});
      if (color && std::find(colors.begin(), colors.end(), *color) == colors.end()) {
        colors.push_back(*color);
      }
    }
  }
  return colors;
}

PixelBlock NoiseBlock(const ScreenRect& rect, int distinct, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, distinct - 1);
  std::vector<ColorValue> palette(static_cast<std::size_t>(distinct));
  for (ColorValue& c : palette) c = random() & 0xFFFFFF;
  std::vector<ColorValue> pixels(static_cast<std::size_t>(rect.Width()) * rect.Height());
  for (ColorValue& p : pixels) p = palette[static_cast<std::size_t>(pick(random))];
  return PixelBlock(rect, std::move(pixels));
}

// Runs of one colour down the columns, each from 1 to `longest` pixels, carried on from the
// foot of one column to the head of the next.
PixelBlock RunsBlock(const ScreenRect& rect, int distinct, int longest, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, distinct - 1);
  std::uniform_int_distribution<int> length(1, longest);
  std::vector<ColorValue> palette(static_cast<std::size_t>(distinct));
  for (ColorValue& c : palette) c = random() & 0xFFFFFF;
  const auto width = static_cast<std::size_t>(rect.Width());
  std::vector<ColorValue> pixels(width * static_cast<std::size_t>(rect.Height()));
  ColorValue color = palette[0];
  int left = 0;
  for (std::size_t x = 0; x < width; ++x) {
    for (std::size_t y = 0; y < pixels.size() / width; ++y, --left) {
      if (left == 0) {
        color = palette[static_cast<std::size_t>(pick(random))];
        left = length(random);
      }
      pixels[y * width + x] = color;
    }
  }
  return PixelBlock(rect, std::move(pixels));
}

TEST(RegionSelectionTest, InteriorColoursComeInTheOrderOfAColumnByColumnSearch) {
  const ScreenRect rect{-300, -40, -100, 120};
  const PixelBlock noise = NoiseBlock(rect, 3000, 1);
  const PixelBlock few = NoiseBlock(rect, 4, 2);
  const PixelBlock runs = RunsBlock(rect, 40, 9, 4);
  const PixelBlock stretches = RunsBlock(rect, 8, 400, 5);
  const PixelBlock photo(rect, frames::Photo(rect.Width(), rect.Height(), 6));
  const PixelBlock desktop(rect, frames::Desktop(rect.Width(), rect.Height(), 7));
  const ScreenRect selections[] = {
      {-300, -40, -100, 120}, {-200, -10, -197, 50}, {-250, 0, -184, 100},
      {-250, 0, -120, 100},   {-250, 0, -119, 37},  // 128 and 129 columns inside
      {-400, -100, -250, 0},                        // partly off the block: only what it holds
      {-140, 100, -50, 200},                        // the block's own last columns and rows
  };
  for (const PixelBlock* block : {&noise, &few, &runs, &stretches, &photo, &desktop}) {
    for (const ScreenRect& s : selections) {
      const std::vector<ColorValue> expected = LinearInterior(*block, s);
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(CollectInterior(*block, s), expected) << s.left << "," << s.top;
    }
  }
}

TEST(RegionSelectionTest, InteriorOfAFlatAreaIsOneColourAndThinSelectionsHaveNone) {
  const ScreenRect rect{0, 0, 50, 50};
  const PixelBlock flat(rect, std::vector<ColorValue>(2500, 0x123456));
  EXPECT_EQ(CollectInterior(flat, {5, 5, 40, 40}), (std::vector<ColorValue>{0x123456}));
  const PixelBlock noise = NoiseBlock(rect, 100, 3);
  const ScreenRect thin[] = {{5, 5, 6, 40}, {5, 5, 7, 40}, {5, 5, 40, 6},
                             {5, 5, 40, 7}, {5, 5, 5, 40}, {20, 20, 10, 10}};
  for (const ScreenRect& s : thin) {
    EXPECT_TRUE(CollectInterior(noise, s).empty()) << s.right << "," << s.bottom;
  }
  EXPECT_EQ(CollectInterior(noise, {5, 5, 8, 8}).size(), 1u);
}

TEST(RegionSelectionTest, DragAdjustAndEscapeFollowTheStates) {
  RegionSelection region({0, 0, 200, 100});
  EXPECT_FALSE(region.HasSelection());
  EXPECT_TRUE(region.Press({10, 10}));
  EXPECT_TRUE(region.Dragging());
  region.Move({50, 40});
  EXPECT_TRUE(region.Release({60, 50}));
  EXPECT_EQ(region.Selection(), (ScreenRect{10, 10, 60, 50}));

  // Idle moves report the hit code for the cursor; a press elsewhere starts nothing.
  EXPECT_EQ(region.Move({10, 30}), RegionHit::kLeft);
  EXPECT_EQ(region.Move({100, 90}), RegionHit::kElsewhere);
  EXPECT_FALSE(region.Press({100, 90}));

  // Moving the whole selection: a step past the edge is refused and keeps the reference point.
  EXPECT_TRUE(region.Press({30, 30}));
  EXPECT_TRUE(region.Adjusting());
  region.Move({20, 25});
  EXPECT_EQ(region.Selection(), (ScreenRect{0, 5, 50, 45}));
  region.Move({19, 25});
  EXPECT_EQ(region.Selection(), (ScreenRect{0, 5, 50, 45}));
  region.Move({25, 25});
  EXPECT_EQ(region.Selection(), (ScreenRect{5, 5, 55, 45}));
  EXPECT_TRUE(region.Release({25, 25}));
  EXPECT_FALSE(region.Adjusting());

  // A drag corner beyond the screen stays on it.
  EXPECT_TRUE(region.Escape());
  EXPECT_FALSE(region.HasSelection());
  EXPECT_TRUE(region.Press({150, 80}));
  region.Move({500, 300});
  EXPECT_EQ(region.Selection(), (ScreenRect{150, 80, 200, 100}));
  // Esc during a drag stops it and clears; with nothing left Esc closes.
  EXPECT_TRUE(region.Escape());
  EXPECT_FALSE(region.Dragging());
  EXPECT_FALSE(region.Escape());

  // Dragged up and left: an empty selection, so the next press starts a new one.
  EXPECT_TRUE(region.Press({100, 50}));
  EXPECT_TRUE(region.Release({90, 40}));
  EXPECT_FALSE(region.HasSelection());
  EXPECT_TRUE(region.Press({1, 1}));
  EXPECT_TRUE(region.Dragging());
}

}  // namespace
}  // namespace tintara
