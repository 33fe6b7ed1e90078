#pragma once
// The clipboard as the program sees it: plain 8-bit text (GBK bytes as stored) and the
// Unicode text the system derives from it.

#include <optional>
#include <string>
#include <string_view>

namespace tintara::ui {

// CF_TEXT without its terminating zero; nullopt when the clipboard holds no text or stays busy.
std::optional<std::string> ReadClipboardBytes();
std::optional<std::wstring> ReadClipboardUnicode();
// Replaces the clipboard's content with `bytes` as CF_TEXT.
bool SetClipboardBytes(std::string_view bytes);

}  // namespace tintara::ui
