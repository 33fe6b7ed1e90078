#pragma once
// The shell's "open" verb, for the user guide and the program's links. Shell32 and COM are
// brought in on the first use (win/platform/system_library.h): loaded with the program, they
// would add several milliseconds to every start.

#include <windows.h>

#include <string>

namespace tintara {

class CShellOpener {
 public:
  CShellOpener() = default;
  // Leaves COM if Open joined it; on the thread that called Open.
  ~CShellOpener();
  CShellOpener(const CShellOpener&) = delete;
  CShellOpener& operator=(const CShellOpener&) = delete;

  // Opens `target` (a file or a link) with the "open" verb, owned by `owner`, as the shell
  // does on a double-click; false when the shell did not. The user-interface thread only: it
  // joins that thread to COM, which the shell's handlers may want.
  bool Open(HWND owner, const std::wstring& target);

 private:
  bool JoinCom();

  HMODULE ole32_ = nullptr;
  HMODULE shell32_ = nullptr;
  bool com_joined_ = false;
};

}  // namespace tintara
