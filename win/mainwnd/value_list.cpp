#include "win/mainwnd/value_list.h"

#include <string>

#include "core/mainwnd/tintara_dlg_ids.h"
#include "win/platform/text.h"
#include "win/platform/clipboard_text.h"
#include "win/platform/user_message_box.h"
#include "resources/resource.h"

namespace tintara {

static_assert(main_window_ids::kValueList == IDC_VALUE_LIST &&
              main_window_ids::kInputBox == IDC_INPUT_BOX);

void CValueList::Attach(HWND dialog) {
  dialog_ = dialog;
  list_ = GetDlgItem(dialog, main_window_ids::kValueList);
  input_ = GetDlgItem(dialog, main_window_ids::kInputBox);
}

ValueListFocus FocusOfList(HWND list) {
  ValueListFocus focus;
  focus.focused = list && GetFocus() == list;
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selected != LB_ERR) focus.selectedLine = static_cast<size_t>(selected);
  return focus;
}

void CValueList::Copy() const {
  const ValueListFocus focus = FocusOfList(list_);
  PutTextOnClipboard(dialog_, model_.CopyText(focus.focused ? focus.selectedLine : std::nullopt));
}

void CValueList::Paste() const {
  const std::optional<std::string> text = ReadClipboardText(dialog_);
  if (model_.Paste(text) == PasteResult::kRefused) {
    FailureBeep("[CValueList::Paste]Error beep: the clipboard's text of " +
                std::to_string(text->size()) + " bytes is no colour in the paste format.");
  }
}

bool CValueList::OnEnter(HWND focus) const {
  if (!focus || focus != input_) return false;
  if (const std::optional<UserMessage> error = model_.ConfirmInput(GetText(input_))) {
    // Every refusal of the colour text reader comes with the error beep.
    FailureBeep(
        "[CValueList::OnEnter]Error beep: the input box's text is no colour in the "
        "input format.");
    ShowUserMessage(dialog_, *error);
  }
  return true;
}

void CValueList::Show(const DisplayChanges& changes) {
  if (changes.valueListLines) {
    // No drawing between the reset and the last line: the list would flicker on every step of
    // a slider drag.
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const ValueListLine& line : model_.ValueList()) {
      // Inserted at the end, never sorted: the lines follow the order of ColorFormats.
      SendMessageW(list_, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(ToWide(line.text).c_str()));
    }
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  } else if (changes.valueListRefilled) {
    // The same lines again: the list as a refill leaves it, no line selected, the first on top.
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageW(list_, LB_SETTOPINDEX, 0, 0);
  }
}

void CValueList::FailureBeep(const std::string& diagnostic) const {
  if (!model_.CurrentSettings().BeepWhenError) return;
  ErrorBeep();
  OutputDebugStringA(diagnostic.c_str());
}

}  // namespace tintara
