#include "win/controls/integer_edit.h"

#include "core/controls/control_messages.h"
#include "win/platform/text.h"

namespace tintara {

bool CIntegerEdit::Accepts(std::string_view text, bool hasSelection, char typed) const {
  return rules_.Accepts(text, hasSelection, typed);
}

bool CIntegerEdit::TextChanged(std::string_view text) { return rules_.TextTyped(text); }

void CIntegerEdit::FocusLost() {
  const std::optional<IntegerEditCorrection> correction = rules_.FocusLost(GetText(Handle()));
  if (!correction) return;
  SetText(Handle(), correction->text);
  NotifyParent();
  // A window on its way out is hidden first: it gets the corrected value, but no box and no
  // focus taken back while it goes.
  const HWND parent = GetParent(Handle());
  if (!IsWindowVisible(parent)) return;
  ShowMessage(parent, correction->message, kRangeCorrectionCaption, MB_OK | MB_ICONEXCLAMATION);
  SetFocus(Handle());
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

UINT CIntegerEdit::ChangeMessage() const { return control_messages::kIntegerEditChanged; }

}  // namespace tintara
