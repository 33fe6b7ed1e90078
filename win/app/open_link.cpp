#include "win/app/open_link.h"

#include <shellapi.h>

#include "resources/resource.h"
#include "win/app/text.h"

namespace tintara {

bool OpenLink(HWND owner, const std::wstring& target) {
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // 32 and below are the shell's failure codes: no handler for the address, or none started.
  if (opened > 32) return true;
  ShowMessage(owner, ToWide(LoadGbkString(IDS_LINK_OPEN_FAILED)) + target,
              LoadWideString(IDS_ERROR_TITLE), MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace tintara
