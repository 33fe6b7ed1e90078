#pragma once
// The debug output of the programs under test, read the way a debug-output viewer reads it:
// OutputDebugString of a process that no debugger watches writes each line into a shared
// buffer, one line at a time, and waits until a reader has taken the one before.

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tintara::ui {

class DebugOutputMonitor {
 public:
  // Starts reading; Listening() is false when the shared buffer could not be made.
  DebugOutputMonitor();
  ~DebugOutputMonitor();
  DebugOutputMonitor(const DebugOutputMonitor&) = delete;
  DebugOutputMonitor& operator=(const DebugOutputMonitor&) = delete;

  bool Listening() const { return view_ != nullptr; }
  // Every line process `pid` wrote since the monitor started, in order.
  std::vector<std::string> LinesOf(DWORD pid) const;

 private:
  void Read();

  HANDLE buffer_ = nullptr;
  HANDLE buffer_ready_ = nullptr;
  HANDLE data_ready_ = nullptr;
  HANDLE stop_ = nullptr;
  const void* view_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<std::pair<DWORD, std::string>> lines_;
  std::thread reader_;
};

}  // namespace tintara::ui
