#pragma once
// File access for the core. Paths are GBK text, as every text in the program is; the native
// port (file_system_posix.cpp) takes them as bytes, the Windows port (win/app) converts them
// with code page 936 and uses the wide-character file functions.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tintara::fs {

// The platform's numeric cause of a failed operation (errno natively, GetLastError on Windows).
using ErrorCode = std::uint32_t;

enum class WriteStage { kNone, kCreate, kWrite, kMove };

struct WriteResult {
  WriteStage failed = WriteStage::kNone;  // kNone: success
  ErrorCode error = 0;
  explicit operator bool() const { return failed == WriteStage::kNone; }
};

// Reads the whole file; nullopt (with the cause in *error) when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::string& path, ErrorCode* error = nullptr);

// Hands the file to `piece` in order, a block of at most kReadPieceSize bytes at a time, so a
// large file is read while it is still in the cache instead of being held whole first. False
// (with the cause in *error) when it cannot be opened, or when a read fails part-way.
inline constexpr std::size_t kReadPieceSize = 65536;
bool ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& piece,
                    ErrorCode* error = nullptr);

// Writes the bytes to a temporary file beside `path`, flushes it to the disk and moves it over
// `path` in one step, so a crash or a full disk leaves the old file whole. kCreate: the
// temporary file could not be created; kWrite: writing or flushing it failed; kMove: it could
// not take the place of `path` (a folder there, a read-only file, a file held open).
WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes);

bool Exists(const std::string& path);
bool RemoveFile(const std::string& path);
// Replaces `to` if it exists.
bool RenameFile(const std::string& from, const std::string& to);

// The current working directory, without a trailing separator.
std::string CurrentDirectory();
// The separator between a directory and a name: '\\' on Windows, '/' natively.
char PathSeparator();

}  // namespace tintara::fs
