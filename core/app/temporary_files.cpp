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

// The process id written in text[begin, end): digits only, no leading zero, 32 bits.
std::optional<std::uint32_t> ProcessIdIn(const NativeString& text, std::size_t begin,
                                         std::size_t end) {
  if (begin >= end || end - begin > kMaxIdDigits || text[begin] == '0') return std::nullopt;
  std::uint64_t id = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  if (id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(id);
}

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
  const bool idFits =
      idBegin < idEnd && name[idBegin] != '0' && (idBegin == 0 || !IsDigit(name[idBegin - 1]));
  // The name of the file being replaced comes before the mark, and is never empty.
  if (!idFits || idBegin <= kMark.size() || !HasAsciiAt(name, idBegin - kMark.size(), kMark)) {
    return std::nullopt;
  }
  return ProcessIdIn(name, idBegin, idEnd);
}

std::optional<std::uint32_t> EarlierTemporaryFileWriter(const fs::Path& fileName,
                                                        std::span<const fs::Path> ownFiles) {
  constexpr std::string_view kEarlierMark = ".tmp";
  const NativeString name = fileName.filename().native();
  for (const fs::Path& own : ownFiles) {
    const NativeString& target = own.native();
    if (name.size() > target.size() && name.compare(0, target.size(), target) == 0 &&
        HasAsciiAt(name, target.size(), kEarlierMark)) {
      return ProcessIdIn(name, target.size() + kEarlierMark.size(), name.size());
    }
  }
  return std::nullopt;
}

void RemoveStaleTemporaryFiles(const fs::Path& directory, std::span<const fs::Path> ownFiles) {
  for (const fs::Path& name : fs::FileNamesIn(directory)) {
    std::optional<std::uint32_t> writer = TemporaryFileWriter(name);
    if (!writer) writer = EarlierTemporaryFileWriter(name, ownFiles);
    if (writer && !fs::IsProcessRunning(*writer)) fs::RemoveFile(directory / name);
  }
}

}  // namespace tintara
