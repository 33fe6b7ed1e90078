#include "core/collection/collection_file.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/app/file_system.h"
#include "core/color/color_text.h"
#include "core/color/format_template.h"
#include "core/text/gbk_unicode.h"
#include "support/utf16_file.h"
#include "tests/core/collection/reference_order.h"
#include "tests/core/collection/scratch_dir.h"
#include "tests/core/path_message_printer.h"

namespace tintara {
namespace {

using namespace std::string_view_literals;

using Groups = std::vector<std::pair<std::string, std::vector<ColorValue>>>;

// Every group with its colours, in enumeration order.
Groups Contents(const ColorCollection& collection) {
  Groups groups;
  collection.ForEachGroup(
      [&](const ColorGroup& group) { groups.emplace_back(group.Name(), group.Colors()); });
  return groups;
}

// The order is the store's own business, tested with it.
std::map<std::string, std::vector<ColorValue>> ByName(const ColorCollection& collection) {
  std::map<std::string, std::vector<ColorValue>> groups;
  collection.ForEachGroup([&](const ColorGroup& group) { groups[group.Name()] = group.Colors(); });
  return groups;
}

bool IsWordSpaceText(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

ColorCollection Merged(std::string_view text) {
  ColorCollection collection;
  MergeCollectionText(text, collection);
  return collection;
}

const std::string kDefault(kDefaultGroupName);
constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kLime = 0x00FF00;
constexpr ColorValue kBlue = 0xFF0000;

TEST(CollectionFileSave, WritesHeaderAndColourLinesWithCrLf) {
  ColorCollection collection;
  collection.CreateGroup(kDefaultGroupName);
  collection.AppendColor(kDefaultGroupName, kRed);
  collection.AppendColor(kDefaultGroupName, kWhite);
  collection.CreateGroup(kNewGroupName);
  EXPECT_EQ(SerializeCollection(collection),
            "[默认颜色组]\r\n#FF0000 #FFFFFF\r\n[新颜色组]\r\n\r\n");
  EXPECT_EQ(SerializeCollection(ColorCollection()), "");
}

TEST(CollectionFileLoad, MergeCases) {
  const std::string longWord = std::string(255 - 7, 'x') + "#00FF00";  // 255 bytes: read
  const std::string tooLong = std::string(256, 'x') + "#00FF00";       // its tail is no word
  const std::string longName = std::string(253, 'n');
  struct Case {
    const char* label;
    std::string text;
    std::map<std::string, std::vector<ColorValue>> expected;
  };
  const std::vector<Case> cases = {
      {"empty file", "", {{kDefault, {}}}},
      {"only white space", " \r\n\t\v\f ", {{kDefault, {}}}},
      {"colour before any header", "#FF0000 [a] #00FF00", {{"a", {kLime}}, {kDefault, {kRed}}}},
      {"empty header keeps the target",
       "[a]\r\n#FF0000\r\n[]\r\n#0000FF\r\n",
       {{"a", {kRed, kBlue}}, {kDefault, {}}}},
      {"headers extend, duplicates stay",
       "[a] #FF0000 [默认颜色组] #FF0000 [a] #FF0000",
       {{"a", {kRed, kRed}}, {kDefault, {kRed}}}},
      {"invalid words skipped",
       "#FFF #FF00001 FF0000 #GG0000 # [a #ff0000 b] #0000ff",
       {{kDefault, {kRed, kBlue}}}},
      {"LF only", "[a]\n#FF0000\n", {{"a", {kRed}}, {kDefault, {}}}},
      {"CR only", "[a]\r#FF0000\r", {{"a", {kRed}}, {kDefault, {}}}},
      {"truncated mid-line", "[a]\r\n#FF0000 #00FF", {{"a", {kRed}}, {kDefault, {}}}},
      {"truncated header", "[a]\r\n#FF0000\r\n[b", {{"a", {kRed}}, {kDefault, {}}}},
      {"255-byte word is read", longWord + " #FF0000", {{kDefault, {kRed}}}},
      {"longer word is skipped whole", tooLong + " #FF0000", {{kDefault, {kRed}}}},
      {"253-byte name", "[" + longName + "] #FF0000", {{longName, {kRed}}, {kDefault, {}}}},
      {"longer header skipped", "[" + longName + "n] #FF0000", {{kDefault, {kRed}}}},
      // "\x81]" is one character, so this word has no closing bracket.
      {"bracket as trail byte is no header", "[\x81] #FF0000", {{kDefault, {kRed}}}},
      {"name ending in a bracket trail byte",
       "[\x81]] #FF0000",
       {{"\x81]", {kRed}}, {kDefault, {}}}},
      {"invalid GBK name bytes", "[\xFF\x80] #FF0000", {{"\xFF\x80", {kRed}}, {kDefault, {}}}},
      {"binary", std::string("\0\x01\xFF#FF0000\0 \x1A#00FF00 #0000FF\x81"sv), {{kDefault, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ByName(Merged(c.text)), c.expected);
  }
}

// The file's own colour form is read and written in line for speed; it must agree with the
// colour text reader and the template renderer on every word.
TEST(CollectionFileColours, ReaderAgreesWithTheColourTextReader) {
  const std::string alphabet = "#/09:@AFG`afgz\x80\xFF";
  const std::vector<std::string> endings = {"", " ", "\r\n", "x", "#", "0"};
  std::mt19937 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    std::string word(1, random() % 8 == 0 ? alphabet[random() % alphabet.size()] : '#');
    const size_t length = random() % 4 == 0 ? random() % 9 : 6;
    for (size_t d = 0; d < length; ++d) word += alphabet[random() % alphabet.size()];
    const std::string ending = endings[random() % endings.size()];
    const std::string fullWord = ending.empty() || IsWordSpaceText(ending) ? word : word + ending;
    SCOPED_TRACE(::testing::PrintToString(word + ending));
    RgbColor rgb;
    std::vector<ColorValue> expected;
    if (ParseWebColor(fullWord, rgb)) expected.push_back(rgb.Value());
    EXPECT_EQ(Merged(word + ending).FindGroup(kDefaultGroupName)->Colors(), expected);
  }
}

// Long runs of colours are read in blocks, two at a time; a run broken anywhere, by a bad word
// or by more white space than the writer puts, must read the same as word by word.
TEST(CollectionFileColours, LongRunsReadWordByWord) {
  // After the three valid words, ones with a byte just outside the digit ranges.
  const std::vector<std::string> words = {"#12AB9F",
                                          "#FFFFFF",
                                          "#000000",
                                          "#ff0000",
                                          "#FF00001",
                                          "#GG0000",
                                          "#FF00",
                                          "\x81#",
                                          "#9:0AF0",
                                          "#00@000",
                                          "#/0F000",
                                          "#0000\x80"
                                          "0"};
  const std::vector<std::string> spaces = {" ", "  ", "\r\n", "\t", "\v "};
  std::mt19937 random(20240602);
  for (int round = 0; round < 20; ++round) {
    std::string text;
    std::vector<ColorValue> expected;
    // Past the reader's block of 4,096 colours in most rounds.
    const size_t count = random() % 12000;
    const bool clean = round % 2 == 0;  // every word valid, single spaces: the writer's form
    for (size_t i = 0; i < count; ++i) {
      const std::string& word = clean ? words[random() % 3] : words[random() % words.size()];
      RgbColor rgb;
      if (ParseWebColor(word, rgb)) expected.push_back(rgb.Value());
      text += word;
      if (i + 1 < count || random() % 2) {
        text += clean || random() % 4 ? " " : spaces[random() % spaces.size()];
      }
    }
    SCOPED_TRACE(round);
    EXPECT_EQ(Merged(text).FindGroup(kDefaultGroupName)->Colors(), expected);
  }
}

TEST(CollectionFileColours, WriterAgreesWithTheTemplateRenderer) {
  ColorCollection collection;
  collection.CreateGroup("a");
  std::string expected = "[a]\r\n";
  for (ColorValue color = 0; color <= kMaxColorValue; color += 0x010305) {
    if (color != 0) expected += ' ';
    expected += RenderColor(color, kWebColorTemplate);
    collection.AppendColor("a", color);
  }
  EXPECT_EQ(SerializeCollection(collection), expected + "\r\n");
}

TEST(CollectionFileLoad, MergesIntoWhatIsThere) {
  ColorCollection collection;
  collection.CreateGroup("a");
  collection.AppendColor("a", kWhite);
  MergeCollectionText("[a] #FF0000", collection);
  EXPECT_EQ(collection.FindGroup("a")->Colors(), (std::vector<ColorValue>{kWhite, kRed}));
}

TEST(CollectionFileLoad, WordsSplitBetweenReadPiecesReadAsWhole) {
  // The file is read a piece at a time: whatever word a piece boundary cuts (a colour, a group
  // header with Chinese bytes, a word too long to read, white space runs), the file loads as
  // the same text merged at once does.
  const std::vector<std::string> words = {"#12AB9F", "[颜色组]", "[常用色]",
                                          "#ff8000", "#GG0000",  std::string(300, 'x'),
                                          "[]",      "#00FF00"};
  const std::vector<std::string> spaces = {" ", "\r\n", "  \t"};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < 5 * fs::kReadPieceSize) {
    text += words[random() % words.size()];
    text += spaces[random() % spaces.size()];
  }
  // A long word and a header straddling the first two boundaries exactly.
  text.replace(fs::kReadPieceSize - 150, 300, std::string(300, 'y'));
  text.replace(2 * fs::kReadPieceSize - 3, 9, " [分组] ");
  const ScratchDir dir;
  const std::string path = dir.File("pieces.tcf");
  ASSERT_TRUE(fs::WriteFileReplacing(path, text));
  ColorCollection loaded;
  ASSERT_EQ(LoadCollectionFile(path, loaded), CollectionFileLoad::kLoaded);
  EXPECT_EQ(Contents(loaded), Contents(Merged(text)));
  EXPECT_NE(loaded.FindGroup("分组"), nullptr);
}

std::string NumberedWords(std::string_view stem, int count) {
  std::string words;
  for (int i = 1; i <= count; ++i) words += std::string(stem) + std::to_string(i) + " ";
  return words;
}

// A file saved as Notepad's "Unicode" is read through the code page as the settings file is.
// What the load leaves out is told apart from a hand edit's stray words: a save over such a
// file would lose it.
TEST(CollectionFileLoad, UnreadContentIsToldApartFromAHandEdit) {
  using testing::Utf16File;
  using ByNames = std::map<std::string, std::vector<ColorValue>>;
  const ByNames kWritten = {{kDefault, {}}, {"组一", {kRed, kLime}}};
  const std::u16string kWrittenUtf16 = u"[组一]\r\n#FF0000 #00FF00\r\n";
  struct Case {
    const char* label;
    std::string bytes;
    ByNames groups;
    bool unread;
  };
  const std::vector<Case> cases = {
      {"as written", "[组一]\r\n#FF0000 #00FF00\r\n", kWritten, false},
      {"UTF-16, little-endian", Utf16File(kWrittenUtf16, false), kWritten, false},
      {"UTF-16, big-endian", Utf16File(kWrittenUtf16, true), kWritten, false},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[组一]\r\n#FF0000 #00FF00\r\n", kWritten, false},
      {"UTF-16 of a character GBK has not",
       Utf16File(u"[한]\r\n#FF0000", false),
       {{kDefault, {}}, {"?", {kRed}}},
       true},
      {"UTF-16 beyond the BMP",
       Utf16File(u"[😀]\r\n#FF0000", true),
       {{kDefault, {}}, {"??", {kRed}}},
       true},
      {"UTF-16 cut inside a unit", Utf16File(kWrittenUtf16, false) + "\x23", kWritten, true},
      {"a hand edit: a typo and a note", "[组一]\r\n#FF0000 #GG0000 红色 #00FF00\r\n", kWritten,
       false},
      {"eight stray words", "[组一] " + NumberedWords("词", 8) + "#FF0000 #00FF00", kWritten,
       false},
      {"nine stray words", "[组一] " + NumberedWords("词", 9) + "#FF0000 #00FF00", kWritten, true},
      {"a NUL byte", std::string("[组一]\r\n#FF0000 x\0y #00FF00\r\n"sv), kWritten, true},
      {"a control byte", "[组一]\r\n#FF0000 \x1B[0m #00FF00\r\n", kWritten, true},
      {"a word longer than the format", "[组一] " + std::string(300, 'x') + " #FF0000 #00FF00",
       kWritten, true},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv), {{kDefault, {}}}, true},
      {"empty", "", {{kDefault, {}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    ColorCollection collection;
    bool unread = !c.unread;
    ASSERT_EQ(LoadCollectionFile(dir.Write("c.tcf", c.bytes), collection, &unread),
              CollectionFileLoad::kLoaded);
    EXPECT_EQ(ByName(collection), c.groups);
    EXPECT_EQ(unread, c.unread);
  }
}

// The file as UTF-16 of a GBK text, each character as the code page maps it.
std::string Utf16OfGbk(std::string_view gbk, bool bigEndian) {
  std::u16string units;
  for (size_t pos = 0; pos < gbk.size();) {
    size_t length = 0;
    units += static_cast<char16_t>(gbk::DecodeAt(gbk, pos, &length));
    pos += length;
  }
  return testing::Utf16File(units, bigEndian);
}

TEST(CollectionFileLoad, AUtf16FileOfManyPiecesLoadsAsItsText) {
  std::string text;
  for (int group = 0; text.size() < 3 * fs::kReadPieceSize; ++group) {
    text += "[颜色组" + std::to_string(group) + "]\r\n";
    for (int i = 0; i < 40; ++i) {
      text += (i ? " #" : "#") + std::string(i % 2 ? "AB12CD" : "00FF7F");
    }
    text += "\r\n";
  }
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const ScratchDir dir;
    ColorCollection loaded;
    bool unread = true;
    ASSERT_EQ(LoadCollectionFile(dir.Write("u.tcf", Utf16OfGbk(text, bigEndian)), loaded, &unread),
              CollectionFileLoad::kLoaded);
    EXPECT_EQ(Contents(loaded), Contents(Merged(text)));
    EXPECT_FALSE(unread);
  }
}

TEST(CollectionFileLoad, MissingFileChangesNothing) {
  const ScratchDir dir;
  ColorCollection collection;
  EXPECT_EQ(LoadCollectionFile(dir.File("none.tcf"), collection), CollectionFileLoad::kMissing);
  EXPECT_EQ(collection.GroupCount(), 0u);
}

// Double-byte characters whose trail byte is '[' (乕), ']' (乚), '@' (丂) or '\\' (乗).
const std::vector<std::string> kTrickyNames = {"\x81\x5B",     "\x81\x5D",
                                               "\x81\x40",     "\x81\x5C",
                                               "组\x81\x5D",   "\x81\x5B\x81\x5D\x81\x40\x81\x5C",
                                               "颜色\x81\x5B", "\x95\x5D\x95\x5D"};

TEST(CollectionFileRoundTrip, SameGroupsSameColours) {
  const ScratchDir dir;
  ColorCollection original;
  original.CreateGroup(kDefaultGroupName);
  ColorValue next = 1;
  for (const std::string& name : kTrickyNames) {
    original.CreateGroup(name);
    for (int i = 0; i < 3; ++i) original.AppendColor(name, next++ * 0x0A0B0C % 0x1000000);
  }
  original.AppendColor(kTrickyNames[0], 0x000001);  // a duplicate stays
  original.CreateGroup("空组");                     // an empty group survives too
  const std::string path = dir.File("round.tcf");
  ASSERT_TRUE(SaveCollectionFile(path, original).empty());
  ColorCollection loaded;
  ASSERT_EQ(LoadCollectionFile(path, loaded), CollectionFileLoad::kLoaded);
  EXPECT_EQ(ByName(loaded), ByName(original));
  EXPECT_EQ(SerializeCollection(loaded), dir.Read("round.tcf")) << "no two names share a bucket";
}

// A load creates the file's groups in the file's order, each as a new group is created: at the
// front of its bucket. Groups that exist already keep their place; the default group, created
// first when missing, too.
TEST(CollectionFileLoad, GroupsComeOutInTheBucketOrder) {
  const std::vector<std::string> g = reference::SameBucketNames("g", 4);
  const std::vector<std::string> t = reference::SameBucketNames("同桶", 3);
  std::string threeWritten;
  for (const std::string& name : t) threeWritten += "[" + name + "]\r\n\r\n";
  struct Case {
    const char* label;
    std::vector<std::string> before;  // groups created before the load, in this order
    std::string text;
    std::vector<std::string> inserted;  // every group in the order it came into being
  };
  const std::vector<Case> cases = {
      {"same bucket: the later one first", {}, "[R]\r\n\r\n[A]\r\n\r\n", {kDefault, "R", "A"}},
      {"written in order, read back reversed", {}, threeWritten, {kDefault, t[0], t[1], t[2]}},
      {"an existing group keeps its place",
       {g[0]},
       "[" + g[1] + "] [" + g[2] + "] [" + g[0] + "] [" + g[3] + "]",
       {g[0], kDefault, g[1], g[2], g[3]}},
      {"a repeated header creates nothing",
       {},
       "[" + g[1] + "] [" + g[2] + "] [" + g[1] + "]",
       {kDefault, g[1], g[2]}},
      {"the default group in the file", {"a"}, "[b] [默认颜色组] [c]", {"a", kDefault, "b", "c"}},
  };
  ASSERT_EQ(reference::Bucket("R"), reference::Bucket("A"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ColorCollection collection;
    for (const std::string& name : c.before) collection.CreateGroup(name);
    MergeCollectionText(c.text, collection);
    EXPECT_EQ(collection.Names(), reference::Order(c.inserted));
  }
  // What the user sees in the file: a file with [R] before [A] is written back A before R.
  const std::string written = SerializeCollection(Merged("[R]\r\n#FF0000\r\n[A]\r\n\r\n"));
  EXPECT_LT(written.find("[A]\r\n\r\n[R]\r\n#FF0000\r\n"), written.size()) << written;
}

TEST(CollectionFileRoundTrip, ImportingTwiceDoublesEveryGroup) {
  const ScratchDir dir;
  const std::string path = dir.Write(
      "export.tcf", "#FFFFFF\r\n[a]\r\n#FF0000 #00FF00\r\n[\x81\x5D]\r\n#0000FF\r\n[e]\r\n\r\n");
  ColorCollection collection;
  ASSERT_EQ(LoadCollectionFile(path, collection), CollectionFileLoad::kLoaded);
  const Groups once = Contents(collection);
  ASSERT_EQ(LoadCollectionFile(path, collection), CollectionFileLoad::kLoaded);
  const Groups twice = Contents(collection);
  ASSERT_EQ(twice.size(), once.size());
  for (size_t i = 0; i < once.size(); ++i) {
    SCOPED_TRACE(once[i].first);
    std::vector<ColorValue> doubled = once[i].second;
    doubled.insert(doubled.end(), once[i].second.begin(), once[i].second.end());
    EXPECT_EQ(twice[i].first, once[i].first);
    EXPECT_EQ(twice[i].second, doubled);
  }
}

TEST(CollectionFileSave, FailureReturnsTheMessage) {
  const ScratchDir dir;
  const std::string path = dir.File("no such dir/collection.tcf");
  ColorCollection collection;
  collection.CreateGroup(kDefaultGroupName);
  EXPECT_EQ(SaveCollectionFile(path, collection),
            (PathMessage{"对不起，打开文件", path, "失败！"}));
}

TEST(CollectionFileLoad, FiftyMegabyteFile) {
  // A word that never ends, then a flood of line ends: the valid words around them still load.
  constexpr size_t kHalf = 25u << 20;
  const ScratchDir dir;
  const std::string path =
      dir.Write("big.tcf", "[a]\r\n#FF0000 " + std::string(kHalf, '#') + " #00FF00" +
                               std::string(kHalf, '\n') + "#0000FF");
  ColorCollection collection;
  ASSERT_EQ(LoadCollectionFile(path, collection), CollectionFileLoad::kLoaded);
  EXPECT_EQ(Contents(collection), (Groups{{kDefault, {}}, {"a", {kRed, kLime, kBlue}}}));
}

}  // namespace
}  // namespace tintara
