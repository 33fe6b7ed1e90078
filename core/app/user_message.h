#pragma once
// A message box the core asks its window to show: the text, the string-table id of its title
// and the icon. The core decides what to say; only the window knows how.

#include <string>

#include "core/app/messages.h"

namespace tintara {

enum class MessageIcon { kError, kInformation, kExclamation, kQuestion };

struct UserMessage {
  std::string text;
  MessageId title;  // messages::kErrorTitle, kInformationTitle, kQuestionTitle or kWarningTitle
  MessageIcon icon;

  bool operator==(const UserMessage&) const = default;
};

}  // namespace tintara
