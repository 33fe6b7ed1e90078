#pragma once
// "导出收藏夹" and "导入收藏夹": the collection written to a file the user chose, or a file the
// user chose merged into it, and the box that tells how it went.

#include "core/app/path_message.h"
#include "core/collection/color_collection.h"
#include "core/app/user_message.h"

namespace tintara {

struct TransferReport {
  PathMessage text;
  MessageId title;
  MessageIcon icon;

  bool operator==(const TransferReport&) const = default;
};

// Writes the whole collection to `path`: the success text naming the file, or, when it could
// not be written, "对不起，打开文件" + path + "失败！" (the old file left whole). First removes
// from the folder of `path` the temporary files earlier exports there left when they were cut
// short (temporary_files.h).
TransferReport ExportCollection(const fs::Path& path, const ColorCollection& collection);

// Merges the file into the collection: the success text naming the file. A file that cannot
// be opened or read is named in the open failure; a file with NUL bytes is no collection
// text (a program, a picture, a UTF-16 file without its byte-order mark) and is refused
// whole, so that the scraps of text between its bytes never become groups. Refused or unread,
// the collection stays as it was.
TransferReport ImportCollection(const fs::Path& path, ColorCollection& collection);

}  // namespace tintara
