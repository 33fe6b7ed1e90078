#pragma once
// Shows a box the core asked for (UserMessage: text, title string id, icon) with an OK button.

#include <windows.h>

#include "core/app/user_message.h"
#include "core/collection/collection_transfer.h"

namespace tintara {

void ShowUserMessage(HWND owner, const UserMessage& message);
// The box of an export or import, whose text may name a file GBK cannot spell.
void ShowTransferReport(HWND owner, const TransferReport& report);

}  // namespace tintara
