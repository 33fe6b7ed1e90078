#pragma once
// File access for the core. A path is held as the system names it, never as GBK text: UTF-16
// on Windows, where the port (win/app) hands it unchanged to the wide-character file functions,
// and bytes in the native port (file_system_posix.cpp). A name outside GBK ("한글", "Zoë", an
// emoji) so reaches the file as it is. The names the program adds itself are ASCII.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintara::fs {

using Path = std::filesystem::path;

// The platform's numeric cause of a failed operation (errno natively, GetLastError on Windows).
using ErrorCode = std::uint32_t;

enum class WriteStage { kNone, kCreate, kWrite, kMove };

struct WriteResult {
  WriteStage failed = WriteStage::kNone;  // kNone: success
  ErrorCode error = 0;
  explicit operator bool() const { return failed == WriteStage::kNone; }
};

// Reads the whole file; nullopt (with the cause in *error) when it cannot be opened or read.
// *opened tells the two failures apart: false when the file did not open, true when it opened
// and a read failed.
std::optional<std::string> ReadFile(const Path& path, ErrorCode* error = nullptr,
                                    bool* opened = nullptr);

// Hands the file to `piece` in order, a block of at most kReadPieceSize bytes at a time, so a
// large file is read while it is still in the cache instead of being held whole first. False
// (with the cause in *error) when it cannot be opened, or when a read fails part-way.
inline constexpr std::size_t kReadPieceSize = 65536;
bool ReadFilePieces(const Path& path, const std::function<void(std::string_view)>& piece,
                    ErrorCode* error = nullptr);

// Writes the bytes to a temporary file beside `path` (named as temporary_files.h says), flushes
// it to the disk and moves it over `path` in one step, so a crash or a full disk leaves the old
// file whole. kCreate: the temporary file could not be created; kWrite: writing or flushing it
// failed; kMove: it could not take the place of `path` (a folder there, a read-only file, a file
// held open).
WriteResult WriteFileReplacing(const Path& path, std::string_view bytes);

bool Exists(const Path& path);
bool RemoveFile(const Path& path);
// Replaces `to` if it exists.
bool RenameFile(const Path& from, const Path& to);

// The names of the regular files directly in `directory` (none when it cannot be listed).
std::vector<Path> FileNamesIn(const Path& directory);

// The current working directory.
Path CurrentDirectory();

// This process's id, and whether a process of that id runs now.
std::uint32_t CurrentProcessId();
bool IsProcessRunning(std::uint32_t id);

}  // namespace tintara::fs
