// The sizes picture headers declare, read from hand-made headers of a few bytes each, and the
// limit beyond which a picture is not handed to the decoder.

#include "core/shell/picture_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintara::picture {
namespace {

using namespace std::string_literals;

std::string Be16(unsigned value) {
  return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}
std::string Le16(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}
std::string Le32(std::uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }
std::string Be32(std::uint32_t value) { return Be16(value >> 16) + Be16(value & 0xFFFF); }

// ---- JPEG: FF D8, then segments FF marker length payload; scans of entropy-coded data ----

const std::string kSoi = "\xFF\xD8";
const std::string kEoi = "\xFF\xD9";

std::string Segment(unsigned char marker, const std::string& payload) {
  return "\xFF"s + static_cast<char>(marker) + Be16(static_cast<unsigned>(payload.size()) + 2) +
         payload;
}
// A frame header of one component: precision, height, width, components.
std::string Frame(unsigned char marker, unsigned width, unsigned height) {
  return Segment(marker, "\x08"s + Be16(height) + Be16(width) + "\x01\x01\x11\x00"s);
}
const std::string kApp0 = Segment(0xE0, "JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s);
const std::string kTables =
    Segment(0xDB, std::string(65, '\x01')) + Segment(0xC4, "\x00"s + std::string(16, '\0'));
// A scan header, then coded data holding a stuffed FF 00, a restart marker and fill bytes.
const std::string kScan =
    Segment(0xDA, "\x01\x01\x00\x00\x3F\x00"s) + "\x12\xFF\x00\x34\xFF\xD3\x56\xFF\xFF\xFF"s;

// ---- GIF: header and logical screen, colour tables, blocks ----

std::string GifScreen(unsigned width, unsigned height, bool colorTable) {
  return "GIF89a"s + Le16(width) + Le16(height) + (colorTable ? "\x80"s : "\x00"s) + "\0\0"s +
         (colorTable ? std::string(6, '\x7F') : "");
}
std::string GifImage(unsigned left, unsigned top, unsigned width, unsigned height,
                     bool colorTable = false) {
  return ","s + Le16(left) + Le16(top) + Le16(width) + Le16(height) +
         (colorTable ? "\x81"s + std::string(12, '\x2C') : "\x00"s) + "\x02\x03\x4C\x01\x05\x00"s;
}
const std::string kGifExtension = "\x21\xF9\x04\x00\x0A\x00\x00\x00"s;  // graphic control
const std::string kGifTrailer = ";";

// ---- BMP: file header, then the bitmap header ----

std::string Bmp(std::uint32_t headerSize, const std::string& fields) {
  return "BM"s + Le32(14 + headerSize) + Le32(0) + Le32(14 + headerSize) + Le32(headerSize) +
         fields + std::string(24, '\0');
}
std::string InfoBmp(std::uint32_t width, std::uint32_t height) {
  return Bmp(40, Le32(width) + Le32(height) + Le16(1) + Le16(24));
}

std::string Png(std::uint32_t width, std::uint32_t height) {
  return "\x89PNG\r\n\x1A\n"s + Be32(13) + "IHDR" + Be32(width) + Be32(height) + "\x08\x02\0\0\0"s;
}

std::vector<DeclaredSize> SizesOf(const std::string& bytes) {
  std::vector<DeclaredSize> sizes;
  ForEachDeclaredSize(bytes, [&](DeclaredSize size) {
    sizes.push_back(size);
    return true;
  });
  return sizes;
}

TEST(PictureHeaderTest, EverySizeTheHeadersDeclare) {
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<DeclaredSize> sizes;
    bool fits;
  };
  const std::string kSmallFrame = Frame(0xC0, 640, 480);
  const std::vector<Case> cases = {
      {"baseline JPEG", kSoi + kApp0 + kTables + kSmallFrame + kScan + kEoi, {{640, 480}}, true},
      {"JPEG of 65500 x 65500",
       kSoi + kApp0 + Frame(0xC0, 65500, 65500) + kScan + kEoi,
       {{65500, 65500}},
       false},
      {"progressive, arithmetic, lossless and hierarchical frames",
       kSoi + Frame(0xC2, 1, 2) + Frame(0xC9, 3, 4) + Frame(0xC3, 5, 6) + Frame(0xDE, 7, 8) +
           Frame(0xCF, 9, 10),
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}},
       true},
      {"a second frame after a scan",
       kSoi + kSmallFrame + kScan + Frame(0xC1, 9000, 1) + kEoi,
       {{640, 480}, {9000, 1}},
       false},
      {"bytes between segments and fill bytes, as decoders skip them",
       kSoi + "junk\x12"s + kApp0 + "\xFF\xFF\xFF"s + Frame(0xC0, 20000, 20000).substr(1),
       {{20000, 20000}},
       false},
      {"a frame inside an application segment (a thumbnail) is the segment's",
       kSoi + Segment(0xE1, "Exif\0\0"s + kSoi + Frame(0xC0, 30000, 30000)) + kSmallFrame + kEoi,
       {{640, 480}},
       true},
      {"DHT, JPG and DAC are no frames",
       kSoi + Frame(0xC4, 60000, 60000) + Frame(0xC8, 60000, 60000) + Frame(0xCC, 60000, 60000) +
           kSmallFrame,
       {{640, 480}},
       true},
      {"nothing after the end of the image",
       kSoi + kSmallFrame + kEoi + Frame(0xC0, 60000, 1),
       {{640, 480}},
       true},
      {"a frame header cut off before its width",
       kSoi + Frame(0xC0, 60000, 60000).substr(0, 8),
       {},
       true},
      {"a frame header whose length is too short still declares its size",
       kSoi + "\xFF\xC0\x00\x01\x08"s + Be16(40000) + Be16(3),
       {{3, 40000}},
       false},
      {"a segment length below 2 ends the reading",
       kSoi + "\xFF\xE0\x00\x01"s + Frame(0xC0, 60000, 60000),
       {},
       true},
      {"GIF screen and images as the extents they reach",
       GifScreen(48, 32, true) + kGifExtension + GifImage(5, 6, 10, 10) +
           GifImage(0, 0, 48, 32, true) + kGifTrailer,
       {{48, 32}, {15, 16}, {48, 32}},
       true},
      {"GIF of a huge screen",
       GifScreen(65500, 65500, false) + GifImage(0, 0, 1, 1) + kGifTrailer,
       {{65500, 65500}, {1, 1}},
       false},
      {"GIF with a huge later image",
       GifScreen(16, 16, false) + GifImage(0, 0, 16, 16) + kGifExtension +
           GifImage(0, 0, 65500, 65500) + kGifTrailer,
       {{16, 16}, {16, 16}, {65500, 65500}},
       false},
      {"GIF image placed far outside a small screen",
       GifScreen(1, 1, false) + GifImage(65535, 65535, 1, 1) + kGifTrailer,
       {{1, 1}, {65536, 65536}},
       false},
      {"GIF blocks after the trailer are not read",
       GifScreen(8, 8, false) + kGifTrailer + GifImage(0, 0, 65500, 65500),
       {{8, 8}},
       true},
      {"GIF image descriptor cut off",
       GifScreen(8, 8, false) + GifImage(0, 0, 9, 9).substr(0, 6),
       {{8, 8}},
       true},
      {"GIF87a header only", "GIF87a"s + Le16(9000) + Le16(1) + "\0\0\0"s, {{9000, 1}}, false},
      {"bottom-up bitmap", InfoBmp(100, 200), {{100, 200}}, true},
      {"top-down bitmap", InfoBmp(100, static_cast<std::uint32_t>(-200)), {{100, 200}}, true},
      {"bitmap of 65500 x 65500", InfoBmp(65500, 65500), {{65500, 65500}}, false},
      {"bitmap of negative width",
       InfoBmp(static_cast<std::uint32_t>(-1), 1),
       {{0xFFFFFFFFu, 1}},
       false},
      {"bitmap of the most negative height", InfoBmp(1, 0x80000000u), {{1, 0x80000000u}}, false},
      {"core bitmap header",
       Bmp(12, Le16(300) + Le16(9000) + Le16(1) + Le16(24)),
       {{300, 9000}},
       false},
      {"bitmap header cut off", InfoBmp(100, 200).substr(0, 22), {}, true},
      {"PNG", Png(9000, 10), {{9000, 10}}, false},
      {"text", "This is a text file, not a picture.\r\n", {}, true},
      {"empty", "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<DeclaredSize> sizes = SizesOf(c.bytes);
    ASSERT_EQ(sizes.size(), c.sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_EQ(sizes[i].width, c.sizes[i].width) << i;
      EXPECT_EQ(sizes[i].height, c.sizes[i].height) << i;
    }
    EXPECT_EQ(DeclaredSizesFit(c.bytes), c.fits);
  }
}

TEST(PictureHeaderTest, TheLimitsAreASideOf8192And32MebipixelsInAll) {
  struct Case {
    DeclaredSize size;
    bool fits;
  };
  const Case cases[] = {
      {{8192, 4096}, true}, {{4096, 8192}, true},  {{8192, 4097}, false},
      {{8193, 1}, false},   {{1, 8193}, false},    {{0, 0}, true},
      {{5792, 5792}, true}, {{5793, 5793}, false}, {{0, 65500}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitsLimits(c.size), c.fits) << c.size.width << " x " << c.size.height;
  }
}

TEST(PictureHeaderTest, TheReadingStopsWhenAsked) {
  const std::string bytes = kSoi + Frame(0xC0, 1, 1) + Frame(0xC0, 2, 2) + Frame(0xC0, 3, 3);
  int seen = 0;
  ForEachDeclaredSize(bytes, [&](DeclaredSize) { return ++seen < 2; });
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace tintara::picture
