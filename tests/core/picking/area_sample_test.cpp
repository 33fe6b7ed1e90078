// The colour of a sampled square: the mean in linear light checked against a direct
// computation of the sRGB formulas, the median of each channel, the sizes the keys step
// through, and squares that cross the monitor's edge.

#include "core/picking/area_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app/settings.h"
#include "core/picking/pick_step.h"

namespace tintara {
namespace {

// A varied, repeatable picture: every channel takes many values over a few pixels.
ColorValue PixelAt(int x, int y) {
  const auto mix = [](int v) { return static_cast<std::uint8_t>((v * 2654435761u) >> 24); };
  return MakeColorValue(mix(x * 7 + y * 13 + 1), mix(x * 11 + y * 3 + 2), mix(x * 5 + y * 17 + 3));
}

PixelBlock BlockOf(const ScreenRect& rect) {
  std::vector<ColorValue> pixels;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) pixels.push_back(PixelAt(x, y));
  }
  return PixelBlock(rect, std::move(pixels));
}

// The pixels of the square around `pointer` that lie on `screen`, found one by one.
std::vector<ColorValue> SquarePixels(ScreenPoint pointer, int size, const ScreenRect& screen) {
  std::vector<ColorValue> pixels;
  const int half = size / 2;
  for (int y = pointer.y - half; y <= pointer.y + half; ++y) {
    for (int x = pointer.x - half; x <= pointer.x + half; ++x) {
      if (screen.Contains({x, y})) pixels.push_back(PixelAt(x, y));
    }
  }
  return pixels;
}

double Decode(std::uint8_t channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t Encode(double linear) {
  const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(v * 255));
}

ColorValue DirectMean(const std::vector<ColorValue>& pixels) {
  double r = 0, g = 0, b = 0;
  for (const ColorValue p : pixels) {
    r += Decode(RedOf(p));
    g += Decode(GreenOf(p));
    b += Decode(BlueOf(p));
  }
  const double n = static_cast<double>(pixels.size());
  return MakeColorValue(Encode(r / n), Encode(g / n), Encode(b / n));
}

ColorValue DirectMedian(const std::vector<ColorValue>& pixels) {
  const auto median = [&](std::uint8_t (*channel)(ColorValue)) {
    std::vector<int> values;
    for (const ColorValue p : pixels) values.push_back(channel(p));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return static_cast<std::uint8_t>((values[(n - 1) / 2] + values[n / 2] + 1) / 2);
  };
  return MakeColorValue(median(RedOf), median(GreenOf), median(BlueOf));
}

struct SquareCase {
  ScreenPoint pointer;
  int size;
  ScreenRect screen;
  std::size_t pixelsOnScreen;
};

const SquareCase kSquares[] = {
    {{100, 100}, 3, {0, 0, 1920, 1080}, 9},
    {{100, 100}, 21, {0, 0, 1920, 1080}, 441},
    {{500, 300}, 15, {0, 0, 1920, 1080}, 225},
    {{0, 0}, 5, {0, 0, 1920, 1080}, 9},         // the top-left corner: a quarter and more
    {{1919, 500}, 7, {0, 0, 1920, 1080}, 28},   // the right edge: 4 columns of 7
    {{300, 1079}, 11, {0, 0, 1920, 1080}, 66},  // the bottom edge: 6 rows of 11
    {{-1, 10}, 9, {-1280, 0, 0, 1024}, 45},     // a monitor left of the primary one
    {{-640, 0}, 21, {-1280, 0, 0, 1024}, 231},  // its top edge
    {{3, 3}, 9, {0, 0, 4, 4}, 16},              // a square larger than the screen
};

TEST(AreaSampleTest, TheMeanIsTakenInLinearLightOverThePixelsOnTheMonitor) {
  for (const SquareCase& c : kSquares) {
    SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y << " size " << c.size);
    const std::vector<ColorValue> expected = SquarePixels(c.pointer, c.size, c.screen);
    ASSERT_EQ(expected.size(), c.pixelsOnScreen);
    const ScreenRect square = SampleSquare(c.pointer, c.size, c.screen);
    EXPECT_EQ(static_cast<std::size_t>(square.Width()) * square.Height(), c.pixelsOnScreen);
    // The block copied may be larger than the square (the surroundings reach further).
    const PixelBlock block = BlockOf(BlockAround(c.pointer, 12, c.screen));
    EXPECT_EQ(SampleColor(block, square, SampleMode::kMean), DirectMean(expected));
    EXPECT_EQ(SampleColor(block, square, SampleMode::kMedian), DirectMedian(expected));
  }
}

TEST(AreaSampleTest, KnownMeansAndMediansOfSmallSquares) {
  constexpr ColorValue kBlack = MakeColorValue(0, 0, 0);
  constexpr ColorValue kWhite = MakeColorValue(255, 255, 255);
  const auto sample = [](std::vector<ColorValue> pixels, int width, SampleMode mode) {
    const int height = static_cast<int>(pixels.size()) / width;
    const ScreenRect rect{0, 0, width, height};
    return SampleColor(PixelBlock(rect, std::move(pixels)), rect, mode);
  };
  // Half black, half white is a linear 0.5: sRGB 188, where averaging the stored numbers
  // would give 128.
  EXPECT_EQ(sample({kBlack, kWhite}, 2, SampleMode::kMean), MakeColorValue(188, 188, 188));
  EXPECT_EQ(sample({kBlack, kWhite}, 2, SampleMode::kMedian), MakeColorValue(128, 128, 128));
  // One colour stays itself in both modes.
  const ColorValue teal = MakeColorValue(12, 200, 77);
  EXPECT_EQ(sample(std::vector<ColorValue>(9, teal), 3, SampleMode::kMean), teal);
  EXPECT_EQ(sample(std::vector<ColorValue>(9, teal), 3, SampleMode::kMedian), teal);
  // The median ignores one outlier per channel; the mean does not.
  const ColorValue red = MakeColorValue(255, 0, 0);
  std::vector<ColorValue> mostlyGrey(9, MakeColorValue(100, 100, 100));
  mostlyGrey[4] = red;
  EXPECT_EQ(sample(mostlyGrey, 3, SampleMode::kMedian), MakeColorValue(100, 100, 100));
  EXPECT_NE(sample(mostlyGrey, 3, SampleMode::kMean), MakeColorValue(100, 100, 100));
  // Channels are taken apart: the median of each need not be any one pixel's.
  EXPECT_EQ(sample({MakeColorValue(1, 9, 5), MakeColorValue(2, 7, 6), MakeColorValue(3, 8, 4)}, 3,
                   SampleMode::kMedian),
            MakeColorValue(2, 8, 5));
  // Nothing of the square in the block: no colour.
  EXPECT_EQ(SampleColor(BlockOf({0, 0, 4, 4}), {10, 10, 13, 13}, SampleMode::kMean), std::nullopt);
}

TEST(AreaSampleTest, EveryChannelValueDecodesAndEncodesBackToItself) {
  for (int c = 0; c < 256; ++c) {
    const auto channel = static_cast<std::uint8_t>(c);
    EXPECT_DOUBLE_EQ(LinearOfChannel(channel), Decode(channel));
    EXPECT_EQ(ChannelOfLinear(LinearOfChannel(channel)), channel);
  }
}

TEST(AreaSampleTest, SizesStepThroughTheListAndStayAtItsEnds) {
  EXPECT_EQ(StepSampleSize(1, 1), 3);
  EXPECT_EQ(StepSampleSize(11, 1), 15);
  EXPECT_EQ(StepSampleSize(15, 1), 21);
  EXPECT_EQ(StepSampleSize(21, 1), 21);
  EXPECT_EQ(StepSampleSize(21, -1), 15);
  EXPECT_EQ(StepSampleSize(3, -1), 1);
  EXPECT_EQ(StepSampleSize(1, -1), 1);
  EXPECT_EQ(StepSampleSize(1, 100), 21);
  EXPECT_EQ(StepSampleSize(13, 1), 3) << "a side not in the list counts as 1";
  EXPECT_EQ(SampleSizeFromSetting(13), 1);
  EXPECT_EQ(SampleModeFromSetting(kSampleMedian), SampleMode::kMedian);
  EXPECT_EQ(SampleModeFromSetting(7), SampleMode::kMean);
}

TEST(AreaSampleTest, APickUpdateCopiesTheWholeSquareAndTakesItsColour) {
  const ScreenRect screen{0, 0, 1920, 1080};
  Settings settings;
  settings.GetAroundColor = 1;  // the surroundings alone reach one pixel
  settings.SampleSize = 21;
  const ScreenPoint pointer{1910, 50};
  const ScreenRect rect = PickBlockRect(pointer, screen, settings);
  EXPECT_EQ(rect, (ScreenRect{1900, 40, 1920, 61}));
  const PixelBlock block = BlockOf(rect);
  EXPECT_EQ(PickedColor(block, pointer, screen, settings),
            DirectMean(SquarePixels(pointer, 21, screen)));
  settings.SampleMode = kSampleMedian;
  EXPECT_EQ(PickedColor(block, pointer, screen, settings),
            DirectMedian(SquarePixels(pointer, 21, screen)));
  settings.SampleSize = 1;
  EXPECT_EQ(PickedColor(block, pointer, screen, settings), PixelAt(1910, 50));
  settings.GetAroundColor = 3;  // four points up and down reach further than a 5 square
  settings.SampleSize = 5;
  EXPECT_EQ(PickBlockRect(pointer, screen, settings), (ScreenRect{1906, 46, 1915, 55}));
}

}  // namespace
}  // namespace tintara
