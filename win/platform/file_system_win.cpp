// The Windows port of core/app/file_system.h: paths are UTF-16 already and go unchanged to the
// wide-character file functions; every failure cause is GetLastError's.

#include "core/app/file_system.h"

#include <windows.h>

#include <string>

#include "core/app/temporary_files.h"

namespace tintara::fs {
namespace {

constexpr DWORD kReadChunk = 64 * 1024;

// Closes the handle on every way out of a function.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (!IsValid()) return true;
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// The replacement keeps the old file's hidden, system and archive marks, as a user who hid the
// settings file would expect. (A read-only file is not replaced at all: the move fails.)
DWORD AttributesFor(const Path& target) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD old = GetFileAttributesW(target.c_str());
  const DWORD kept = old == INVALID_FILE_ATTRIBUTES ? 0 : old & kKept;
  return kept ? kept : FILE_ATTRIBUTE_NORMAL;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Other programs may hold the file open, even for writing: reading must not fail for that.
FileHandle OpenForReading(const Path& path) {
  return FileHandle(CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path, ErrorCode* error, bool* opened) {
  FileHandle file = OpenForReading(path);
  if (opened) *opened = file.IsValid();
  if (!file.IsValid()) {
    if (error) *error = GetLastError();
    return std::nullopt;
  }
  std::string data;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0 &&
      static_cast<unsigned long long>(size.QuadPart) < data.max_size()) {
    data.reserve(static_cast<size_t>(size.QuadPart));
  }
  std::string buffer(kReadChunk, '\0');
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), buffer.data(), kReadChunk, &read, nullptr)) {
      if (error) *error = GetLastError();
      return std::nullopt;
    }
    if (read == 0) break;
    data.append(buffer, 0, read);
  }
  return data;
}

bool ReadFilePieces(const Path& path, const std::function<void(std::string_view)>& piece,
                    ErrorCode* error) {
  FileHandle file = OpenForReading(path);
  if (!file.IsValid()) {
    if (error) *error = GetLastError();
    return false;
  }
  std::string buffer(kReadPieceSize, '\0');
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) {
      if (error) *error = GetLastError();
      return false;
    }
    if (read == 0) return true;
    piece(std::string_view(buffer.data(), read));
  }
}

namespace {

// Another program that has the target open (an editor, a virus scanner, a backup tool) makes
// the move fail for as long as it holds the file; such a hold is usually short, so the move is
// tried again for about a second before the save counts as failed.
bool MoveIntoPlace(const Path& temp, const Path& target) {
  constexpr int kAttempts = 20;
  constexpr DWORD kPauseMs = 50;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(temp.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD cause = GetLastError();
    if (attempt == kAttempts ||
        (cause != ERROR_ACCESS_DENIED && cause != ERROR_SHARING_VIOLATION)) {
      SetLastError(cause);
      return false;
    }
    Sleep(kPauseMs);
  }
}

}  // namespace

WriteResult WriteFileReplacing(const Path& path, std::string_view bytes) {
  const Path temp = TemporaryPathFor(path, CurrentProcessId());
  FileHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              AttributesFor(path), nullptr));
  if (!file.IsValid()) return {WriteStage::kCreate, GetLastError()};
  if (!WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get())) {
    const ErrorCode cause = GetLastError();
    file.Close();
    DeleteFileW(temp.c_str());
    return {WriteStage::kWrite, cause};
  }
  const bool closed = file.Close();
  if (!closed || !MoveIntoPlace(temp, path)) {
    const ErrorCode cause = GetLastError();
    DeleteFileW(temp.c_str());
    return {closed ? WriteStage::kMove : WriteStage::kWrite, cause};
  }
  return {};
}

bool Exists(const Path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const Path& path) { return DeleteFileW(path.c_str()) != FALSE; }

bool RenameFile(const Path& from, const Path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

std::vector<Path> FileNamesIn(const Path& directory) {
  std::vector<Path> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW((directory / L"*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

Path CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return ".";
  std::wstring directory(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, directory.data());
  if (length == 0 || length >= needed) return ".";
  directory.resize(length);
  return directory;
}

std::uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

bool IsProcessRunning(std::uint32_t id) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  // A process of another user may be there without letting this one look at it.
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

}  // namespace tintara::fs
