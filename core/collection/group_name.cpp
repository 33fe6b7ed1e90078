#include "core/collection/group_name.h"

#include "core/text/gbk.h"

namespace tintara {

bool ContainsAsciiChar(std::string_view text, std::string_view chars) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = gbk::CharLength(text, pos);
    if (length == 1 && chars.find(text[pos]) != std::string_view::npos) return true;
    pos += length;
  }
  return false;
}

std::optional<std::string_view> GroupHeaderName(std::string_view word) {
  if (word.size() < 2 || word.front() != '[' || word.back() != ']') return std::nullopt;
  // The final ']' closes the header only if it does not end a double-byte character.
  size_t last = 0;
  for (size_t pos = 0; pos < word.size(); pos += gbk::CharLength(word, pos)) last = pos;
  if (last != word.size() - 1) return std::nullopt;
  return word.substr(1, word.size() - 2);
}

}  // namespace tintara
