#include "win/app/pick_hot_key.h"

#include "core/picking/pick_state_machine.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {

// The pick state machine knows the key's WM_HOTKEY by this registration id.
static_assert(pick_ids::kHotKey == CPickHotKey::kId);

bool CPickHotKey::Register(HWND window, std::uint16_t modifiers, std::uint16_t virtual_key) {
  Release();
  if (!RegisterHotKey(window, kId, modifiers, virtual_key)) {
    // Top-most: at start-up the top-most splash window may still show over it.
    ShowMessage(window, "对不起，取色热键注册失败，请重新设置！", IDS_ERROR_TITLE,
                MB_OK | MB_ICONERROR | MB_TOPMOST);
    return false;
  }
  window_ = window;
  registered_ = true;
  return true;
}

void CPickHotKey::Release() {
  if (!registered_) return;
  UnregisterHotKey(window_, kId);
  registered_ = false;
}

}  // namespace tintara
