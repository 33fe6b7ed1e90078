#include "core/color/format_template.h"

#include <gtest/gtest.h>

#include "core/color/rgb_color.h"

namespace tintara {
namespace {

// R 51, G 153, B 102: H 150, S 67 %, V 60 %, Lab 56, -40, 18, CMYK 60 %, 20 %, 40 %, 40 %.
constexpr ColorValue kExample = RgbColor(51, 153, 102).Value();
// "丂" is 0x81 0x40 in GBK: its trail byte is '@'.
constexpr std::string_view kTrailAt = "\x81\x40";

TEST(FormatTemplateTest, LiteralsAreGbk) { EXPECT_EQ(std::string("丂"), kTrailAt); }

TEST(RenderColorTest, TheEightDefaultTemplates) {
  const std::vector<std::string> expected = {"#339966",           "0x00339966", "51,153,102",
                                             "56,-40,18",         "&H00339966", "$00339966",
                                             "Color(51,153,102)", "6723891"};
  std::vector<std::string> rendered;
  for (const std::string& format : SplitFormatList(kDefaultColorFormats)) {
    rendered.push_back(RenderColor(kExample, format));
  }
  EXPECT_EQ(rendered, expected);
}

struct RenderCase {
  ColorValue value;
  std::string_view format;
  std::string_view expected;
};

class RenderCaseTest : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderCaseTest, Renders) {
  EXPECT_EQ(RenderColor(GetParam().value, GetParam().format), GetParam().expected)
      << GetParam().format;
}

constexpr ColorValue kBlack = 0;
constexpr ColorValue kWhite = 0xFFFFFF;
// S 50 % (89 / 178) and V 70 % (178 / 255 = 69.8 %).
constexpr ColorValue kHalfSaturated = RgbColor(178, 89, 89).Value();

INSTANTIATE_TEST_SUITE_P(
    Templates, RenderCaseTest,
    testing::Values(
        RenderCase{kExample, "", "#339966"}, RenderCase{kBlack, "#%HR%HG%HB", "#000000"},
        RenderCase{kBlack, "JustDigital", "0"}, RenderCase{kWhite, "JustDigital", "16777215"},
        RenderCase{kExample, "justdigital", "6723891"},
        RenderCase{kExample, "JUSTDIGITAL", "6723891"},
        RenderCase{kExample, " JustDigital", " JustDigital"}, RenderCase{kExample, "100%%", "100%"},
        RenderCase{kExample, "%%R", "%R"}, RenderCase{kExample, "%%%R", "%51"},
        RenderCase{kExample, "%%%%", "%%"}, RenderCase{kExample, "no tokens", "no tokens"},
        RenderCase{kExample, "%A %l %h %r", "%A %l %h %r"},
        RenderCase{RgbColor(10, 0, 255).Value(), "%HR%HG%HB", "0A00FF"},
        RenderCase{kExample, "%H", "150"}, RenderCase{kExample, "%S%V", "67%60%"},
        RenderCase{kExample, "%C%M%Y%K", "60%20%40%40%"},
        RenderCase{kExample, "%L %a %b|%B", "56 -40 18|102"},
        // Text a token produced completes a later token...
        RenderCase{kHalfSaturated, "%SV", "5070%"}, RenderCase{kExample, "%SL", "6756"},
        // ...but not one substituted before it.
        RenderCase{kExample, "%VS", "60%S"},
        // "%R" goes first, so "%H" then meets "%H51" and is the hue.
        RenderCase{kExample, "%H%R", "15051"},
        // Text that looks like the start of the %% stand-in stays as it is.
        RenderCase{kExample, "!#$@%%", "!#$@%"}, RenderCase{kExample, "颜色%R丂", "颜色51丂"}));

TEST(NextFormatTest, DoubledAtIsPartOfTheTemplate) {
  int position = 0;
  std::string format;
  ASSERT_TRUE(NextFormat("A@@B@C", position, format));
  EXPECT_EQ(format, "A@B");
  EXPECT_EQ(position, 5);
  ASSERT_TRUE(NextFormat("A@@B@C", position, format));
  EXPECT_EQ(format, "C");
  EXPECT_EQ(position, 6);
  EXPECT_FALSE(NextFormat("A@@B@C", position, format));
}

TEST(NextFormatTest, NegativePositionStartsAtTheBeginning) {
  int position = -5;
  std::string format;
  ASSERT_TRUE(NextFormat("A@B", position, format));
  EXPECT_EQ(format, "A");
  EXPECT_EQ(position, 2);
  position = -1;
  EXPECT_FALSE(NextFormat("", position, format));
}

TEST(SplitFormatListTest, SplitsAtSingleAts) {
  struct Case {
    std::string_view list;
    std::vector<std::string> formats;
  };
  const Case cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A@", {"A"}},  // a trailing separator ends the list
      {"@A", {"", "A"}},
      {"A@@@B", {"A@", "B"}},
      {"A@@", {"A@"}},
      {"A\x81", {"A\x81"}},  // a lead byte cut off at the end is kept
      // The '@' that is the trail byte of "丂" neither separates nor escapes.
      {"丂@X", {"丂", "X"}},
      {"丂@@X", {"丂@X"}},
      {"X丂", {"X丂"}},
      {"%R丂@丂%G", {"%R丂", "丂%G"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFormatList(c.list), c.formats) << c.list;
  EXPECT_EQ(SplitFormatList(kDefaultColorFormats).size(), 8u);
}

TEST(EscapeAtTest, DoublesOnlySingleByteAts) {
  EXPECT_EQ(EscapeAt("a@b"), "a@@b");
  EXPECT_EQ(EscapeAt("@@"), "@@@@");
  EXPECT_EQ(EscapeAt("丂"), kTrailAt);
  EXPECT_EQ(EscapeAt("丂@"), std::string(kTrailAt) + "@@");
}

TEST(UnescapeAtTest, UndoesDoubledAtsAndKeepsEverythingElse) {
  EXPECT_EQ(UnescapeAt("a@@b"), "a@b");
  EXPECT_EQ(UnescapeAt("@@@@"), "@@");
  EXPECT_EQ(UnescapeAt("丂"), kTrailAt);
  EXPECT_EQ(UnescapeAt("丂@@"), std::string(kTrailAt) + "@");
  // A lone '@' was never escaped; it and the character after it stay.
  EXPECT_EQ(UnescapeAt("a@b"), "a@b");
  EXPECT_EQ(UnescapeAt("a@"), "a@");
}

TEST(EscapeAtTest, EscapedTemplatesJoinIntoAListThatSplitsBack) {
  // Only the first template may start with '@': after a separator, "@@@" reads as an escaped
  // '@' followed by the separator.
  const std::vector<std::string> templates = {"@", "a@b", "丂", "丂@", "%R@@%G", "x@"};
  std::string list;
  for (const std::string& t : templates) {
    EXPECT_EQ(UnescapeAt(EscapeAt(t)), t);
    if (!list.empty()) list += "@";
    list += EscapeAt(t);
  }
  EXPECT_EQ(SplitFormatList(list), templates);
}

}  // namespace
}  // namespace tintara
