// The collection file reader on any bytes: no crash, and whatever it reads must write out and
// read back to the same collection. A load creates the file's groups in the file's order, each
// at the front of its bucket, so groups sharing a bucket read back reversed: two loads give the
// written file again. The same bytes loaded from a file go through the decoder of the file's
// form first: without a byte-order mark they load as the text itself does.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/file_system.h"
#include "core/collection/collection_file.h"

namespace {

// clang keeps narrow literals in UTF-8, and in UTF-8 the built-in default group name ends in a
// byte GBK takes for a lead byte, so its header cannot read back in this build (in the GBK
// build it does, as the tests show). The round trip is checked on the groups the input named.
std::string SerializeWithoutDefaultGroup(tintara::ColorCollection& collection) {
  collection.RemoveGroup(tintara::kDefaultGroupName);
  return tintara::SerializeCollection(collection);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tintara::ColorCollection collection;
  tintara::MergeCollectionText(text, collection);
  const std::string saved = SerializeWithoutDefaultGroup(collection);
  tintara::ColorCollection reloaded;
  tintara::MergeCollectionText(saved, reloaded);
  const std::string savedAgain = SerializeWithoutDefaultGroup(reloaded);
  if (savedAgain.size() != saved.size()) __builtin_trap();
  tintara::ColorCollection reloadedTwice;
  tintara::MergeCollectionText(savedAgain, reloadedTwice);
  if (SerializeWithoutDefaultGroup(reloadedTwice) != saved) __builtin_trap();

  const tintara::fs::Path file = "/tmp/fuzz_collection_file." + std::to_string(::getpid());
  if (!tintara::fs::WriteFileReplacing(file, text)) return 0;
  tintara::ColorCollection fromFile;
  bool unread = false;
  const tintara::CollectionFileLoad load = tintara::LoadCollectionFile(file, fromFile, &unread);
  if (load != tintara::CollectionFileLoad::kLoaded) __builtin_trap();
  tintara::fs::RemoveFile(file);
  const bool marked = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                      text.starts_with("\xEF\xBB\xBF");
  if (!marked && SerializeWithoutDefaultGroup(fromFile) != saved) __builtin_trap();
  return 0;
}
