#include "win/controls/percentage_edit.h"

#include "core/controls/control_messages.h"
#include "win/platform/text.h"

namespace tintara {

bool CPercentageEdit::Accepts(std::string_view text, bool hasSelection, char typed) const {
  return rules_.Accepts(text, hasSelection, typed);
}

bool CPercentageEdit::TextChanged(std::string_view text) { return rules_.TextTyped(text); }

void CPercentageEdit::FocusLost() {
  // The text the program put there is a rounded percent: handing it back as the value would
  // move the colour just because the focus passed through. Only what the user typed counts.
  const bool edited = EditedByUser();
  SetText(Handle(), rules_.FocusLost(GetText(Handle())));
  if (edited) NotifyParent();
}

UINT CPercentageEdit::ChangeMessage() const { return control_messages::kPercentEditChanged; }

}  // namespace tintara
