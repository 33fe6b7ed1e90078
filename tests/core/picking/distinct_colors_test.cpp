#include "core/picking/distinct_colors.h"

#include <gtest/gtest.h>

#include "bench/picking/screen_frames.h"

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace tintara {
namespace {

struct Frame {
  std::string name;
  int width;
  int height;
  std::vector<ColorValue> pixels;  // row by row
};

// The walk the order is defined by: down each column, columns left to right.
std::vector<ColorValue> ColumnWalk(const ColorValue* pixels, std::size_t stride, int width,
                                   int height) {
  std::vector<ColorValue> colors;
  std::unordered_set<ColorValue> seen;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const ColorValue color = pixels[static_cast<std::size_t>(y) * stride + x];
      if (seen.insert(color).second) colors.push_back(color);
    }
  }
  return colors;
}

Frame MakeFrame(std::string name, int width, int height) {
  return {std::move(name), width, height,
          std::vector<ColorValue>(static_cast<std::size_t>(width) * height)};
}

ColorValue& At(Frame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
}

std::vector<Frame> Frames() {
  std::vector<Frame> frames;
  std::mt19937 random(11);
  const auto colour = [&] { return static_cast<ColorValue>(random() & 0xFFFFFF); };

  // Many colours at random: the set fills over the first strips and they widen after.
  Frame noise = MakeFrame("noise", 1500, 61);
  std::vector<ColorValue> palette(20000);
  for (ColorValue& c : palette) c = colour();
  for (ColorValue& p : noise.pixels) p = palette[random() % palette.size()];
  frames.push_back(std::move(noise));

  // The kinds a region pick meets: shading with grain, where most pixels are new to the
  // columns before them all across the frame; a desktop of panels, text and pictures, sparse
  // and dense in turn; noise that fills the set in the first strips.
  frames.push_back({"photo", 900, 203, frames::Photo(900, 203, 3)});
  frames.push_back({"desktop", 1600, 301, frames::Desktop(1600, 301, 4)});
  frames.push_back({"noise of 30,000", 1100, 77, frames::Noise(1100, 77, 30000, 9)});

  // A few colours on the left, then only colours never met before: a wide strip keeps almost
  // every pixel and is read again narrower.
  Frame turns = MakeFrame("turns colourful", 1200, 50);
  for (int y = 0; y < turns.height; ++y) {
    for (int x = 0; x < turns.width; ++x) {
      At(turns, x, y) = x < 700 ? static_cast<ColorValue>((x / 50 + y / 10) % 5)
                                : static_cast<ColorValue>(0x100000 + y * 2000 + x);
    }
  }
  frames.push_back(std::move(turns));

  // Columns of one colour each, rows of one colour each, and a diagonal: every pixel repeats
  // its upper, its left or no neighbour.
  Frame stripes = MakeFrame("stripes", 700, 37);
  for (int y = 0; y < stripes.height; ++y) {
    for (int x = 0; x < stripes.width; ++x) {
      At(stripes, x, y) = x < 300   ? static_cast<ColorValue>(x * 3)
                          : x < 500 ? static_cast<ColorValue>(0x10000 + y)
                                    : static_cast<ColorValue>(0x20000 + (x + y) % 97);
    }
  }
  frames.push_back(std::move(stripes));

  // A colour met first low in the first column that also ends the row above: the pixel before
  // it in memory, but after it in the walk.
  Frame wrap = MakeFrame("row ends", 9, 6);
  for (ColorValue& p : wrap.pixels) p = colour();
  for (int y = 1; y < wrap.height; ++y) At(wrap, 0, y) = At(wrap, wrap.width - 1, y - 1);
  frames.push_back(std::move(wrap));

  // Met first further left one row down: the pixel's right neighbour in the row above comes
  // later in the walk.
  Frame step = MakeFrame("steps", 40, 8);
  for (ColorValue& p : step.pixels) p = colour();
  for (int x = 1; x < step.width; ++x) At(step, x - 1, 5) = At(step, x, 4);
  frames.push_back(std::move(step));

  // Widths around the vector block and the first strip; one row; one column.
  for (const int width : {1, 7, 8, 9, 31, 32, 33, 129}) {
    Frame small = MakeFrame("width " + std::to_string(width), width, width == 129 ? 1 : 13);
    for (ColorValue& p : small.pixels) p = random() % 5 == 0 ? colour() : 0x0000FF;
    frames.push_back(std::move(small));
  }
  Frame column = MakeFrame("one column", 1, 300);
  for (ColorValue& p : column.pixels) p = random() % 7;
  frames.push_back(std::move(column));
  return frames;
}

TEST(DistinctColorsTest, BothScansGiveTheColumnWalksOrder) {
  for (const Frame& frame : Frames()) {
    const std::vector<ColorValue> expected =
        ColumnWalk(frame.pixels.data(), frame.width, frame.width, frame.height);
    for (const ColorScan scan : {ColorScan::kFastest, ColorScan::kPortable}) {
      EXPECT_EQ(
          DistinctColorsByColumn(frame.pixels.data(), frame.width, frame.width, frame.height, scan),
          expected)
          << frame.name << (scan == ColorScan::kPortable ? ", portable" : ", fastest");
    }
  }
}

TEST(DistinctColorsTest, APartOfABlockIgnoresThePixelsAroundIt) {
  // Every pixel left of and above the part repeats the part's edge, so a neighbour test that
  // looked outside would drop the edge's colours.
  Frame block = MakeFrame("block", 300, 40);
  std::mt19937 random(5);
  for (ColorValue& p : block.pixels) p = random() & 0xFFFF;
  const int left = 3, top = 2, width = 290, height = 35;
  for (int y = top; y < top + height; ++y) At(block, left - 1, y) = At(block, left, y);
  for (int x = left; x < left + width; ++x) At(block, x, top - 1) = At(block, x, top);
  const ColorValue* first =
      block.pixels.data() + static_cast<std::size_t>(top) * block.width + left;
  const std::vector<ColorValue> expected = ColumnWalk(first, block.width, width, height);
  for (const ColorScan scan : {ColorScan::kFastest, ColorScan::kPortable}) {
    EXPECT_EQ(DistinctColorsByColumn(first, block.width, width, height, scan), expected);
  }
  EXPECT_TRUE(DistinctColorsByColumn(first, block.width, 0, height).empty());
  EXPECT_TRUE(DistinctColorsByColumn(first, block.width, width, -1).empty());
}

}  // namespace
}  // namespace tintara
