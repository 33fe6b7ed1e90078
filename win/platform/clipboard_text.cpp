#include "win/platform/clipboard_text.h"

#include <cstring>

#include "win/platform/text.h"

namespace tintara {
namespace {

// Another program may hold the clipboard for a moment (a clipboard manager reading what was
// just put there): a copy tries again for about a tenth of a second before it gives up.
constexpr int kCopyOpenAttempts = 10;
constexpr DWORD kCopyRetryMs = 10;

// Closes the clipboard on every way out.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner, int attempts = 1) {
    for (int i = 0; i < attempts && !open_; ++i) {
      if (i > 0) Sleep(kCopyRetryMs);
      open_ = OpenClipboard(owner) != FALSE;
    }
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

// The clipboard takes ownership of the memory only when SetClipboardData succeeds.
template <typename Char>
void StoreZeroTerminated(UINT format, const Char* text, size_t length) {
  const size_t bytes = (length + 1) * sizeof(Char);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(target, text, length * sizeof(Char));
  static_cast<Char*>(target)[length] = Char{};
  GlobalUnlock(memory);
  if (!SetClipboardData(format, memory)) GlobalFree(memory);
}

// The text of one clipboard format up to its first zero, never beyond the memory block: a
// writer may leave the terminator out.
template <typename Char>
std::optional<std::basic_string<Char>> ReadZeroTerminated(UINT format) {
  HANDLE data = GetClipboardData(format);
  if (!data) return std::nullopt;
  const size_t capacity = GlobalSize(data) / sizeof(Char);
  const auto* text = static_cast<const Char*>(GlobalLock(data));
  if (!text) return std::nullopt;
  size_t length = 0;
  while (length < capacity && text[length] != Char{}) ++length;
  std::basic_string<Char> copy(text, length);
  GlobalUnlock(data);
  return copy;
}

}  // namespace

void PutTextOnClipboard(HWND owner, std::string_view gbk) {
  const OpenedClipboard clipboard(owner, kCopyOpenAttempts);
  if (!clipboard.IsOpen() || !EmptyClipboard()) return;
  StoreZeroTerminated(CF_TEXT, gbk.data(), gbk.size());
  const std::wstring wide = ToWide(gbk);
  StoreZeroTerminated(CF_UNICODETEXT, wide.data(), wide.size());
}

std::optional<std::string> ReadClipboardText(HWND owner) {
  const OpenedClipboard clipboard(owner);
  if (!clipboard.IsOpen()) return std::nullopt;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
    if (auto wide = ReadZeroTerminated<wchar_t>(CF_UNICODETEXT)) return ToGbk(*wide);
    return std::nullopt;
  }
  if (IsClipboardFormatAvailable(CF_TEXT)) return ReadZeroTerminated<char>(CF_TEXT);
  return std::nullopt;
}

}  // namespace tintara
