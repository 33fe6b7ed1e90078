#include "core/collection/saved_color_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/kept_copy.h"
#include "tests/core/app/allocation_failure.h"
#include "tests/core/collection/scratch_dir.h"
#include "tests/core/file_size_limit.h"

namespace tintara {
namespace {

using namespace std::string_view_literals;

std::vector<ColorValue> ColorsOf(const SavedColorList& list) {
  std::vector<ColorValue> colors;
  for (const SavedColorEntry& entry : list.Page(0, static_cast<int>(list.Length()))) {
    colors.push_back(entry.color);
  }
  return colors;
}

std::vector<ColorValue> Range(ColorValue first, ColorValue end) {
  std::vector<ColorValue> colors;
  for (ColorValue c = first; c < end; ++c) colors.push_back(c);
  return colors;
}

std::string Numbers(const std::vector<ColorValue>& colors) {
  std::string text;
  for (const ColorValue c : colors) text += std::to_string(c) + " ";
  return text;
}

TEST(SavedColorListLoad, FileCases) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<ColorValue> expected;
  };
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"written form", "16711680 255 ", {16711680, 255}},
      {"120 distinct keep the last 100", Numbers(Range(1000, 1120)), Range(1020, 1120)},
      {"a repeat stays at its first place", "1 2 3 1 4", {1, 2, 3, 4}},
      {"stops at the first item that is no number", "1 2 x 3", {1, 2}},
      {"a number ends where its digits end", "1 2 3abc 4", {1, 2, 3}},
      {"a sign is no number", "5 -6 7", {5}},
      {"values above the largest colour are skipped",
       "16777215 16777216 99999999999999999999999 5",
       {16777215, 5}},
      {"LF only", "1\n2\n3\n", {1, 2, 3}},
      {"CR only", "1\r2\r3\r", {1, 2, 3}},
      {"CR LF and tabs", "1\r\n\t2  3", {1, 2, 3}},
      {"truncated", "11 22 3", {11, 22, 3}},
      {"binary", std::string("7 \0\xFF\x81 8"sv), {7}},
  };
  const ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = dir.Write("SavedColors.dat", c.text);
    const SavedColorList list(path, /*dontSaveColor=*/true);
    EXPECT_EQ(ColorsOf(list), c.expected);
  }
}

TEST(SavedColorListLoad, FiftyMegabyteFile) {
  // A number far too long for a colour is skipped; the blanks after it are only blanks.
  constexpr size_t kHalf = 25u << 20;
  const ScratchDir dir;
  const std::string path =
      dir.Write("big.dat", "9 " + std::string(kHalf, '1') + std::string(kHalf, ' ') + "8");
  const SavedColorList list(path, /*dontSaveColor=*/true);
  EXPECT_EQ(ColorsOf(list), (std::vector<ColorValue>{9, 8}));
}

TEST(SavedColorListLoad, MissingFileGivesAnEmptyList) {
  const ScratchDir dir;
  const SavedColorList list(dir.File("none.dat"), /*dontSaveColor=*/true);
  EXPECT_EQ(list.Length(), 0u);
}

TEST(SavedColorList, FileNameIsTrimmedAndDefaults) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "SavedColors.dat"},
      {" \t\r\n", "SavedColors.dat"},
      {"  my colours.dat \t", "my colours.dat"},
      {"x", "x"},
  };
  for (const auto& [given, expected] : cases) {
    const SavedColorList list(given, /*dontSaveColor=*/true);
    EXPECT_EQ(list.FileName().string(), expected);
  }
}

TEST(SavedColorList, AddKeepsColoursDistinctAndDropsTheOldest) {
  const ScratchDir dir;
  SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/true);
  for (const ColorValue c : {5u, 6u, 7u}) list.Add(c);
  list.Add(5);
  EXPECT_EQ(ColorsOf(list), (std::vector<ColorValue>{5, 6, 7}));
  for (ColorValue c = 100; list.Length() < SavedColorList::kCapacity; ++c) list.Add(c);
  list.Add(9999);
  EXPECT_EQ(list.Length(), SavedColorList::kCapacity);
  const std::vector<ColorValue> colors = ColorsOf(list);
  EXPECT_EQ(colors.front(), 6u);
  EXPECT_EQ(colors.back(), 9999u);
}

TEST(SavedColorList, RemoveTakesTheEntryOut) {
  const ScratchDir dir;
  SavedColorList list(dir.Write("s.dat", "1 2 3 "), /*dontSaveColor=*/true);
  EXPECT_TRUE(list.Remove(2));
  EXPECT_FALSE(list.Remove(2));
  EXPECT_EQ(ColorsOf(list), (std::vector<ColorValue>{1, 3}));
}

TEST(SavedColorList, PageCases) {
  struct Case {
    int start;
    int n;
    std::vector<int> positions;
  };
  const std::vector<Case> cases = {
      {3, 2, {3, 4}},
      {3, 6, {0, 1, 2, 3, 4}},
      {3, 5, {0, 1, 2, 3, 4}},
      {0, 4, {0, 1, 2, 3}},
      {-2, 2, {0, 1}},
      {4, 4, {4}},
      {5, 2, {}},
      {9, 1, {}},
      {1, 0, {}},
      {1, -3, {}},
  };
  const ScratchDir dir;
  const SavedColorList list(dir.Write("s.dat", "10 11 12 13 14 "), /*dontSaveColor=*/true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "page(" << c.start << ", " << c.n << ")");
    std::vector<int> positions;
    for (const SavedColorEntry& entry : list.Page(c.start, c.n)) {
      positions.push_back(entry.position);
      EXPECT_EQ(entry.color, static_cast<ColorValue>(10 + entry.position));
    }
    EXPECT_EQ(positions, c.positions);
  }
}

TEST(SavedColorListSave, WritesDecimalsEachFollowedByASpace) {
  const ScratchDir dir;
  {
    SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/false);
    list.Add(0xFF0000);
    list.Add(0x0000FF);
  }
  EXPECT_EQ(dir.Read("s.dat"), "16711680 255 ");
  {
    SavedColorList emptied(dir.Write("e.dat", "1 "), /*dontSaveColor=*/false);
    emptied.Remove(1);
  }
  EXPECT_EQ(dir.Read("e.dat"), "");
}

TEST(SavedColorListSave, DontSaveColorKeepsTheFile) {
  const ScratchDir dir;
  {
    SavedColorList list(dir.Write("s.dat", "1 2 "), /*dontSaveColor=*/true);
    list.Add(3);
  }
  EXPECT_EQ(dir.Read("s.dat"), "1 2 ");
  {
    SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/true);
    list.Add(3);
    list.SetDontSaveColor(false);
  }
  EXPECT_EQ(dir.Read("s.dat"), "1 2 3 ");
}

TEST(SavedColorListSave, ExplicitSaveAndUnwritableFile) {
  const ScratchDir dir;
  SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/true);
  list.Add(42);
  EXPECT_TRUE(list.Save());
  EXPECT_EQ(dir.Read("s.dat"), "42 ");
  SavedColorList unwritable(dir.File("missing dir/s.dat"), /*dontSaveColor=*/false);
  unwritable.Add(1);
  EXPECT_FALSE(unwritable.Save());
}

// A file read only up to an item that is no number holds colours the list does not: its bytes
// are kept, once, in a copy beside it before the first save replaces it. A file read to its
// end is replaced without a copy.
TEST(SavedColorListSave, BytesPastTheFirstUnreadItemAreKeptBeforeTheFirstSave) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<ColorValue> read;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "1 2 ",
       {},
       true},
      {"UTF-16 with byte-order mark",
       std::string("\xFF\xFE"
                   "1\0 \0"
                   "2\0 \0"sv),
       {},
       true},
      {"a NUL byte", std::string("1 2\0 3 "sv), {1, 2}, true},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv), {}, true},
      {"a word that is no number", "1 2 x 3 ", {1, 2}, true},
      {"a number that runs into letters", "1 2 3abc ", {1, 2, 3}, true},
      {"written form", "1 2 ", {1, 2}, false},
      {"line ends and tabs", "1\r\n2\t", {1, 2}, false},
      {"numbers too large for a colour", "16777216 5 ", {5}, false},
      {"empty", "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ScratchDir dir;
    {
      SavedColorList list(dir.Write("SavedColors.dat", c.text), /*dontSaveColor=*/false);
      EXPECT_EQ(ColorsOf(list), c.read);
      list.Add(7);
      ASSERT_TRUE(list.Save());
      list.Add(8);
    }  // saved once more here
    std::vector<ColorValue> saved = c.read;
    if (std::find(saved.begin(), saved.end(), 7) == saved.end()) saved.push_back(7);
    saved.push_back(8);
    EXPECT_EQ(dir.Read("SavedColors.dat"), Numbers(saved));
    EXPECT_EQ(dir.Read("SavedColors.dat.unread"), c.kept ? c.text : "<missing>");
    EXPECT_EQ(dir.Read("SavedColors.dat.unread2"), "<missing>") << "one copy per file";
  }
}

TEST(SavedColorListSave, AKeptCopyIsNeverReplaced) {
  const ScratchDir dir;
  dir.Write("s.dat.unread", "an earlier copy");
  std::filesystem::create_directory(dir.File("s.dat.unread2"));
  { SavedColorList list(dir.Write("s.dat", "1 bad 2 "), /*dontSaveColor=*/false); }
  EXPECT_EQ(dir.Read("s.dat.unread"), "an earlier copy");
  EXPECT_EQ(dir.Read("s.dat.unread3"), "1 bad 2 ");
  EXPECT_EQ(dir.Read("s.dat"), "1 ");
  // Read to its end now: the next run keeps no copy.
  { SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/false); }
  EXPECT_EQ(dir.Read("s.dat.unread4"), "<missing>");
}

// Every name for the copy taken by something that is no file: the names run out, and without
// the copy the file stays as it is.
TEST(SavedColorListSave, NamesForTheCopyRunOut) {
  const ScratchDir dir;
  const std::string text = "1 bad 2 ";
  SavedColorList list(dir.Write("s.dat", text), /*dontSaveColor=*/true);
  std::filesystem::create_directory(dir.File("s.dat.unread"));
  for (unsigned attempt = 2; attempt <= kKeptCopyNames; ++attempt) {
    std::filesystem::create_directory(dir.File("s.dat.unread" + std::to_string(attempt)));
  }
  EXPECT_FALSE(list.Save());
  EXPECT_EQ(dir.Read("s.dat"), text);
  const std::string next = "s.dat.unread" + std::to_string(kKeptCopyNames + 1);
  EXPECT_EQ(dir.Read(next), "<missing>");
}

TEST(SavedColorListSave, WithoutTheCopyTheFileIsNotReplaced) {
  const ScratchDir dir;
  const std::string text = "1 2 x " + std::string(4096, '9');
  SavedColorList list(dir.Write("s.dat", text), /*dontSaveColor=*/true);
  {
    const FileSizeLimit full(text.size() / 2);
    EXPECT_FALSE(list.Save());
  }
  EXPECT_EQ(dir.Read("s.dat"), text);
  EXPECT_EQ(dir.Read("s.dat.unread"), "<missing>");
  EXPECT_TRUE(list.Save()) << "the copy is tried again at the next save";
  EXPECT_EQ(dir.Read("s.dat.unread"), text);
  EXPECT_EQ(dir.Read("s.dat"), "1 2 ");
}

// A file too big for the memory left is one that cannot be read: an empty list, and the file
// is never replaced; read once, its unread bytes still need a copy the next read must hold.
TEST(SavedColorListSave, AFileTooBigToHoldIsNotReplaced) {
  const std::string text = "1 2 x " + std::string(1 << 20, '9');
  for (const bool atConstruction : {true, false}) {
    SCOPED_TRACE(atConstruction ? "at construction" : "at the first save");
    const ScratchDir dir;
    const std::string path = dir.Write("s.dat", text);
    std::optional<SavedColorList> list;
    {
      std::optional<testing::LargeAllocationsFail> noMemory;
      if (atConstruction) noMemory.emplace(text.size() / 2);
      ASSERT_NO_THROW(list.emplace(path, /*dontSaveColor=*/true));
      const std::vector<ColorValue> read =
          atConstruction ? std::vector<ColorValue>() : std::vector<ColorValue>{1, 2};
      EXPECT_EQ(ColorsOf(*list), read);
      if (!atConstruction) noMemory.emplace(text.size() / 2);
      list->Add(7);
      bool saved = true;
      ASSERT_NO_THROW(saved = list->Save());
      EXPECT_FALSE(saved);
    }
    EXPECT_EQ(dir.Read("s.dat"), text);
    EXPECT_EQ(dir.Read("s.dat.unread"), "<missing>");
  }
}

TEST(SavedColorList, ConcurrentUseKeepsTheRules) {
  const ScratchDir dir;
  SavedColorList list(dir.File("s.dat"), /*dontSaveColor=*/true);
  std::vector<std::thread> threads;
  for (ColorValue t = 0; t < 4; ++t) {
    threads.emplace_back([&list, t] {
      for (ColorValue i = 0; i < 500; ++i) {
        list.Add(t * 1000 + i);
        if (i % 7 == 0) list.Remove(t * 1000 + i / 2);
        list.Page(static_cast<int>(i % 100), 6);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<ColorValue> colors = ColorsOf(list);
  EXPECT_LE(colors.size(), SavedColorList::kCapacity);
  std::sort(colors.begin(), colors.end());
  EXPECT_EQ(std::adjacent_find(colors.begin(), colors.end()), colors.end());
}

}  // namespace
}  // namespace tintara
