#include "core/controls/window_text.h"

#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr std::string_view kEllipsis = "…";

}  // namespace

std::string WindowNotCreatedText(std::string_view name) {
  std::string text = "对不起，无法打开窗口（";
  text += name;
  text += "）！";
  return text;
}

std::string CutForDisplay(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  if (max_bytes < kEllipsis.size()) return {};
  const std::size_t room = max_bytes - kEllipsis.size();
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + gbk::CharLength(text, end);
    if (next > room) break;
    end = next;
  }
  std::string shown(text.substr(0, end));
  shown += kEllipsis;
  return shown;
}

}  // namespace tintara
