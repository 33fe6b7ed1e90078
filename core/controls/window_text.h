#pragma once
// What a window tells about itself when it cannot do its job as asked: that it could not be
// made, and a text longer than its control shows.

#include <cstddef>
#include <string>
#include <string_view>

namespace tintara {

// Texts a control gets are cut to this many bytes: a drop-down, a list or an edit that is
// handed a text near 64 KB may refuse it, or the window that holds it may not open.
inline constexpr std::size_t kMaxShownTextBytes = 1024;

// "对不起，无法打开窗口（" + name + "）！": a window the program needs could not be made.
std::string WindowNotCreatedText(std::string_view name);

// `text` (GBK) as a control shows it: as it is when it has at most `max_bytes` bytes;
// otherwise its longest start that, with "…" after it, fits, cut between two characters. The
// value itself is kept by the caller.
std::string CutForDisplay(std::string_view text, std::size_t max_bytes = kMaxShownTextBytes);

}  // namespace tintara
