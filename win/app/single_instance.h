#pragma once
// The rule that one copy of the program runs at a time. A running copy is known by its main
// window's exact title; a named mutex, taken before that title is looked for, settles two
// copies started at the same moment: the one that does not get it waits for the other's window.

#include <windows.h>

#include <string>

namespace tintara {

class CSingleInstance {
 public:
  CSingleInstance() = default;
  ~CSingleInstance();
  CSingleInstance(const CSingleInstance&) = delete;
  CSingleInstance& operator=(const CSingleInstance&) = delete;

  // True when another copy runs. `window` is then its main window (titled `title`), or nullptr
  // when that copy has shown none within a few seconds (it may be waiting for the user in a
  // start-up message box).
  bool FindRunningCopy(const std::wstring& title, HWND& window);

  // Shows the window normally, brings it to the top and makes it the foreground window.
  static void Raise(HWND window);

 private:
  bool TryTakeMutex(DWORD wait_milliseconds);

  HANDLE mutex_ = nullptr;
  bool owned_ = false;
};

}  // namespace tintara
