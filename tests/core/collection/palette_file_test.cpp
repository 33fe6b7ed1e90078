#include "core/collection/palette_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tintara {

void PrintTo(const PaletteGroup& group, std::ostream* out) {
  *out << "{\"" << group.name << "\",";
  for (const ColorValue color : group.colors) *out << " " << std::hex << color << std::dec;
  *out << "}";
}

namespace {

// The files hold UTF-8; this build's narrow literals are GBK, so UTF-8 text is spelt u8"".
std::string Utf8(std::u8string_view text) { return {text.begin(), text.end()}; }

std::vector<PaletteGroup> SampleGroups() {
  return {{"默认颜色组", {0x0000FF, 0xFFFFFF, 0x000000}},
          {"网页\"引号\\", {0x336699}},
          {"空组", {}},
          {"Warm", {0x102030, 0x00FF80, 0x102030}}};
}

TEST(PaletteFile, EveryReadableFormatReadsBackWhatItWrote) {
  const std::vector<PaletteGroup> groups = SampleGroups();
  for (const PaletteFormat format : {PaletteFormat::kAse, PaletteFormat::kJson}) {
    const PaletteRead read = ReadPalette(format, WritePalette(format, groups, "unused"));
    EXPECT_EQ(read.error, "") << PaletteExtension(format);
    EXPECT_EQ(read.groups, groups) << PaletteExtension(format);
    EXPECT_EQ(read.replacedNames, 0u);
  }
  // A GIMP palette is one list, named by its title.
  const PaletteGroup one{"暖色·一", {0x0000FF, 0x336699, 0xFFFFFF}};
  const PaletteRead gimp =
      ReadPalette(PaletteFormat::kGimp, WritePalette(PaletteFormat::kGimp, {one}, one.name));
  EXPECT_EQ(gimp.error, "");
  EXPECT_EQ(gimp.groups, std::vector<PaletteGroup>{one});
}

TEST(PaletteFile, EveryColourValueSurvivesTheAseFloats) {
  PaletteGroup all{"all", {}};
  for (ColorValue v = 0; v < 256; ++v) all.colors.push_back(v | (255 - v) << 8 | v << 16);
  const PaletteRead read =
      ReadPalette(PaletteFormat::kAse, WritePalette(PaletteFormat::kAse, {all}, ""));
  EXPECT_EQ(read.groups, std::vector<PaletteGroup>{all});
}

TEST(PaletteFile, AHandWrittenGimpPaletteReads) {
  const std::string file = Utf8(
      u8"GIMP Palette\r\nName: 暖色 😀\r\nColumns: 4\r\n# a comment\r\n"
      u8"255   0   0\tRed\r\n  0 128 255 Blue sky\r\n\r\n12 34 56\r\n");
  const PaletteRead read = ReadPalette(PaletteFormat::kGimp, file);
  EXPECT_EQ(read.error, "");
  // The emoji has no GBK form.
  EXPECT_EQ(read.groups, (std::vector<PaletteGroup>{{"暖色 ?", {0x0000FF, 0xFF8000, 0x38220C}}}));
  EXPECT_EQ(read.replacedNames, 1u);
}

TEST(PaletteFile, TheGimpAndCssWritersWriteTheFormsTheirToolsRead) {
  const std::vector<PaletteGroup> groups = {{"a.b 蓝", {0x0000FF, 0xFF8000}}};
  EXPECT_EQ(WritePalette(PaletteFormat::kGimp, groups, groups[0].name),
            Utf8(u8"GIMP Palette\nName: a.b 蓝\n#\n255   0   0\t#FF0000\n  0 128 255\t#0080FF\n"));
  // '.' and ' ' may not stand in a property name unescaped; Chinese may.
  EXPECT_EQ(WritePalette(PaletteFormat::kCss, groups, ""),
            Utf8(u8":root {\n  --a\\.b\\ 蓝-1: #FF0000;\n  --a\\.b\\ 蓝-2: #0080FF;\n}\n"));
  EXPECT_EQ(WritePalette(PaletteFormat::kJson, groups, ""),
            Utf8(u8"[\n  {\"name\": \"a.b 蓝\", \"colors\": [\"#FF0000\", \"#0080FF\"]}\n]\n"));
}

// Big-endian pieces of an ASE file, as its description lays them out.
std::string U16(std::uint16_t v) {
  return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}
std::string U32(std::uint32_t v) {
  return U16(static_cast<std::uint16_t>(v >> 16)) + U16(v & 0xFFFF);
}
std::string F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
std::string Name(std::u16string_view units) {
  std::string out = U16(static_cast<std::uint16_t>(units.size() + 1));
  for (const char16_t u : units) out += U16(u);
  return out + U16(0);
}
std::string Block(std::uint16_t type, const std::string& data) {
  return U16(type) + U32(static_cast<std::uint32_t>(data.size())) + data;
}
std::string AseFile(std::uint32_t blocks, const std::string& body) {
  return "ASEF" + U16(1) + U16(0) + U32(blocks) + body;
}
std::string RgbEntry(float r, float g, float b) {
  return Block(0x0001, Name(u"c") + "RGB " + F32(r) + F32(g) + F32(b) + U16(2));
}

TEST(PaletteFile, AHandWrittenAseFileReads) {
  const std::string file = AseFile(
      8, RgbEntry(1.0f, 0.0f, 0.0f) +                // before any group
             Block(0xC001, Name(u"\u84DD\u8272")) +  // "蓝色"
             RgbEntry(0.0f, 0.5f, 2.0f) +            // out of range: 255
             Block(0x0001, Name(u"grey") + "Gray" + F32(0.2f) + U16(0)) +
             Block(0x0001, Name(u"ink") + "CMYK" + F32(1) + F32(0) + F32(0) + F32(0) + U16(1)) +
             Block(0x0042, "unknown block, passed over") + Block(0xC002, "") +
             Block(0xC001, Name(u"\U0001F600")));
  const PaletteRead read = ReadPalette(PaletteFormat::kAse, file);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.groups, (std::vector<PaletteGroup>{
                             {"", {0x0000FF}}, {"蓝色", {0xFF8000, 0x333333}}, {"?", {}}}));
  EXPECT_EQ(read.replacedNames, 1u);
  EXPECT_EQ(read.skippedColors, 1u);
}

TEST(PaletteFile, AHandWrittenJsonFileReads) {
  const std::string file = Utf8(
      u8"\uFEFF [ {\"id\": 7, \"name\": \"\\u6696\\u8272 \\ud83d\\ude00\", \"extra\": "
      u8"{\"a\": [1, -2.5e+3, true, null, \"x\"]},\n \"colors\": [\"#ff0000\", \"#0080FF\"]},"
      u8"{\"colors\": []}, {\"name\": \"只有名称\"} ]\r\n");
  const PaletteRead read = ReadPalette(PaletteFormat::kJson, file);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.groups, (std::vector<PaletteGroup>{
                             {"暖色 ?", {0x0000FF, 0xFF8000}}, {"", {}}, {"只有名称", {}}}));
  EXPECT_EQ(read.replacedNames, 1u);
}

std::string ManyJsonColors(std::size_t count) {
  std::string file = "[{\"colors\": [";
  for (std::size_t i = 0; i < count; ++i) file += i ? ",\"#000000\"" : "\"#000000\"";
  return file + "]}]";
}

std::string ManyGimpColors(std::size_t count) {
  std::string file = "GIMP Palette\n";
  for (std::size_t i = 0; i < count; ++i) file += "0 0 0\n";
  return file;
}

std::string ManyAseColors(std::size_t count) {
  std::string body;
  for (std::size_t i = 0; i < count; ++i) body += RgbEntry(0, 0, 0);
  return AseFile(static_cast<std::uint32_t>(count), body);
}

TEST(PaletteFile, BadInputIsRefusedWithItsReasonAndNothingRead) {
  const std::string entry = RgbEntry(0.5f, 0.5f, 0.5f);
  struct Case {
    PaletteFormat format;
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {PaletteFormat::kAse, "ASEX" + U16(1) + U16(0) + U32(0), "文件头不是“ASEF”"},
      {PaletteFormat::kAse, "", "文件头不是“ASEF”"},
      {PaletteFormat::kAse, "ASEF" + U16(1), "文件头不完整"},
      {PaletteFormat::kAse, "ASEF" + U16(2) + U16(0) + U32(0), "版本2不受支持"},
      // A header that promises 10^6 blocks and holds one.
      {PaletteFormat::kAse, AseFile(1000000, entry), "第2块不完整，文件被截断"},
      {PaletteFormat::kAse, AseFile(1, entry.substr(0, 4)), "第1块不完整，文件被截断"},
      {PaletteFormat::kAse, AseFile(1, U16(1) + U32(0xFFFFFFF0) + "abc"),
       "第1块的长度超出文件末尾"},
      {PaletteFormat::kAse, AseFile(2, entry + entry.substr(0, entry.size() - 1)),
       "第2块的长度超出文件末尾"},
      // The block's length is honest, its colour is cut short inside it.
      {PaletteFormat::kAse, AseFile(1, Block(0x0001, Name(u"c") + "RGB " + F32(1) + F32(1))),
       "第1块的颜色不完整"},
      {PaletteFormat::kAse, AseFile(1, Block(0x0001, U16(40) + "ab")), "第1块的名称超出块的末尾"},
      {PaletteFormat::kAse, AseFile(1, Block(0xC001, U16(0xFFFF))), "第1块的名称超出块的末尾"},
      {PaletteFormat::kAse, AseFile(1, Block(0xC002, "")), "第1块结束了一个没有开始的颜色组"},
      {PaletteFormat::kAse, AseFile(2, Block(0xC001, Name(u"a")) + Block(0xC001, Name(u"b"))),
       "第2块在未结束的颜色组中开始新组"},
      {PaletteFormat::kAse, ManyAseColors(kMaxPaletteColors + 1), "颜色超过100000个"},
      {PaletteFormat::kGimp, "GIMP palette\n0 0 0\n", "第一行不是“GIMP Palette”"},
      {PaletteFormat::kGimp, "", "第一行不是“GIMP Palette”"},
      {PaletteFormat::kGimp, "GIMP Palette\n0 0 256\n", "第2行不是0到255的红、绿、蓝三个数"},
      {PaletteFormat::kGimp, "GIMP Palette\n\n1 2\n", "第3行不是0到255的红、绿、蓝三个数"},
      {PaletteFormat::kGimp, "GIMP Palette\n1 2 3x\n", "第2行不是0到255的红、绿、蓝三个数"},
      {PaletteFormat::kGimp, "GIMP Palette\nName: \xC3\x28\n", "不是UTF-8文本"},
      {PaletteFormat::kGimp, ManyGimpColors(1000000), "颜色超过100000个"},
      {PaletteFormat::kJson, "", "第一个字符不是“[”"},
      {PaletteFormat::kJson, "{\"name\": \"x\"}", "第一个字符不是“[”"},
      {PaletteFormat::kJson, "[{\"name\": \"\xC3\x28\"}]", "第15个字节之前的字符串不是UTF-8文本"},
      {PaletteFormat::kJson, "[{\"name\": \"\xC0\xAF\"}]", "第15个字节之前的字符串不是UTF-8文本"},
      {PaletteFormat::kJson, "[{\"name\": \"\xE4\xB8\"}]", "第15个字节之前的字符串不是UTF-8文本"},
      {PaletteFormat::kJson, "[{\"name\": \"abc", "第15个字节字符串没有结束"},
      {PaletteFormat::kJson, "[{\"colors\": [\"#12345\"]}]", "第14个字节的颜色不是“#RRGGBB”"},
      {PaletteFormat::kJson, "[{\"colors\": \"#123456\"}]", "第13个字节“colors”应是一个列表"},
      {PaletteFormat::kJson, "[{\"name\": 5}]", "第11个字节应是一个字符串"},
      {PaletteFormat::kJson, "[{}] x", "第6个字节在列表之后还有内容"},
      {PaletteFormat::kJson, "[{}", "第4个字节缺少“]”"},
      {PaletteFormat::kJson, "[3]", "第2个字节应是一个颜色分组“{”"},
      {PaletteFormat::kJson, "[{\"x\": 01}]", "第9个字节缺少“}”"},
      {PaletteFormat::kJson, "[{\"x\": \"\\q\"}]", "第9个字节有不认识的转义“\\”"},
      {PaletteFormat::kJson, "[{\"x\": " + std::string(100, '[') + std::string(100, ']') + "}]",
       "第72个字节嵌套太深"},
      {PaletteFormat::kJson, ManyJsonColors(1000000), "第1000014个字节处颜色超过100000个"},
      {PaletteFormat::kCss, ":root {}", "不能导入CSS文件"},
  };
  for (const Case& c : cases) {
    const PaletteRead read = ReadPalette(c.format, c.bytes);
    EXPECT_EQ(read.error, c.error) << PaletteExtension(c.format) << " " << c.bytes.substr(0, 40);
    EXPECT_TRUE(read.groups.empty()) << c.error;
  }
}

TEST(PaletteFile, AFileShowsItsFormatByItsFirstBytes) {
  EXPECT_EQ(SniffPaletteFormat(AseFile(0, "")), PaletteFormat::kAse);
  EXPECT_EQ(SniffPaletteFormat(Utf8(u8"\uFEFFGIMP Palette\n")), PaletteFormat::kGimp);
  EXPECT_EQ(SniffPaletteFormat(" \r\n [{}]"), PaletteFormat::kJson);
  EXPECT_EQ(SniffPaletteFormat("#FF0000"), std::nullopt);
}

}  // namespace
}  // namespace tintara
