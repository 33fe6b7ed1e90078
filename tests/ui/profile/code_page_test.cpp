// The core's own code page 936 table against the platform's conversion, for every code in both
// directions: the settings reader converts UTF-16 files with it and must agree with Windows.

#include <windows.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/text/gbk.h"
#include "core/text/gbk_unicode.h"

namespace tintara {
namespace {

constexpr UINT kGbk = 936;
constexpr int kShownMismatches = 20;

// The platform's reading of one GBK character; kReplacement where it defines none.
char32_t PlatformDecode(std::string_view bytes) {
  wchar_t wide[2] = {};
  const int length =
      MultiByteToWideChar(kGbk, 0, bytes.data(), static_cast<int>(bytes.size()), wide, 2);
  return length == 1 ? static_cast<char32_t>(wide[0]) : gbk::kReplacement;
}

// The platform's GBK form of one character, without best-fit substitutes; "?" where it has none.
std::string PlatformEncode(wchar_t unit) {
  char bytes[4] = {};
  BOOL used_default = FALSE;
  const int length = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes,
                                         nullptr, &used_default);
  if (length <= 0 || used_default) return std::string(1, gbk::kReplacement);
  return std::string(bytes, static_cast<size_t>(length));
}

void Report(int& mismatches, const char* what, unsigned code, unsigned ours, unsigned theirs) {
  if (++mismatches <= kShownMismatches) {
    std::printf("%s %04X: ours %04X, platform %04X\n", what, code, ours, theirs);
  }
}

TEST(CodePageTest, EveryGbkCodeDecodesAsThePlatformDecodesIt) {
  int mismatches = 0;
  for (unsigned first = 0x80; first <= 0xFF; ++first) {
    const std::string single(1, static_cast<char>(first));
    std::size_t length = 0;
    const char32_t ours = gbk::DecodeAt(single, 0, &length);
    const char32_t theirs = PlatformDecode(single);
    if (ours != theirs) Report(mismatches, "byte", first, ours, theirs);
    if (!gbk::IsLeadByte(static_cast<unsigned char>(first))) continue;
    for (unsigned second = gbk::kFirstTrailByte; second <= gbk::kLastTrailByte; ++second) {
      const std::string pair = {static_cast<char>(first), static_cast<char>(second)};
      const char32_t ours_pair = gbk::DecodeAt(pair, 0, &length);
      const char32_t theirs_pair = PlatformDecode(pair);
      if (ours_pair != theirs_pair) {
        Report(mismatches, "pair", first << 8 | second, ours_pair, theirs_pair);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(CodePageTest, EveryUnicodeCharacterEncodesAsThePlatformEncodesIt) {
  int mismatches = 0;
  for (unsigned unit = 1; unit < 0x10000; ++unit) {
    if (unit >= 0xD800 && unit < 0xE000) continue;  // halves of a pair, not characters
    std::string ours;
    gbk::AppendGbk(unit, ours);
    const std::string theirs = PlatformEncode(static_cast<wchar_t>(unit));
    if (ours != theirs) {
      const auto code = [](const std::string& bytes) {
        unsigned value = 0;
        for (const char c : bytes) value = value << 8 | static_cast<unsigned char>(c);
        return value;
      };
      Report(mismatches, "character", unit, code(ours), code(theirs));
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace tintara
