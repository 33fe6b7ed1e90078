#pragma once
// The program's icon in the notification area: added, hidden, shown again and removed, its
// mouse events turned into the tray menu (right button) or the menu's first command (double
// click), and put back when the task bar is created anew.

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/color/color_value.h"
#include "win/shell/tray_ressurection_wnd.h"
#include "win/shell/tray_timer_wnd.h"

namespace tintara {

class CTrayNotifyIcon {
 public:
  CTrayNotifyIcon();
  ~CTrayNotifyIcon();
  CTrayNotifyIcon(const CTrayNotifyIcon&) = delete;
  CTrayNotifyIcon& operator=(const CTrayNotifyIcon&) = delete;

  // Adds the icon `id` for `owner`, which gets `callback_message` for its mouse events, with
  // the tip `tip` (GBK, cut to 63 characters). True when the shell accepted it; a failed
  // listening window fails before the shell is asked.
  bool Create(HWND owner, UINT id, std::string_view tip, HICON icon, UINT callback_message);
  void Hide();
  void Show();
  // Closes the helper windows and removes the icon if the shell had it.
  void Destroy();

  // The owner's callback message: `id` is the icon's, `mouse` the mouse message. The menu of
  // the icon's number opens with its items drawn, the selection in `highlight`.
  void OnNotification(WPARAM id, LPARAM mouse, ColorValue highlight);

  // Cycles through `icons`; the program itself shows one still icon.
  bool Animate(std::vector<HICON> icons, UINT period_ms);

  bool Created() const { return created_; }
  bool Hidden() const { return hidden_; }

 private:
  bool Add();
  void Remove();
  void SetIcon(HICON icon);
  void OnTaskbarCreated();
  void ShowMenu(ColorValue highlight) const;
  void RunDefaultCommand() const;

  NOTIFYICONDATAW data_{};
  bool created_ = false;
  bool hidden_ = false;
  CTrayRessurectionWnd ressurection_;
  std::unique_ptr<CTrayTimerWnd> animation_;
};

}  // namespace tintara
