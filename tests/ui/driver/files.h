#pragma once
// Byte-exact file access for seeding the program's working directory and reading back what it
// wrote. Paths are full Windows paths.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tintara::ui {

std::wstring JoinPath(std::wstring_view directory, std::wstring_view name);
// The directory part of `path`, without the last separator.
std::wstring ParentDirectory(std::wstring_view path);
// Full and canonical ("..", "/" resolved).
std::wstring FullPath(std::wstring_view path);

std::optional<std::string> ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, std::string_view bytes);
bool FileExists(const std::wstring& path);
// Without opening the file, so a program replacing it meanwhile is not disturbed.
std::optional<std::uint64_t> FileSize(const std::wstring& path);
bool MakeDirectories(const std::wstring& path);
void RemoveTree(const std::wstring& path);

// Every file directly in a directory: name (GBK) to its bytes. Comparing two snapshots shows
// whether anything was created, removed or rewritten.
using DirectorySnapshot = std::map<std::string, std::string>;
DirectorySnapshot SnapshotDirectory(const std::wstring& directory);

}  // namespace tintara::ui
