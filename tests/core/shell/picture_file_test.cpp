// Reading the bytes of the user's background picture: what is read, what is refused and why.

#include <gtest/gtest.h>

#include <filesystem>

#include "../app/scratch_dir.h"
#include "../path_message_printer.h"
#include "core/shell/picture_file.h"

namespace tintara {
namespace {

using testing::ScratchDir;

TEST(PictureFileTest, StatusFollowsTheFile) {
  ScratchDir dir;
  dir.Write("small.jpg", "\xFF\xD8\xFF\xE0 not decoded here");
  dir.Write("empty.jpg", "");
  dir.Write("at-cap.bin", std::string(kMaxPictureFileBytes, 'x'));
  dir.Write("over-cap.bin", std::string(kMaxPictureFileBytes + 1, 'x'));
  std::filesystem::create_directory(dir / "folder.jpg");
  struct Case {
    std::string name;
    PictureFileStatus status;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"small.jpg", PictureFileStatus::kRead, 21},
      {"at-cap.bin", PictureFileStatus::kRead, kMaxPictureFileBytes},
      {"over-cap.bin", PictureFileStatus::kTooLarge, 0},
      {"empty.jpg", PictureFileStatus::kUnreadable, 0},
      {"folder.jpg", PictureFileStatus::kMissing, 0},  // no picture file of that name
      {"missing.jpg", PictureFileStatus::kMissing, 0},
  };
  for (const Case& c : cases) {
    const PictureFile file = ReadPictureFile(dir / c.name);
    EXPECT_EQ(file.status, c.status) << c.name;
    EXPECT_EQ(file.bytes.size(), c.bytes) << c.name;
  }
  EXPECT_EQ(ReadPictureFile(dir / "small.jpg").bytes, "\xFF\xD8\xFF\xE0 not decoded here");
  EXPECT_EQ(ReadPictureFile({}).status, PictureFileStatus::kNoPath);
}

TEST(PictureFileTest, MissingMessagePutsThePathOnItsOwnLine) {
  const fs::Path path = "/pictures/gone.jpg";
  EXPECT_EQ(MissingPictureMessage("head", path), (PathMessage{"head\n", path, ""}));
}

}  // namespace
}  // namespace tintara
