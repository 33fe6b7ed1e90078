#pragma once
// The main window in the notification area: minimising hides it behind a tray icon (when the
// settings ask for it), the icon's "显示主窗口" brings it back.

#include <windows.h>

#include <memory>

#include "core/color/color_value.h"
#include "win/shell/tray_notify_icon.h"

namespace tintara {

class CMainTray {
 public:
  // Replaces any earlier icon by a new one and hides `window`. False, with the error box
  // shown and the window left as it is, when the shell refused the icon.
  bool GoToTray(HWND window);
  // Removes the icon and shows `window` again.
  void Leave(HWND window);
  // Removes the icon, if there is one, as the program ends.
  void Remove();

  void OnNotification(WPARAM id, LPARAM mouse, ColorValue highlight);

 private:
  std::unique_ptr<CTrayNotifyIcon> icon_;
};

}  // namespace tintara
