#include "core/text/gbk_unicode.h"

#include <string>

#include <gtest/gtest.h>

namespace tintara::gbk {
namespace {

struct Mapping {
  char32_t code_point;
  const char* gbk;
};

// Characters of each kind the code page holds, and their GBK bytes.
constexpr Mapping kMappings[] = {
    {U'A', "A"},
    {U'\u4E2D', "\xD6\xD0"},  // 中, GB2312 part
    {U'\u4E02', "\x81\x40"},  // 丂, first code of the extension
    {U'\u661E', "\x95\x5C"},  // 昞 has a trail byte equal to '\\'
    {U'\u20AC', "\x80"},      // the euro sign is a single byte
    {U'\uF8F5', "\xFF"},
    {U'\uE000', "\xAA\xA1"},  // the user-defined rows lie in the Private Use Area
    {U'\u00B7', "\xA1\xA4"},
    {U'\u2014', "\xA1\xAA"},
    {U'\u3000', "\xA1\xA1"},
};

TEST(GbkUnicodeTest, CharactersConvertBothWays) {
  for (const Mapping& m : kMappings) {
    SCOPED_TRACE(static_cast<unsigned>(m.code_point));
    std::string encoded;
    EXPECT_TRUE(AppendGbk(m.code_point, encoded));
    EXPECT_EQ(encoded, m.gbk);
    std::size_t length = 0;
    EXPECT_EQ(DecodeAt(m.gbk, 0, &length), m.code_point);
    EXPECT_EQ(length, encoded.size());
  }
}

TEST(GbkUnicodeTest, CharactersOutsideTheCodePageBecomeTheReplacement) {
  for (const char32_t code_point :
       {U'\uD55C', U'\u00C4', U'\U0001F600', char32_t{0xD800}, U'\uFFFF'}) {
    std::string encoded = "x";
    EXPECT_FALSE(AppendGbk(code_point, encoded)) << std::hex << static_cast<unsigned>(code_point);
    EXPECT_EQ(encoded, std::string("x") + kReplacement);
  }
}

TEST(GbkUnicodeTest, UndefinedBytesDecodeAsTheReplacement) {
  struct Case {
    std::string bytes;
    std::size_t length;
  };
  const Case cases[] = {{"\x81\x7F", 2}, {"\x81", 1}, {"\x81\x30", 1}, {"\xFE\x20", 1}};
  for (const Case& c : cases) {
    std::size_t length = 0;
    EXPECT_EQ(DecodeAt(c.bytes, 0, &length), static_cast<char32_t>(kReplacement)) << c.bytes;
    EXPECT_EQ(length, c.length);
  }
}

// Every character GBK holds goes to UTF-8 and UTF-16 and back to the same bytes, as names in
// palette files must.
TEST(GbkUnicodeTest, EveryGbkCharacterSurvivesUtf8AndUtf16) {
  std::string all;
  for (unsigned c = 0; c < 0x80; ++c) all += static_cast<char>(c);
  all += "\x80\xFF";
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      std::size_t length = 0;
      if (trail != 0x7F && DecodeAt({pair, 2}, 0, &length) != U'?') all.append(pair, 2);
    }
  }
  bool replaced = true;
  EXPECT_EQ(FromUtf8(ToUtf8(all), &replaced), all);
  EXPECT_FALSE(replaced);
  replaced = true;
  EXPECT_EQ(FromUtf16(ToUtf16(all), &replaced), all);
  EXPECT_FALSE(replaced);
}

TEST(GbkUnicodeTest, WhatGbkCannotHoldBecomesAQuestionMarkAndBrokenUtf8IsRefused) {
  bool replaced = false;
  EXPECT_EQ(FromUtf8("a\xF0\x9F\x98\x80\xE0\xB8\x81\xE4\xB8\xAD", &replaced), "a??\xD6\xD0");
  EXPECT_TRUE(replaced);
  EXPECT_EQ(FromUtf16(u"\xD83D\xDE00|\xDE00|\xD83D", &replaced), "?|?|?");
  EXPECT_TRUE(replaced);
  for (const char* broken : {"\xC3\x28", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                             "\xF4\x90\x80\x80", "\xE4\xB8", "\x80", "\xFF"}) {
    EXPECT_EQ(FromUtf8(broken, &replaced), std::nullopt) << broken;
  }
}

}  // namespace
}  // namespace tintara::gbk
