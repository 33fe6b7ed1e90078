#include "driver/debug_output.h"

#include <cstring>

namespace tintara::ui {
namespace {

// The shared buffer: the writer's process id, then the text and its terminating zero.
constexpr DWORD kBufferSize = 4096;
constexpr size_t kTextCapacity = kBufferSize - sizeof(DWORD);

}  // namespace

DebugOutputMonitor::DebugOutputMonitor()
    : buffer_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferSize,
                                 L"DBWIN_BUFFER")),
      buffer_ready_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY")),
      data_ready_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY")),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (!buffer_ || !buffer_ready_ || !data_ready_ || !stop_) return;
  view_ = MapViewOfFile(buffer_, FILE_MAP_READ, 0, 0, kBufferSize);
  if (view_) reader_ = std::thread([this] { Read(); });
}

DebugOutputMonitor::~DebugOutputMonitor() {
  if (stop_) SetEvent(stop_);
  if (reader_.joinable()) reader_.join();
  if (view_) UnmapViewOfFile(view_);
  for (HANDLE handle : {buffer_, buffer_ready_, data_ready_, stop_}) {
    if (handle) CloseHandle(handle);
  }
}

std::vector<std::string> DebugOutputMonitor::LinesOf(DWORD pid) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& [writer, text] : lines_) {
    if (writer == pid) lines.push_back(text);
  }
  return lines;
}

void DebugOutputMonitor::Read() {
  const HANDLE waits[] = {data_ready_, stop_};
  for (;;) {
    SetEvent(buffer_ready_);
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) return;
    const auto* bytes = static_cast<const char*>(view_);
    DWORD pid = 0;
    std::memcpy(&pid, bytes, sizeof pid);
    const char* text = bytes + sizeof pid;
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(pid, std::string(text, strnlen(text, kTextCapacity)));
  }
}

}  // namespace tintara::ui
