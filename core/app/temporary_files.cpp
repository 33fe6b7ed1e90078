#include "core/app/temporary_files.h"

#include <limits>
#include <string>
#include <string_view>

namespace tintara {
namespace {

constexpr std::string_view kMark = ".tintara-";
constexpr std::string_view kEnd = ".tmp";
// A 32-bit id, written without leading zeros.
constexpr std::size_t kMaxIdDigits = 10;

using NativeString = fs::Path::string_type;

// The names are compared in the system's own characters; the pattern's are ASCII.
bool HasAsciiAt(const NativeString& text, std::size_t pos, std::string_view ascii) {
  if (pos > text.size() || text.size() - pos < ascii.size()) return false;
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    if (text[pos + i] != static_cast<NativeString::value_type>(ascii[i])) return false;
  }
  return true;
}

bool IsDigit(NativeString::value_type c) { return c >= '0' && c <= '9'; }

}  // namespace

fs::Path TemporaryPathFor(const fs::Path& target, std::uint32_t processId) {
  fs::Path temp = target;
  temp += kMark;
  temp += std::to_string(processId);
  temp += kEnd;
  return temp;
}

std::optional<std::uint32_t> TemporaryFileWriter(const fs::Path& fileName) {
  const NativeString name = fileName.filename().native();
  if (name.size() < kEnd.size() || !HasAsciiAt(name, name.size() - kEnd.size(), kEnd)) {
    return std::nullopt;
  }
  const std::size_t idEnd = name.size() - kEnd.size();
  std::size_t idBegin = idEnd;
  while (idBegin > 0 && idEnd - idBegin < kMaxIdDigits && IsDigit(name[idBegin - 1])) --idBegin;
  const bool idFits = idBegin < idEnd && name[idBegin] != '0' &&
                      (idBegin == 0 || !IsDigit(name[idBegin - 1]));
  // The name of the file being replaced comes before the mark, and is never empty.
  if (!idFits || idBegin <= kMark.size() || !HasAsciiAt(name, idBegin - kMark.size(), kMark)) {
    return std::nullopt;
  }
  std::uint64_t id = 0;
  for (std::size_t i = idBegin; i < idEnd; ++i) id = id * 10 + static_cast<std::uint64_t>(name[i] - '0');
  if (id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(id);
}

void RemoveStaleTemporaryFiles(const fs::Path& directory) {
  for (const fs::Path& name : fs::FileNamesIn(directory)) {
    const std::optional<std::uint32_t> writer = TemporaryFileWriter(name);
    if (writer && !fs::IsProcessRunning(*writer)) fs::RemoveFile(directory / name);
  }
}

}  // namespace tintara
