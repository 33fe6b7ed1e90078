#include "driver/app_under_test.h"

#include "driver/gbk_text.h"
#include "driver/paths.h"

namespace tintara::ui {
namespace {

constexpr int kStartAttempts = 3;
constexpr DWORD kStartRetryPauseMs = 200;

// Test names become folder names: keep letters, digits and a few harmless signs.
std::wstring FolderName(std::string_view name) {
  std::wstring folder;
  for (const char c : name) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       c == '_' || c == '-' || c == '.';
    folder += plain ? static_cast<wchar_t>(c) : L'_';
  }
  return folder;
}

}  // namespace

AppProcess::AppProcess(const std::wstring& exe, const std::wstring& working_directory) {
  // The program gets none of our standard handles: under wine a child (and any system process
  // it starts) would otherwise keep the test runner's output pipe open after the test ended.
  SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
  HANDLE null_device =
      CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  &inheritable, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = startup.hStdOutput = startup.hStdError = null_device;
  PROCESS_INFORMATION info = {};
  std::wstring command_line = L"\"" + exe + L"\"";
  // Under wine a start now and then fails with an internal error while the server sets the new
  // process up (about once in a few hundred starts); the same call a moment later goes through.
  BOOL created = FALSE;
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    if (attempt > 0) Sleep(kStartRetryPauseMs);
    created = CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             working_directory.c_str(), &startup, &info);
    start_error_ = created ? 0 : GetLastError();
    if (created || start_error_ != ERROR_INTERNAL_ERROR) break;
  }
  if (null_device != INVALID_HANDLE_VALUE) CloseHandle(null_device);
  if (!created) return;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

AppProcess::~AppProcess() {
  Terminate();
  if (process_ != nullptr) CloseHandle(process_);
}

bool AppProcess::IsRunning() const {
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

DWORD AppProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (process_ != nullptr) GetExitCodeProcess(process_, &code);
  return code;
}

bool AppProcess::WaitForExit(std::chrono::milliseconds timeout) const {
  return process_ == nullptr ||
         WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

void AppProcess::Terminate() {
  constexpr std::chrono::milliseconds kKillTimeout{10000};
  if (!IsRunning()) return;
  TerminateProcess(process_, 1);
  WaitForExit(kKillTimeout);
}

AppUnderTest::AppUnderTest(std::string_view name, const std::wstring& root,
                           std::wstring_view suffix)
    : directory_(JoinPath(root, FolderName(name) + std::wstring(suffix))) {
  RemoveTree(directory_);
  MakeDirectories(directory_);
}

AppUnderTest::~AppUnderTest() {
  processes_.clear();
  if (!keep_) RemoveTree(directory_);
}

std::wstring AppUnderTest::PathOf(std::string_view relative) const {
  return PathOf(ToWide(relative));
}

std::wstring AppUnderTest::PathOf(std::wstring_view relative) const {
  return JoinPath(directory_, relative);
}

bool AppUnderTest::Seed(std::string_view relative, std::string_view bytes) const {
  const std::wstring path = PathOf(relative);
  MakeDirectories(ParentDirectory(path));
  return WriteFileBytes(path, bytes);
}

std::optional<std::string> AppUnderTest::Read(std::string_view relative) const {
  return ReadFileBytes(PathOf(relative));
}

bool AppUnderTest::Exists(std::string_view relative) const { return FileExists(PathOf(relative)); }

DirectorySnapshot AppUnderTest::Snapshot() const { return SnapshotDirectory(directory_); }

std::wstring AppUnderTest::InstallCopy(std::string_view relative) const {
  return InstallCopy(ToWide(relative));
}

std::wstring AppUnderTest::InstallCopy(std::wstring_view relative) const {
  const std::wstring path = PathOf(relative);
  MakeDirectories(ParentDirectory(path));
  return CopyFileW(TintaraExePath().c_str(), path.c_str(), FALSE) ? path : std::wstring();
}

void AppUnderTest::StopAll() {
  for (const auto& process : processes_) process->Terminate();
}

AppProcess& AppUnderTest::Start() { return Start(TintaraExePath()); }

AppProcess& AppUnderTest::Start(const std::wstring& exe) {
  processes_.push_back(std::make_unique<AppProcess>(exe, directory_));
  return *processes_.back();
}

}  // namespace tintara::ui
