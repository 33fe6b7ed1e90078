#include "core/collection/palette_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/collection/collection_file.h"
#include "tests/core/collection/scratch_dir.h"
#include "tests/core/path_message_printer.h"

namespace tintara {
namespace {

// The default group with one colour and "网页" with two.
ColorCollection Sample() {
  ColorCollection collection;
  for (const auto& [name, colors] :
       {std::pair<std::string_view, std::vector<ColorValue>>{kDefaultGroupName, {0x0000FF}},
        {"网页", {0x336699, 0xFFFFFF}}}) {
    for (const ColorValue color : colors) collection.FindOrCreateGroup(name).Append(color);
  }
  return collection;
}

TransferReport Informed(std::string head, const fs::Path& path, std::string tail = {}) {
  return {{std::move(head), path, std::move(tail)},
          messages::kInformationTitle,
          MessageIcon::kInformation};
}

TEST(PaletteTransfer, AGroupAndTheWholeCollectionGoOutAndComeBackAsNewGroups) {
  const ScratchDir dir;
  ColorCollection collection = Sample();
  const fs::Path group_file = dir.File("网页.gpl");
  EXPECT_EQ(ExportPalette(group_file, PaletteFormat::kGimp, collection, std::string("网页")),
            Informed("成功将颜色分组（网页）导出到文件：\n", group_file));
  const fs::Path all_file = dir.File("全部.ase");
  EXPECT_EQ(ExportPalette(all_file, PaletteFormat::kAse, collection, std::nullopt),
            Informed("成功将颜色收藏夹的所有颜色分组导出到文件：\n", all_file));

  const PaletteImport one = ImportPalette(group_file, collection);
  EXPECT_EQ(one.report, Informed("成功从下列文件中导入1个新颜色分组（共2个颜色）：\n", group_file));
  EXPECT_EQ(one.added, std::vector<std::string>{"网页(2)"});
  EXPECT_EQ(collection.FindGroup("网页(2)")->Colors(), collection.FindGroup("网页")->Colors());

  const PaletteImport all = ImportPalette(all_file, collection);
  EXPECT_EQ(all.report, Informed("成功从下列文件中导入2个新颜色分组（共3个颜色）：\n", all_file));
  // In the collection's order, each under a name of its own.
  const std::string default_copy = std::string(kDefaultGroupName) + "(2)";
  const std::vector<std::string> names = Sample().Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(all.added, (names[0] == "网页" ? std::vector<std::string>{"网页(3)", default_copy}
                                           : std::vector<std::string>{default_copy, "网页(3)"}));
  EXPECT_EQ(collection.FindGroup(default_copy)->Colors(), std::vector<ColorValue>{0x0000FF});
  EXPECT_EQ(collection.FindGroup("网页(3)")->Colors(),
            (std::vector<ColorValue>{0x336699, 0xFFFFFF}));
  EXPECT_EQ(collection.GroupCount(), 5u);
}

TEST(PaletteTransfer, TheExtensionDecidesTheFormatOverTheDialogsChoice) {
  EXPECT_EQ(PaletteFormatOfPath("a/b.GPL"), PaletteFormat::kGimp);
  EXPECT_EQ(PaletteFormatOfPath("b.Json"), PaletteFormat::kJson);
  EXPECT_EQ(PaletteFormatOfPath("b.tcf"), std::nullopt);
  EXPECT_EQ(PaletteFormatOfPath("b"), std::nullopt);
  EXPECT_EQ(ExportFormat("x.css", PaletteFormat::kAse), PaletteFormat::kCss);
  EXPECT_EQ(ExportFormat("x.txt", PaletteFormat::kAse), PaletteFormat::kAse);
}

TEST(PaletteTransfer, TheDialogsTypeListsNameEveryFormatInOrder) {
  EXPECT_EQ(PaletteExportFilter(),
            "GIMP调色板(*.gpl)|*.gpl|Adobe色板交换文件(*.ase)|*.ase|CSS自定义属性(*.css)|*.css|"
            "JSON调色板(*.json)|*.json|");
  const PaletteFormat expected[] = {PaletteFormat::kGimp, PaletteFormat::kGimp,
                                    PaletteFormat::kAse,  PaletteFormat::kCss,
                                    PaletteFormat::kJson, PaletteFormat::kGimp};
  for (unsigned index = 0; index < std::size(expected); ++index) {
    EXPECT_EQ(PaletteFormatAtFilter(index), expected[index]) << index;
  }
  EXPECT_EQ(PaletteImportFilter(),
            "调色板文件(*.gpl;*.ase;*.json)|*.gpl;*.ase;*.json|GIMP调色板(*.gpl)|*.gpl|"
            "Adobe色板交换文件(*.ase)|*.ase|JSON调色板(*.json)|*.json|所有文件(*.*)|*.*|");
}

TEST(PaletteTransfer, ImportedNamesFollowTheGroupNameRules) {
  ColorCollection collection = Sample();
  collection.CreateGroup("导入颜色组");
  const std::string long_name(300, 'x');
  const std::string chinese_long = "a" + [] {
    std::string s;
    for (int i = 0; i < 130; ++i) s += "蓝";
    return s;
  }();
  struct Case {
    std::string name;
    std::string expected;
  } cases[] = {
      {"My Palette [v2]: warm\ttones", "My_Palette__v2___warm_tones"},
      {"", "导入颜色组(2)"},
      {"网页", "网页(2)"},
      {long_name, std::string(253, 'x')},
      // Cut before a character, never inside one: 1 + 126 * 2 bytes.
      {chinese_long, chinese_long.substr(0, 253)},
      // A trail byte that looks like '[' or ']' is part of its character.
      {"\x81[\x81]", "\x81[\x81]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImportedGroupName(c.name, collection), c.expected) << c.name;
  }
  collection.CreateGroup(long_name.substr(0, 253));
  EXPECT_EQ(ImportedGroupName(long_name, collection), std::string(250, 'x') + "(2)");
}

TEST(PaletteTransfer, RefusedFilesAddNothingAndSayWhy) {
  const ScratchDir dir;
  ColorCollection collection = Sample();
  const std::string before = SerializeCollection(collection);
  struct Case {
    std::string name;
    std::string bytes;
    std::string head;
  } cases[] = {
      {"bad.ase", "RIFF....",
       "对不起，下列文件不是有效的Adobe色板交换文件（文件头不是“ASEF”），没有导入任何颜色：\n"},
      {"bad.json", "[{\"colors\": [\"#FF0000\"]}, {\"colors\": [\"red\"]}]",
       "对不起，下列文件不是有效的JSON调色板（第39个字节的颜色不是“#RRGGBB”），没有导入任何颜色：\n"},
      {"empty.json", "[]",
       "对不起，下列文件不是有效的JSON调色板（没有颜色分组），没有导入任何颜色：\n"},
      {"bad.gpl", "GIMP Palette\n1 2 3\nnot a colour\n",
       "对不起，下列文件不是有效的GIMP调色板（第3行不是0到255的红、绿、蓝三个数），没有导入任何颜色：\n"},
      {"styles.css", ":root {}", "对不起，无法识别下列文件的调色板格式，没有导入任何颜色：\n"},
      {"notes.txt", "hello", "对不起，无法识别下列文件的调色板格式，没有导入任何颜色：\n"},
      {"huge.json", std::string(kMaxPaletteFileSize + 1, ' '),
       "对不起，下列文件不是有效的JSON调色板（文件超过32MB），没有导入任何颜色：\n"},
  };
  for (const Case& c : cases) {
    const fs::Path path = dir.Write(c.name, c.bytes);
    const PaletteImport result = ImportPalette(path, collection);
    EXPECT_EQ(result.report,
              (TransferReport{{c.head, path, {}}, messages::kErrorTitle, MessageIcon::kError}))
        << c.name;
    EXPECT_TRUE(result.added.empty());
  }
  const fs::Path missing = dir.File("missing.gpl");
  EXPECT_EQ(
      ImportPalette(missing, collection).report,
      (TransferReport{
          {"对不起，打开文件", missing, "失败！"}, messages::kErrorTitle, MessageIcon::kError}));
  EXPECT_EQ(SerializeCollection(collection), before);
}

TEST(PaletteTransfer, AFileWithoutAKnownExtensionIsReadByItsFirstBytes) {
  const ScratchDir dir;
  ColorCollection collection;
  const fs::Path path = dir.Write("palette.txt", "GIMP Palette\nName: x\n1 2 3\n");
  const PaletteImport result = ImportPalette(path, collection);
  EXPECT_EQ(result.added, std::vector<std::string>{"x"});
  EXPECT_EQ(collection.FindGroup("x")->Colors(), std::vector<ColorValue>{MakeColorValue(1, 2, 3)});
}

TEST(PaletteTransfer, TheImportCountsTheNamesGbkCannotHold) {
  const ScratchDir dir;
  ColorCollection collection;
  const fs::Path path =
      dir.Write("names.json",
                "[{\"name\": \"\\ud83d\\ude00\"}, {\"name\": \"\\u0e01\"}, {\"name\": \"ok\"}]");
  const PaletteImport result = ImportPalette(path, collection);
  EXPECT_EQ(result.report, Informed("成功从下列文件中导入3个新颜色分组（共0个颜色）：\n", path,
                                    "\n其中2个分组名称含有GBK无法表示的字符，已用?代替。"));
  EXPECT_EQ(result.added, (std::vector<std::string>{"?", "?(2)", "ok"}));
}

TEST(PaletteTransfer, AnExportThatCannotBeWrittenLeavesWhatWasThere) {
  const ScratchDir dir;
  const fs::Path folder = dir.File("folder.json");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(
      ExportPalette(folder, PaletteFormat::kJson, Sample(), std::nullopt),
      (TransferReport{
          {"对不起，打开文件", folder, "失败！"}, messages::kErrorTitle, MessageIcon::kError}));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace tintara
