#include "core/collection/collection_transfer.h"

#include <cstring>

#include "core/app/file_system.h"
#include "core/app/temporary_files.h"
#include "core/collection/collection_file.h"

namespace tintara {
namespace {

TransferReport Failure(PathMessage text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}

TransferReport Success(std::string head, const fs::Path& path) {
  return {{std::move(head), path, {}}, messages::kInformationTitle, MessageIcon::kInformation};
}

enum class Content { kText, kBinary, kUnreadable };

Content ScanContent(const fs::Path& path) {
  bool binary = false;
  // The text as the load reads it, so that a UTF-16 file is looked at after its conversion.
  const bool read = ReadCollectionText(path, [&](std::string_view piece) {
    binary = binary || std::memchr(piece.data(), '\0', piece.size()) != nullptr;
  });
  if (!read) return Content::kUnreadable;
  return binary ? Content::kBinary : Content::kText;
}

}  // namespace

TransferReport ExportCollection(const fs::Path& path, const ColorCollection& collection) {
  // An export cut short leaves its temporary file beside the chosen file, in a folder the
  // start-up does not clean: the next export to that folder removes it, before it needs room.
  RemoveStaleTemporaryFiles(path.has_parent_path() ? path.parent_path() : fs::Path("."), {});
  PathMessage failure = SaveCollectionFile(path, collection);
  if (!failure.empty()) return Failure(std::move(failure));
  return Success("成功将颜色收藏夹的所有颜色信息导出到文件：\n", path);
}

TransferReport ImportCollection(const fs::Path& path, ColorCollection& collection) {
  switch (ScanContent(path)) {
    case Content::kUnreadable: return Failure(CollectionFileFailureText(path));
    case Content::kBinary:
      return Failure({"对不起，下列文件不是颜色收藏夹文件，没有导入任何颜色：\n", path, {}});
    case Content::kText: break;
  }
  // Read again to merge: the scan has to see the whole file before anything is added.
  if (LoadCollectionFile(path, collection) != CollectionFileLoad::kLoaded) {
    return Failure(CollectionFileFailureText(path));
  }
  return Success("成功从下列文件中导入颜色信息到颜色收藏夹：\n", path);
}

}  // namespace tintara
