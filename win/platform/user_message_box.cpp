#include "win/platform/user_message_box.h"

#include "win/platform/text.h"

namespace tintara {
namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kError: return MB_ICONERROR;
    case MessageIcon::kExclamation: return MB_ICONEXCLAMATION;
    case MessageIcon::kQuestion: return MB_ICONQUESTION;
    case MessageIcon::kInformation: break;
  }
  return MB_ICONINFORMATION;
}

}  // namespace

void ShowUserMessage(HWND owner, const UserMessage& message) {
  ShowMessage(owner, message.text, static_cast<UINT>(message.title),
              MB_OK | IconStyle(message.icon));
}

void ShowTransferReport(HWND owner, const TransferReport& report) {
  ShowMessage(owner, ToWide(report.text), LoadWideString(static_cast<UINT>(report.title)),
              MB_OK | IconStyle(report.icon));
}

}  // namespace tintara
