#pragma once
// The collection file: GBK text, per group a header line "[name]" and a line of web colours
// "#RRGGBB" separated by single spaces, every line ending in CR LF. The same format serves the
// working copy, export and import.

#include <functional>
#include <string>
#include <string_view>

#include "core/app/path_message.h"
#include "core/collection/color_collection.h"

namespace tintara {

enum class CollectionFileLoad {
  kLoaded,
  kMissing,     // no file: nothing was changed
  kUnreadable,  // the file exists but could not be read: nothing was changed
};

// Hands the file's text to `text` piece by piece, in GBK: a file that starts with a UTF-16
// byte-order mark (Notepad's "Unicode", either byte order) is converted through code page 936,
// as the settings file is, and a UTF-8 mark is dropped. False when the file did not open or a
// read failed part-way. *lost: the conversion lost something, a character GBK has not (made
// '?') or a last byte that makes no whole unit.
bool ReadCollectionText(const fs::Path& path, const std::function<void(std::string_view)>& text,
                        bool* lost = nullptr);

// Merges the file's text into the collection (see MergeCollectionText); a file that cannot be
// read changes nothing, not even the default group. *unreadContent tells whether the load left
// out content it could not read, which a save over the file would lose: a word holding control
// bytes (NUL, binary data), a word longer than the format allows, more skipped words than a
// hand edit explains, or characters the conversion from UTF-16 lost.
CollectionFileLoad LoadCollectionFile(const fs::Path& path, ColorCollection& collection,
                                      bool* unreadContent = nullptr);

// Makes sure the default group exists, then reads white-space separated words: "[name]" makes
// that group (created when missing) the target, "[]" keeps the target, a web colour is appended
// to the target, anything else is skipped. Words longer than the format allows are skipped
// whole, so their tail is never read as a word of its own. The file's new groups are created
// in the file's order, each at the front of its bucket as any new group is: groups sharing a
// bucket therefore read back in the reverse of the order they were written in.
void MergeCollectionText(std::string_view text, ColorCollection& collection);

std::string SerializeCollection(const ColorCollection& collection);

// "对不起，打开文件" + path + "失败！"
PathMessage CollectionFileFailureText(const fs::Path& path);

// Replaces the file with the whole collection. Returns the message to show on failure, in
// which case the old file is left whole; empty on success.
PathMessage SaveCollectionFile(const fs::Path& path, const ColorCollection& collection);

}  // namespace tintara
