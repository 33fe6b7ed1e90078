#include "core/color/color_text.h"

#include <gtest/gtest.h>

#include "core/color/format_template.h"

namespace tintara {
namespace {

struct ParseCase {
  std::string_view text;
  std::string_view format;
  bool ok;
  RgbColor rgb;            // when ok
  std::string_view error;  // when not
};

class ParseColorTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseColorTextTest, ReadsOrExplains) {
  const ParseCase& c = GetParam();
  RgbColor rgb(1, 2, 3);
  std::string error = "left over";
  ASSERT_EQ(ParseColorText(c.text, c.format, rgb, &error), c.ok) << c.text;
  if (c.ok) {
    EXPECT_EQ(rgb, c.rgb) << c.text;
    EXPECT_EQ(error, "");
  } else {
    EXPECT_EQ(error, c.error) << c.text;
  }
  // The caller that passes no error text gets the same answer.
  EXPECT_EQ(ParseColorText(c.text, c.format, rgb), c.ok);
}

constexpr std::string_view kWeb = kWebColorTemplate;
constexpr std::string_view kDigital = "JustDigital";
constexpr std::string_view kWebEmpty = "对不起，网页颜色格式不能为空！";
constexpr std::string_view kWebLength = "对不起，网页颜色格式位数不对（包含#在内7位数）！";
constexpr std::string_view kWebMark = "对不起，网页颜色格式位数不对（首位应为#）！";
constexpr std::string_view kWebDigit = "对不起，网页颜色格式字符超出格式范围（0 - 9,A - F）！";
constexpr std::string_view kTooLong = "对不起，颜色值超出颜色范围！";
constexpr std::string_view kOutOfRange = "对不起，颜色值超出颜色范围（0 - 16777215）！";
constexpr std::string_view kUnsupported = "不支持的颜色格式";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseColorTextTest,
    testing::Values(ParseCase{"#ff8000", kWeb, true, {255, 128, 0}, ""},
                    ParseCase{"#FF8000", kWeb, true, {255, 128, 0}, ""},
                    ParseCase{"#0a1B2c", kWeb, true, {0x0A, 0x1B, 0x2C}, ""},
                    ParseCase{"", kWeb, false, {}, kWebEmpty},
                    ParseCase{"#FF80", kWeb, false, {}, kWebLength},
                    ParseCase{"#FF80000", kWeb, false, {}, kWebLength},
                    ParseCase{"FF8000A", kWeb, false, {}, kWebMark},
                    ParseCase{"#FF80G0", kWeb, false, {}, kWebDigit},
                    ParseCase{"#FF800 ", kWeb, false, {}, kWebDigit},
                    // The length comes before the mark, the mark before the digits.
                    ParseCase{"FF8000", kWeb, false, {}, kWebLength},
                    ParseCase{"GGGGGGG", kWeb, false, {}, kWebMark},
                    ParseCase{"16777215", kDigital, true, {255, 255, 255}, ""},
                    ParseCase{"6723891", kDigital, true, {51, 153, 102}, ""},
                    ParseCase{"255abc", kDigital, true, {255, 0, 0}, ""},
                    ParseCase{"", kDigital, true, {0, 0, 0}, ""},
                    ParseCase{"  +256", kDigital, true, {0, 1, 0}, ""},
                    ParseCase{"abc", kDigital, true, {0, 0, 0}, ""},
                    ParseCase{"16777216", kDigital, false, {}, kOutOfRange},
                    ParseCase{"-1", kDigital, false, {}, kOutOfRange},
                    ParseCase{
                        "9999999999", kDigital, false, {}, kOutOfRange},  // ten digits still read
                    ParseCase{"12345678901", kDigital, false, {}, kTooLong},
                    ParseCase{"0000000000001", kDigital, false, {}, kTooLong},
                    ParseCase{"65280", "JUSTDIGITAL", true, {0, 255, 0}, ""},
                    ParseCase{"65280", "justdigital", true, {0, 255, 0}, ""},
                    ParseCase{"51,153,102", "%R,%G,%B", false, {}, kUnsupported},
                    ParseCase{"#ff8000", "#%hr%hg%hb", false, {}, kUnsupported},
                    ParseCase{"#ff8000", "", false, {}, kUnsupported},
                    ParseCase{"65280", " JustDigital", false, {}, kUnsupported}));

TEST(ParseColorTextTest, MessagesAreGbkBytes) {
  RgbColor rgb;
  std::string error;
  ASSERT_FALSE(ParseColorText("x", "%R", rgb, &error));
  EXPECT_EQ(error, "\xB2\xBB\xD6\xA7\xB3\xD6\xB5\xC4\xD1\xD5\xC9\xAB\xB8\xF1\xCA\xBD");
}

TEST(ParseWebColorTest, IsTheWebBranch) {
  RgbColor rgb;
  std::string error;
  EXPECT_TRUE(ParseWebColor("#336699", rgb, &error));
  EXPECT_EQ(rgb, RgbColor(0x33, 0x66, 0x99));
  EXPECT_FALSE(ParseWebColor("#3366", rgb, &error));
  EXPECT_EQ(error, kWebLength);
}

}  // namespace
}  // namespace tintara
