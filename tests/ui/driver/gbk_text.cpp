#include "driver/gbk_text.h"

#include <windows.h>

namespace tintara::ui {

std::wstring ToWide(std::string_view gbk) {
  if (gbk.empty()) return {};
  const int size = static_cast<int>(gbk.size());
  const int length = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, wide.data(), length);
  return wide;
}

namespace {

std::string Narrow(std::wstring_view text, unsigned code_page) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(code_page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(code_page, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace

std::string ToGbk(std::wstring_view text) { return Narrow(text, kGbkCodePage); }

std::string ToUtf8(std::wstring_view text) { return Narrow(text, CP_UTF8); }

std::string GbkToUtf8(std::string_view gbk) { return ToUtf8(ToWide(gbk)); }

std::wstring UnifyLineBreaks(std::wstring_view text) {
  std::wstring unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    unified += text[i];
  }
  return unified;
}

}  // namespace tintara::ui
