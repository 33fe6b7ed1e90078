#include "driver/controls.h"

#include "driver/gbk_text.h"

namespace tintara::ui {
namespace {

constexpr UINT kSendTimeoutMs = 5000;
constexpr size_t kClassNameLength = 256;
constexpr LPARAM kKeyUpFlags = (1LL << 30) | (1LL << 31);

INPUT KeyInput(WORD virtual_key, bool release) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.dwFlags = flags;
  return input;
}

// The lines of a list box or a drop-down, read with that control's three messages.
std::vector<std::string> Lines(HWND control, UINT count_message, UINT length_message,
                               UINT text_message) {
  std::vector<std::string> lines;
  const auto count = SendWithTimeout(control, count_message);
  for (LRESULT i = 0; count && i < *count; ++i) {
    const auto length = SendWithTimeout(control, length_message, static_cast<WPARAM>(i));
    if (!length || *length < 0) break;
    std::wstring line(static_cast<size_t>(*length) + 1, L'\0');
    const auto copied = SendWithTimeout(control, text_message, static_cast<WPARAM>(i),
                                        reinterpret_cast<LPARAM>(line.data()));
    line.resize(copied && *copied > 0 ? static_cast<size_t>(*copied) : 0);
    lines.push_back(ToGbk(line));
  }
  return lines;
}

bool SendAll(std::vector<INPUT>& inputs) {
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

INPUT AbsoluteMove(POINT screen_point) {
  constexpr LONG kAbsoluteRange = 65535;
  const LONG width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const LONG height = GetSystemMetrics(SM_CYSCREEN) - 1;
  return MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                    screen_point.x * kAbsoluteRange / width,
                    screen_point.y * kAbsoluteRange / height);
}

}  // namespace

std::wstring ClassName(HWND window) {
  wchar_t name[kClassNameLength] = {};
  const int length = GetClassNameW(window, name, static_cast<int>(kClassNameLength));
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

std::optional<LRESULT> SendWithTimeout(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

HWND Control(HWND parent, int id) { return GetDlgItem(parent, id); }

std::string WindowText(HWND window) { return ToGbk(WideWindowText(window)); }

std::wstring WideWindowText(HWND window) {
  if (window == nullptr) return {};
  const auto length = SendWithTimeout(window, WM_GETTEXTLENGTH);
  if (!length || *length <= 0) return {};
  std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
  const auto copied =
      SendWithTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied ? static_cast<size_t>(*copied) : 0);
  return text;
}

bool SetWindowTextGbk(HWND window, std::string_view text) {
  const std::wstring wide = ToWide(text);
  const auto result =
      SendWithTimeout(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  return result && *result != 0;
}

bool PostCommand(HWND window, int id) {
  return PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0) != 0;
}

bool SendCommand(HWND window, int id) {
  return SendWithTimeout(window, WM_COMMAND, MAKEWPARAM(id, 0), 0).has_value();
}

bool PostSystemClose(HWND window) { return PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) != 0; }

bool PostKey(HWND window, WORD virtual_key) {
  const UINT scan = MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
  const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
  return PostMessageW(window, WM_KEYDOWN, virtual_key, down) != 0 &&
         PostMessageW(window, WM_KEYUP, virtual_key, down | kKeyUpFlags) != 0;
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (!GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

bool SendKeys(WORD virtual_key, const std::vector<WORD>& modifiers) {
  std::vector<INPUT> inputs;
  for (const WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(virtual_key, false));
  inputs.push_back(KeyInput(virtual_key, true));
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    inputs.push_back(KeyInput(*it, true));
  }
  return SendAll(inputs);
}

bool ClickAt(HWND window, POINT client_point, MouseButton button, int clicks) {
  if (!ClientToScreen(window, &client_point)) return false;
  const bool left = button == MouseButton::kLeft;
  std::vector<INPUT> inputs = {AbsoluteMove(client_point)};
  for (int i = 0; i < clicks; ++i) {
    inputs.push_back(MouseInput(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN));
    inputs.push_back(MouseInput(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP));
  }
  return SendAll(inputs);
}

bool MoveMouseTo(POINT screen_point) {
  std::vector<INPUT> inputs = {AbsoluteMove(screen_point)};
  if (!SendAll(inputs)) return false;
  // The absolute scale may round to a neighbouring pixel; this puts the pointer exactly there.
  return SetCursorPos(screen_point.x, screen_point.y) != 0;
}

bool PressLeftButton() {
  std::vector<INPUT> inputs = {MouseInput(MOUSEEVENTF_LEFTDOWN)};
  return SendAll(inputs);
}

bool ReleaseLeftButton() {
  std::vector<INPUT> inputs = {MouseInput(MOUSEEVENTF_LEFTUP)};
  return SendAll(inputs);
}

bool RightClick() {
  std::vector<INPUT> inputs = {MouseInput(MOUSEEVENTF_RIGHTDOWN), MouseInput(MOUSEEVENTF_RIGHTUP)};
  return SendAll(inputs);
}

bool MovePointerTo(HWND window, POINT client_point) {
  return ClickAt(window, client_point, MouseButton::kLeft, 0);
}

std::vector<std::string> ListBoxLines(HWND list_box) {
  return Lines(list_box, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> ComboBoxLines(HWND combo_box) {
  return Lines(combo_box, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

bool TypeOver(HWND edit, std::string_view typed) {
  if (!SendWithTimeout(edit, EM_SETSEL, 0, -1)) return false;
  for (const char c : typed) {
    if (!PostMessageW(edit, WM_CHAR, static_cast<unsigned char>(c), 1)) return false;
  }
  return true;
}

}  // namespace tintara::ui
