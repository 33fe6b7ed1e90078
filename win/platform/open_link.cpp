#include "win/platform/open_link.h"

#include "resources/resource.h"
#include "win/platform/shell_open.h"
#include "win/platform/text.h"

namespace tintara {

bool OpenLink(HWND owner, const std::wstring& target) {
  // Through the opener, which brings shell32 in only now: linked, it would slow every start.
  CShellOpener shell;
  if (shell.Open(owner, target)) return true;
  ShowMessage(owner, ToWide(LoadGbkString(IDS_LINK_OPEN_FAILED)) + target,
              LoadWideString(IDS_ERROR_TITLE), MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace tintara
