// screenshot.exe PATH.png: waits a while for Tintara's main window and saves a picture of it,
// or of the whole screen when the window does not show up. Used by scripts/run.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

#include "driver/gbk_text.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_texts.h"

namespace {

constexpr std::chrono::milliseconds kWindowTimeout{10000};

// scripts/run hands over a Unix path (UTF-8); wine can turn it into a Windows one.
std::wstring WindowsPath(const std::wstring& path) {
  using ToDosName = wchar_t* (*)(const char*);
  const auto to_dos = reinterpret_cast<ToDosName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (path.empty() || path.front() != L'/' || to_dos == nullptr) return path;
  wchar_t* converted = to_dos(tintara::ui::ToUtf8(path).c_str());
  if (converted == nullptr) return path;
  std::wstring result(converted);
  HeapFree(GetProcessHeap(), 0, converted);
  return result;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) {
    std::fputs("usage: screenshot.exe PATH.png\n", stderr);
    return 2;
  }
  const std::wstring path = WindowsPath(arguments[1]);
  LocalFree(arguments);

  HWND window = tintara::ui::WaitForValue(
      [] {
        HWND found = tintara::ui::FindTopLevelWindow(tintara::ui::kMainWindowTitle);
        return found != nullptr && IsWindowVisible(found) ? found : nullptr;
      },
      kWindowTimeout);
  const auto image =
      window != nullptr ? tintara::ui::CaptureWindow(window) : tintara::ui::CaptureScreen();
  if (!image || !tintara::ui::SavePng(*image, path)) {
    std::fputs("screenshot.exe: could not save the picture\n", stderr);
    return 1;
  }
  return 0;
}
