#pragma once
// Every text the program shows or writes is GBK; windows speak UTF-16. The conversion always
// names code page 936, so the tests read the same bytes whatever the locale of the run.

#include <string>
#include <string_view>

namespace tintara::ui {

inline constexpr unsigned kGbkCodePage = 936;

std::wstring ToWide(std::string_view gbk);
std::string ToGbk(std::wstring_view text);
// For failure messages: the log is UTF-8.
std::string GbkToUtf8(std::string_view gbk);
std::string ToUtf8(std::wstring_view text);

// Windows hands text back with "\r\n" where the program may have written "\n".
std::wstring UnifyLineBreaks(std::wstring_view text);

}  // namespace tintara::ui
