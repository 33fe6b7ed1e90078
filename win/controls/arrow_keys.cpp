#include "win/controls/arrow_keys.h"

namespace tintara {

std::optional<ArrowKey> ArrowKeyOf(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_LEFT: return ArrowKey::kLeft;
    case VK_UP: return ArrowKey::kUp;
    case VK_RIGHT: return ArrowKey::kRight;
    case VK_DOWN: return ArrowKey::kDown;
  }
  return std::nullopt;
}

}  // namespace tintara
