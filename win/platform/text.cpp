#include "win/platform/text.h"

#include <climits>

namespace tintara {
namespace {

constexpr DWORD kErrorBeepFrequency = 500;
constexpr DWORD kErrorBeepMilliseconds = 150;

// MultiByteToWideChar and friends take int lengths; longer texts are cut, not overflowed.
int ClampedLength(size_t length) {
  return length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

// The Basic Multilingual Plane's private use area.
constexpr wchar_t kFirstPrivateUse = 0xE000;
constexpr wchar_t kLastPrivateUse = 0xF8FF;

}  // namespace

std::wstring ToWide(std::string_view gbk) {
  if (gbk.empty()) return {};
  const int length = ClampedLength(gbk.size());
  const int needed = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), length, wide.data(), needed);
  return wide;
}

std::wstring ToShownWide(std::string_view gbk) {
  std::wstring shown = ToWide(gbk);
  for (wchar_t& c : shown) {
    if (c >= kFirstPrivateUse && c <= kLastPrivateUse) c = L'?';
  }
  return shown;
}

std::string ToGbk(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = ClampedLength(text.size());
  const int needed =
      WideCharToMultiByte(kGbkCodePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string gbk(static_cast<size_t>(needed), '\0');
  WideCharToMultiByte(kGbkCodePage, 0, text.data(), length, gbk.data(), needed, nullptr, nullptr);
  return gbk;
}

std::wstring ToWide(const PathMessage& message) {
  return ToWide(message.head) + message.path.native() + ToWide(message.tail);
}

void SetText(HWND window, std::string_view gbk) { SetWindowTextW(window, ToWide(gbk).c_str()); }

std::string GetText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return ToGbk(text);
}

std::wstring LoadWideString(UINT id) {
  // With a zero buffer size LoadStringW hands out a pointer into the resource itself, so an
  // entry of any length is read whole.
  const wchar_t* resource = nullptr;
  const int length =
      LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&resource), 0);
  if (length <= 0 || !resource) return {};
  return std::wstring(resource, static_cast<size_t>(length));
}

std::string LoadGbkString(UINT id) { return ToGbk(LoadWideString(id)); }

int ShowMessage(HWND owner, std::string_view text, UINT title_id, UINT style) {
  return MessageBoxW(owner, ToShownWide(text).c_str(), LoadWideString(title_id).c_str(), style);
}

int ShowMessage(HWND owner, std::string_view text, std::string_view title, UINT style) {
  return ShowMessage(owner, ToShownWide(text), ToShownWide(title), style);
}

int ShowMessage(HWND owner, std::wstring_view text, std::wstring_view title, UINT style) {
  // MessageBoxW wants terminated texts.
  return MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(title).c_str(), style);
}

void ErrorBeep() { Beep(kErrorBeepFrequency, kErrorBeepMilliseconds); }

}  // namespace tintara
