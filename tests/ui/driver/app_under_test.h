#pragma once
// The program under test as a black box: a fresh working directory of its own, seeded with
// files as bytes, and the processes started in it. Everything is cleaned up on destruction,
// so no copy outlives its test (a leftover copy would hold the single-instance title and the
// global hot key).

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/files.h"
#include "driver/wait.h"

namespace tintara::ui {

class AppProcess {
 public:
  // Starts `exe` with `working_directory` as its current directory; see Started().
  AppProcess(const std::wstring& exe, const std::wstring& working_directory);
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  // The cause when CreateProcess failed.
  DWORD StartError() const { return start_error_; }
  DWORD Id() const { return id_; }
  // The exit code once the process has ended; STILL_ACTIVE while it runs.
  DWORD ExitCode() const;
  bool IsRunning() const;
  // True when the process has ended within `timeout`.
  bool WaitForExit(std::chrono::milliseconds timeout) const;
  // Kills the process (if it still runs) and waits until it is gone.
  void Terminate();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
  DWORD start_error_ = 0;
};

class AppUnderTest {
 public:
  // A new, empty working directory named after `name` with `suffix` (which may hold any
  // character) appended, in `root`, replacing any left from an earlier run.
  AppUnderTest(std::string_view name, const std::wstring& root, std::wstring_view suffix = {});
  ~AppUnderTest();
  AppUnderTest(const AppUnderTest&) = delete;
  AppUnderTest& operator=(const AppUnderTest&) = delete;

  const std::wstring& Directory() const { return directory_; }
  // `relative` is GBK, or UTF-16 for a name GBK cannot hold, with '\\' between folders.
  std::wstring PathOf(std::string_view relative) const;
  std::wstring PathOf(std::wstring_view relative) const;
  // Writes the file (creating its folders) with exactly these bytes.
  bool Seed(std::string_view relative, std::string_view bytes) const;
  std::optional<std::string> Read(std::string_view relative) const;
  bool Exists(std::string_view relative) const;
  DirectorySnapshot Snapshot() const;

  // Copies the build tree's Tintara.exe to `relative` (for instance "Foo.exe"), so the
  // program runs under another application name or from another folder; returns its path,
  // empty on failure.
  std::wstring InstallCopy(std::string_view relative) const;
  std::wstring InstallCopy(std::wstring_view relative) const;

  // Starts the build tree's Tintara.exe, or `exe`, in the working directory. The process
  // is ended, if still running, when this object goes.
  AppProcess& Start();
  AppProcess& Start(const std::wstring& exe);

  // Ends every process started here that still runs.
  void StopAll();

  // Leaves the directory in place for a look after a failed test.
  void KeepDirectory() { keep_ = true; }

 private:
  std::wstring directory_;
  std::vector<std::unique_ptr<AppProcess>> processes_;
  bool keep_ = false;
};

}  // namespace tintara::ui
