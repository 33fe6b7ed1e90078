#include "win/platform/shell_open.h"

#include <objbase.h>
#include <shellapi.h>

#include "win/platform/system_library.h"

namespace tintara {

CShellOpener::~CShellOpener() {
  // The libraries stay loaded until the process ends: the shell may still hold threads in them.
  if (!com_joined_) return;
  if (const auto leave = FindFunction<decltype(CoUninitialize)>(ole32_, "CoUninitialize")) leave();
}

bool CShellOpener::JoinCom() {
  if (com_joined_) return true;
  if (!ole32_) ole32_ = LoadSystemLibrary(L"ole32.dll");
  const auto join = FindFunction<decltype(CoInitializeEx)>(ole32_, "CoInitializeEx");
  // A failure (another apartment kind already chosen) is not undone at the end.
  com_joined_ = join && SUCCEEDED(join(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  return com_joined_;
}

bool CShellOpener::Open(HWND owner, const std::wstring& target) {
  // Without COM the shell still opens what needs no handler of that kind.
  JoinCom();
  if (!shell32_) shell32_ = LoadSystemLibrary(L"shell32.dll");
  const auto execute = FindFunction<decltype(ShellExecuteW)>(shell32_, "ShellExecuteW");
  if (!execute) return false;
  const HINSTANCE result = execute(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // Values above 32 mean success.
  constexpr INT_PTR kLastError = 32;
  return reinterpret_cast<INT_PTR>(result) > kLastError;
}

}  // namespace tintara
