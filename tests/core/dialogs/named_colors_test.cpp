#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "core/dialogs/named_colors.h"

namespace tintara {
namespace {

bool IsUpperHex(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

TEST(NamedColors, TableHoldsTheHundredAndFortyWebColoursInKeywordOrder) {
  const auto table = NamedColors();
  ASSERT_EQ(table.size(), 140u);
  EXPECT_EQ(table.front().name, "艾利斯兰");
  EXPECT_EQ(table.front().web, "#F0F8FF");
  EXPECT_EQ(table[7].name, "黑色");
  EXPECT_EQ(table.back().name, "黄绿色");
  EXPECT_EQ(table.back().web, "#9ACD32");
  std::map<std::string_view, int> names;
  std::map<std::string_view, std::vector<std::string_view>> values;
  for (const NamedColor& entry : table) {
    ASSERT_EQ(entry.web.size(), 7u) << entry.web;
    EXPECT_EQ(entry.web[0], '#');
    EXPECT_TRUE(std::all_of(entry.web.begin() + 1, entry.web.end(), IsUpperHex)) << entry.web;
    ++names[entry.name];
    values[entry.web].push_back(entry.name);
  }
  // Kept as listed: 黄绿色 names YellowGreen, GreenYellow and Chartreuse alike.
  const std::map<std::string_view, int> twice = {{"天蓝色", 2}, {"紫罗兰色", 2}, {"黄绿色", 3},
                                                 {"暗灰色", 2}, {"淡紫色", 2},   {"间紫色", 2}};
  std::map<std::string_view, int> repeated;
  for (const auto& [name, count] : names) {
    if (count > 1) repeated[name] = count;
  }
  EXPECT_EQ(repeated, twice);
  EXPECT_EQ(values["#00FFFF"], (std::vector<std::string_view>{"浅绿色", "青色"}));
  EXPECT_EQ(values["#FF00FF"], (std::vector<std::string_view>{"紫红色", "红紫色"}));
  EXPECT_EQ(values.size(), 138u);
  EXPECT_EQ(NamedColorValue(table[2]), MakeColorValue(0, 255, 255));
}

TEST(NamedColors, FilterKeepsTheNamesThatContainTheTrimmedText) {
  const auto table = NamedColors();
  for (const std::string_view filter : {"红", "  红\t", "色", "暗灰色", "深红"}) {
    const std::vector<std::size_t> kept = FilterNamedColors(filter);
    const std::string part = TrimFilter(filter);
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].name.find(part) != std::string_view::npos) expected.push_back(i);
    }
    EXPECT_EQ(kept, expected) << filter;
    EXPECT_FALSE(kept.empty()) << filter;
  }
  EXPECT_EQ(FilterNamedColors("红").size(), 15u);
  EXPECT_EQ(FilterNamedColors("").size(), 140u);
  EXPECT_EQ(FilterNamedColors(" ").size(), 140u);
  EXPECT_TRUE(FilterNamedColors("蓝绿紫").empty());
}

TEST(NamedColors, FilterNeverMatchesAcrossTwoCharacters) {
  // "黑色": the trail byte of 黑 followed by the lead byte of 色 is no character of the name.
  const std::string name(NamedColors()[7].name);
  ASSERT_EQ(name.size(), 4u);
  const std::string straddling = name.substr(1, 2);
  ASSERT_NE(name.find(straddling), std::string::npos);
  for (const std::size_t i : FilterNamedColors(straddling)) {
    const std::string_view found = NamedColors()[i].name;
    EXPECT_NE(found, "黑色");
  }
}

TEST(NamedColors, EntryTextIsTheNameAndTheColourInTheFormat) {
  const NamedColor& black = NamedColors()[7];
  EXPECT_EQ(NamedColorEntryText(black, "%R,%G,%B"), "黑色 - 0,0,0");
  EXPECT_EQ(NamedColorEntryText(NamedColors()[0], "#%HR%HG%HB"), "艾利斯兰 - #F0F8FF");
  EXPECT_EQ(NamedColorEntryText(NamedColors()[0], "JustDigital"), "艾利斯兰 - 16775408");
}

}  // namespace
}  // namespace tintara
