#include "core/color/color_operations.h"

#include <gtest/gtest.h>

#include "core/color/rgb_color.h"

namespace tintara {
namespace {

ColorValue Rgb(int r, int g, int b) { return RgbColor(r, g, b).Value(); }

TEST(InvertColorTest, InvertsEachChannel) {
  EXPECT_EQ(InvertColor(Rgb(0x12, 0x34, 0x56)), Rgb(0xED, 0xCB, 0xA9));
  EXPECT_EQ(InvertColor(Rgb(0, 0, 0)), Rgb(255, 255, 255));
}

TEST(WebSafeTest, SnapsEachChannelToTheNearerMultipleOf51) {
  struct Case {
    int in, out;
  };
  const Case cases[] = {{0, 0},    {25, 0},    {26, 51},   {51, 51},   {76, 51},
                        {77, 102}, {229, 204}, {230, 255}, {255, 255}, {153, 153}};
  for (const Case& c : cases) {
    EXPECT_EQ(WebSafeSnap(Rgb(c.in, 0, 0)), Rgb(c.out, 0, 0)) << c.in;
    EXPECT_EQ(WebSafeSnap(Rgb(0, c.in, 0)), Rgb(0, c.out, 0)) << c.in;
    EXPECT_EQ(WebSafeSnap(Rgb(0, 0, c.in)), Rgb(0, 0, c.out)) << c.in;
    EXPECT_TRUE(IsWebSafe(WebSafeSnap(Rgb(c.in, c.in, c.in))));
  }
}

TEST(WebSafeTest, SafeOnlyWhenEveryChannelIsAMultipleOf51) {
  EXPECT_TRUE(IsWebSafe(Rgb(51, 102, 153)));
  EXPECT_TRUE(IsWebSafe(Rgb(0, 204, 255)));
  EXPECT_FALSE(IsWebSafe(Rgb(52, 102, 153)));
  EXPECT_FALSE(IsWebSafe(Rgb(51, 103, 153)));
  EXPECT_FALSE(IsWebSafe(Rgb(51, 102, 154)));
}

TEST(PrintColorTest, ClampsIntoThePrintableRange) {
  EXPECT_EQ(PrintClamp(Rgb(255, 255, 255)), Rgb(244, 196, 200));
  EXPECT_EQ(PrintClamp(Rgb(0, 0, 0)), Rgb(0, 42, 1));
  EXPECT_EQ(PrintClamp(Rgb(254, 100, 100)), Rgb(254, 100, 100));
  EXPECT_EQ(PrintClamp(Rgb(255, 42, 200)), Rgb(244, 42, 200));
}

TEST(PrintColorTest, PrintableWhenAnyChannelIsInItsRange) {
  EXPECT_FALSE(IsPrintable(Rgb(255, 255, 255)));
  EXPECT_FALSE(IsPrintable(Rgb(255, 41, 0)));
  EXPECT_FALSE(IsPrintable(Rgb(255, 197, 201)));
  EXPECT_TRUE(IsPrintable(Rgb(254, 255, 255)));
  EXPECT_TRUE(IsPrintable(Rgb(255, 42, 255)));
  EXPECT_TRUE(IsPrintable(Rgb(255, 196, 0)));
  EXPECT_TRUE(IsPrintable(Rgb(255, 255, 1)));
  EXPECT_TRUE(IsPrintable(Rgb(255, 0, 200)));
}

TEST(BlendColorsTest, RatesOutsideZeroToHundredPickOneColour) {
  ColorValue first = Rgb(10, 20, 30), second = Rgb(200, 100, 50);
  EXPECT_EQ(BlendColors(first, second, -1), first);
  EXPECT_EQ(BlendColors(first, second, 101), second);
  EXPECT_EQ(BlendColors(first, second, 0), first);
}

TEST(BlendColorsTest, UsesTheSinglePrecisionHundredthAndTruncates) {
  ColorValue black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
  // f = 0.49999998...: 127.4999... truncated. A factor rounded to float would give 0.5 and
  // still 127, but at rate 100 it would give 1 and 255, where users see 254.
  EXPECT_EQ(BlendColors(black, white, 50), Rgb(127, 127, 127));
  EXPECT_EQ(BlendColors(black, white, 100), Rgb(254, 254, 254));
  EXPECT_EQ(BlendColors(white, black, 100), Rgb(0, 0, 0));
  EXPECT_EQ(BlendColors(white, black, 1), Rgb(252, 252, 252));
  EXPECT_EQ(BlendColors(Rgb(100, 0, 200), Rgb(0, 100, 200), 25), Rgb(75, 24, 200));
}

}  // namespace
}  // namespace tintara
