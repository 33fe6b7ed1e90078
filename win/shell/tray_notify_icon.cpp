#include "win/shell/tray_notify_icon.h"

#include <algorithm>

#include "win/platform/text.h"
#include "win/controls/scheme_menu.h"
#include "win/platform/system_library.h"

namespace tintara {
namespace {

// The tip the shell shows: 63 characters and the terminator, as every shell version takes.
constexpr size_t kTipLength = 63;

// Shell32 is loaded by the first icon: most runs never go to the notification area.
bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) {
  const auto notify =
      SystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
  return notify && notify(message, &data) != FALSE;
}

}  // namespace

CTrayNotifyIcon::CTrayNotifyIcon() : ressurection_([this] { OnTaskbarCreated(); }) {}

CTrayNotifyIcon::~CTrayNotifyIcon() { Destroy(); }

bool CTrayNotifyIcon::Create(HWND owner, UINT id, std::string_view tip, HICON icon,
                             UINT callback_message) {
  Destroy();
  if (!ressurection_.Create()) return false;
  data_ = {};
  data_.cbSize = sizeof data_;
  data_.hWnd = owner;
  data_.uID = id;
  data_.uCallbackMessage = callback_message;
  data_.hIcon = icon;
  const std::wstring text = ToWide(tip);
  std::copy_n(text.begin(), std::min(text.size(), kTipLength), data_.szTip);
  hidden_ = false;
  created_ = Add();
  return created_;
}

bool CTrayNotifyIcon::Add() {
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  return NotifyIcon(NIM_ADD, data_);
}

void CTrayNotifyIcon::Remove() { NotifyIcon(NIM_DELETE, data_); }

void CTrayNotifyIcon::Hide() {
  if (hidden_) return;
  Remove();
  hidden_ = true;
}

void CTrayNotifyIcon::Show() {
  if (!hidden_) return;
  Add();
  hidden_ = false;
}

void CTrayNotifyIcon::Destroy() {
  animation_.reset();
  ressurection_.Destroy();
  if (created_ && !hidden_) Remove();
  created_ = false;
}

void CTrayNotifyIcon::OnTaskbarCreated() {
  // The new task bar has no icons; one that is hidden stays away.
  if (!created_ || hidden_) return;
  Remove();
  Add();
}

void CTrayNotifyIcon::SetIcon(HICON icon) {
  data_.hIcon = icon;
  data_.uFlags = NIF_ICON;
  if (created_ && !hidden_) NotifyIcon(NIM_MODIFY, data_);
}

bool CTrayNotifyIcon::Animate(std::vector<HICON> icons, UINT period_ms) {
  if (!animation_)
    animation_ = std::make_unique<CTrayTimerWnd>([this](HICON icon) { SetIcon(icon); });
  return animation_->Start(std::move(icons), period_ms);
}

void CTrayNotifyIcon::OnNotification(WPARAM id, LPARAM mouse, ColorValue highlight) {
  if (id != data_.uID) return;
  switch (static_cast<UINT>(mouse)) {
    case WM_RBUTTONUP: ShowMenu(highlight); break;
    case WM_LBUTTONDBLCLK: RunDefaultCommand(); break;
  }
}

void CTrayNotifyIcon::ShowMenu(ColorValue highlight) const {
  const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(data_.uID));
  if (!menu) return;
  const HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    SetMenuDefaultItem(popup, 0, TRUE);
    const CSchemeMenu drawn(popup, highlight, false);
    POINT pointer{};
    GetCursorPos(&pointer);
    // Without the foreground the menu would stay open when the user clicks elsewhere.
    SetForegroundWindow(data_.hWnd);
    TrackPopupMenu(popup, TPM_LEFTBUTTON | TPM_LEFTALIGN, pointer.x, pointer.y, 0, data_.hWnd,
                   nullptr);
    // Lets the owner's thread switch tasks after the menu, so the next one opens properly.
    PostMessageW(data_.hWnd, WM_NULL, 0, 0);
  }
  DestroyMenu(menu);
}

void CTrayNotifyIcon::RunDefaultCommand() const {
  const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(data_.uID));
  if (!menu) return;
  const HMENU popup = GetSubMenu(menu, 0);
  const UINT first = popup ? GetMenuItemID(popup, 0) : static_cast<UINT>(-1);
  DestroyMenu(menu);
  // The command may end this object ("显示主窗口" deletes the tray icon): nothing of it is
  // touched after the send.
  if (first != static_cast<UINT>(-1)) SendMessageW(data_.hWnd, WM_COMMAND, first, 0);
}

}  // namespace tintara
