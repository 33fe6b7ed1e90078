#pragma once
// Shows a box the core asked for (UserMessage: text, title string id, icon) with an OK button.

#include <windows.h>

#include "core/app/user_message.h"

namespace tintara {

void ShowUserMessage(HWND owner, const UserMessage& message);

}  // namespace tintara
