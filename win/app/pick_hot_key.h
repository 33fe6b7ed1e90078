#pragma once
// The global hot key that starts a pick, registered on the main window.

#include <windows.h>

#include <cstdint>

namespace tintara {

class CPickHotKey {
 public:
  static constexpr int kId = 1001;

  CPickHotKey() = default;
  ~CPickHotKey() { Release(); }
  CPickHotKey(const CPickHotKey&) = delete;
  CPickHotKey& operator=(const CPickHotKey&) = delete;

  // (Re)registers the key on `window`. `modifiers` holds the settings' bits (1 Alt, 2 Ctrl,
  // 4 Shift, 8 Win), which are the registration's own. A failure is told to the user here.
  bool Register(HWND window, std::uint16_t modifiers, std::uint16_t virtual_key);
  void Release();

 private:
  HWND window_ = nullptr;
  bool registered_ = false;
};

}  // namespace tintara
