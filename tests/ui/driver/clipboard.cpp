#include "driver/clipboard.h"

#include <windows.h>

#include <cstring>

#include "driver/wait.h"

namespace tintara::ui {
namespace {

constexpr std::chrono::milliseconds kOpenTimeout{3000};

// Another process (the program) may hold the clipboard for a moment.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(WaitFor([] { return OpenClipboard(nullptr) != 0; }, kOpenTimeout)) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

template <typename Char>
std::optional<std::basic_string<Char>> ReadClipboard(UINT format) {
  OpenedClipboard clipboard;
  if (!clipboard.IsOpen()) return std::nullopt;
  HANDLE data = GetClipboardData(format);
  if (data == nullptr) return std::nullopt;
  const auto* text = static_cast<const Char*>(GlobalLock(data));
  if (text == nullptr) return std::nullopt;
  // The block may be larger than the text; the text ends at its first zero.
  const size_t capacity = GlobalSize(data) / sizeof(Char);
  size_t length = 0;
  while (length < capacity && text[length] != 0) ++length;
  std::basic_string<Char> result(text, length);
  GlobalUnlock(data);
  return result;
}

}  // namespace

std::optional<std::string> ReadClipboardBytes() { return ReadClipboard<char>(CF_TEXT); }

std::optional<std::wstring> ReadClipboardUnicode() {
  return ReadClipboard<wchar_t>(CF_UNICODETEXT);
}

bool SetClipboardBytes(std::string_view bytes) {
  OpenedClipboard clipboard;
  if (!clipboard.IsOpen() || !EmptyClipboard()) return false;
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (data == nullptr) return false;
  auto* target = static_cast<char*>(GlobalLock(data));
  std::memcpy(target, bytes.data(), bytes.size());
  target[bytes.size()] = '\0';
  GlobalUnlock(data);
  if (SetClipboardData(CF_TEXT, data) == nullptr) {
    GlobalFree(data);
    return false;
  }
  return true;
}

}  // namespace tintara::ui
