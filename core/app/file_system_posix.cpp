#include "core/app/file_system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app/temporary_files.h"

namespace tintara::fs {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path, ErrorCode* error, bool* opened) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened) *opened = fd >= 0;
  if (fd < 0) {
    if (error) *error = static_cast<ErrorCode>(errno);
    return std::nullopt;
  }
  std::string data;
  // Room for the whole file at once: a large collection would otherwise be copied over and over
  // while the text grows.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    data.reserve(static_cast<size_t>(st.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = static_cast<ErrorCode>(errno);
      ::close(fd);
      return std::nullopt;
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

bool ReadFilePieces(const Path& path, const std::function<void(std::string_view)>& piece,
                    ErrorCode* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = static_cast<ErrorCode>(errno);
    return false;
  }
  std::string buffer(kReadPieceSize, '\0');
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = static_cast<ErrorCode>(errno);
      ::close(fd);
      return false;
    }
    piece(std::string_view(buffer.data(), static_cast<size_t>(n)));
  }
  ::close(fd);
  return true;
}

WriteResult WriteFileReplacing(const Path& path, std::string_view bytes) {
  const Path temp = TemporaryPathFor(path, CurrentProcessId());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return {WriteStage::kCreate, static_cast<ErrorCode>(errno)};
  // The replacement takes the old file's permission bits, so a private file stays private.
  struct stat old_file;
  if (::stat(path.c_str(), &old_file) == 0) ::fchmod(fd, old_file.st_mode & 07777);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const ErrorCode cause = static_cast<ErrorCode>(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return {WriteStage::kWrite, cause};
  }
  const bool closed = ::close(fd) == 0;
  if (!closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    const ErrorCode cause = static_cast<ErrorCode>(errno);
    ::unlink(temp.c_str());
    return {closed ? WriteStage::kMove : WriteStage::kWrite, cause};
  }
  return {};
}

bool Exists(const Path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveFile(const Path& path) { return ::unlink(path.c_str()) == 0; }

bool RenameFile(const Path& from, const Path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<Path> FileNamesIn(const Path& directory) {
  std::vector<Path> names;
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    struct stat st;
    if (::fstatat(::dirfd(listing), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(listing);
  return names;
}

Path CurrentDirectory() {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return ".";
  return buffer;
}

std::uint32_t CurrentProcessId() { return static_cast<std::uint32_t>(::getpid()); }

bool IsProcessRunning(std::uint32_t id) {
  // kill() reads 0 and negative ids as process groups.
  if (id == 0 || id > static_cast<std::uint32_t>(INT_MAX)) return false;
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace tintara::fs
