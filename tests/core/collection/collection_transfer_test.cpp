#include "core/collection/collection_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <span>

#include "core/app/temporary_files.h"
#include "core/collection/collection_file.h"
#include "tests/core/ended_process.h"
#include "tests/core/collection/scratch_dir.h"
#include "tests/core/path_message_printer.h"

namespace tintara {
namespace {

ColorCollection Sample() {
  ColorCollection collection;
  collection.CreateGroup(kDefaultGroupName);
  collection.AppendColor(kDefaultGroupName, 0x0000FF);
  collection.CreateGroup("网页");
  collection.AppendColor("网页", 0x336699);
  collection.AppendColor("网页", 0xFFFFFF);
  return collection;
}

TEST(CollectionTransfer, ExportThenImportDoublesEveryGroup) {
  const ScratchDir dir;
  ColorCollection collection = Sample();
  const fs::Path file = dir.File("导出.tcf");
  EXPECT_EQ(ExportCollection(file, collection),
            (TransferReport{{"成功将颜色收藏夹的所有颜色信息导出到文件：\n", file, {}},
                            messages::kInformationTitle,
                            MessageIcon::kInformation}));
  EXPECT_EQ(ImportCollection(file, collection),
            (TransferReport{{"成功从下列文件中导入颜色信息到颜色收藏夹：\n", file, {}},
                            messages::kInformationTitle,
                            MessageIcon::kInformation}));
  EXPECT_EQ(collection.FindGroup("网页")->Colors(),
            (std::vector<ColorValue>{0x336699, 0xFFFFFF, 0x336699, 0xFFFFFF}));
  EXPECT_EQ(collection.FindGroup(kDefaultGroupName)->Colors(),
            (std::vector<ColorValue>{0x0000FF, 0x0000FF}));
}

TEST(CollectionTransfer, AnExportThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
  const ScratchDir dir;
  const ColorCollection collection = Sample();
  // A folder where the file would go: nothing can replace it.
  const fs::Path folder = dir.File("folder.tcf");
  std::filesystem::create_directory(folder);
  const fs::Path missing_dir = dir.File("no such folder") + "/x.tcf";
  for (const fs::Path& path : {folder, missing_dir}) {
    EXPECT_EQ(
        ExportCollection(path, collection),
        (TransferReport{
            {"对不起，打开文件", path, "失败！"}, messages::kErrorTitle, MessageIcon::kError}));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(fs::Exists(missing_dir));
}

// An export killed while it wrote leaves its temporary file, up to the collection's size, in
// the folder the user chose; the next export there removes every such file whose writer has
// ended, whatever file it was to replace, and nothing else.
TEST(CollectionTransfer, AnExportRemovesTheTemporaryFilesOfInterruptedExportsThere) {
  const ScratchDir dir;
  const ColorCollection collection = Sample();
  const std::uint32_t ended = EndedProcessId();
  const fs::Path stale[] = {TemporaryPathFor(dir.File("导出.tcf"), ended),
                            TemporaryPathFor(dir.File("上次.tcf"), ended)};
  // A save under way, an earlier version's naming (known only after the program's own files)
  // and the user's own file.
  const fs::Path kept[] = {TemporaryPathFor(dir.File("另一个.tcf"), fs::CurrentProcessId()),
                           dir.File("上次.tcf.tmp" + std::to_string(ended)), dir.File("笔记.tmp")};
  for (const auto& files : {std::span<const fs::Path>(stale), std::span<const fs::Path>(kept)}) {
    for (const fs::Path& leftover : files) ASSERT_TRUE(fs::WriteFileReplacing(leftover, "half"));
  }
  const fs::Path file = dir.File("导出.tcf");
  EXPECT_EQ(ExportCollection(file, collection).icon, MessageIcon::kInformation);
  for (const fs::Path& leftover : stale) EXPECT_FALSE(fs::Exists(leftover)) << leftover;
  for (const fs::Path& leftover : kept) EXPECT_EQ(fs::ReadFile(leftover), "half") << leftover;
  EXPECT_EQ(fs::ReadFile(file), SerializeCollection(collection));
}

std::string Contents(const ColorCollection& collection) { return SerializeCollection(collection); }

TEST(CollectionTransfer, BinaryMissingAndFolderImportsLeaveTheCollectionAsItWas) {
  const ScratchDir dir;
  std::mt19937 random(7);
  std::string noise(3 << 20, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  // Text a reader would take, then a single NUL far into the file.
  std::string late_nul = "[新组]\r\n#112233\r\n" + std::string(1 << 20, ' ') + '\0';
  const std::string utf16 = std::string("[\0x\0]\0\r\0\n\0#\0001\0001\0001\0001\0001\0001\0", 24);
  struct Case {
    std::string label;
    fs::Path path;
    std::string head;
  };
  const std::string not_collection = "对不起，下列文件不是颜色收藏夹文件，没有导入任何颜色：\n";
  const Case cases[] = {
      {"noise", dir.Write("noise.bin", noise), not_collection},
      {"late NUL", dir.Write("late.tcf", late_nul), not_collection},
      {"UTF-16", dir.Write("utf16.tcf", utf16), not_collection},
      {"missing", dir.File("missing.tcf"), "对不起，打开文件"},
      {"folder", dir.File(""), "对不起，打开文件"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    ColorCollection collection = Sample();
    const std::string before = Contents(collection);
    const TransferReport report = ImportCollection(row.path, collection);
    EXPECT_EQ(report.text.head, row.head);
    EXPECT_EQ(report.text.path, row.path);
    EXPECT_EQ(report.title, messages::kErrorTitle);
    EXPECT_EQ(report.icon, MessageIcon::kError);
    EXPECT_EQ(Contents(collection), before);
  }
}

TEST(CollectionTransfer, AHugeTextFileIsReadWhole) {
  const ScratchDir dir;
  std::string text = "[大]\r\n";
  for (int i = 0; i < 1 << 20; ++i) text += "#0A0B0C ";
  ColorCollection collection = Sample();
  const TransferReport report = ImportCollection(dir.Write("big.tcf", text), collection);
  EXPECT_EQ(report.icon, MessageIcon::kInformation);
  ASSERT_NE(collection.FindGroup("大"), nullptr);
  EXPECT_EQ(collection.FindGroup("大")->Count(), 1u << 20);
}

}  // namespace
}  // namespace tintara
