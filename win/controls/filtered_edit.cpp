#include "win/controls/filtered_edit.h"

#include <string>
#include <string_view>

#include "win/platform/text.h"

namespace tintara {
namespace {

// Nothing beyond ASCII is a digit, a sign or a control key the rules know.
constexpr WPARAM kLastAsciiChar = 0x7F;
// No component value is longer; the rest of a huge clipboard text is not worth filtering.
constexpr std::size_t kMaxPastedChars = 64;

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

LRESULT CFilteredEdit::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_CHAR: return OnChar(wp, lp);
    case WM_PASTE: return OnPaste();
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO: return OnEditedByDefault(message, wp, lp);
    case WM_KILLFOCUS: return OnKillFocus(wp, lp);
  }
  return DefaultProc(message, wp, lp);
}

void CFilteredEdit::NotifyParent() const {
  PostMessageW(GetParent(Handle()), ChangeMessage(), reinterpret_cast<WPARAM>(Handle()), 0);
}

bool CFilteredEdit::EditedByUser() const { return SendMessageW(Handle(), EM_GETMODIFY, 0, 0) != 0; }

bool CFilteredEdit::ReadOnly() const {
  return (GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY) != 0;
}

bool CFilteredEdit::HasSelection() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return start != end;
}

LRESULT CFilteredEdit::OnChar(WPARAM wp, LPARAM lp) {
  // A read-only edit takes nothing, so there is nothing new to read.
  if (ReadOnly()) return DefaultProc(WM_CHAR, wp, lp);
  if (wp > kLastAsciiChar) return 0;
  if (!Accepts(GetText(Handle()), HasSelection(), static_cast<char>(wp))) return 0;
  const LRESULT result = DefaultProc(WM_CHAR, wp, lp);
  if (TextChanged(GetText(Handle()))) NotifyParent();
  return result;
}

LRESULT CFilteredEdit::OnPaste() {
  if (ReadOnly()) return DefaultProc(WM_PASTE, 0, 0);
  // As if typed: each character meets the same rules, against the text the ones before it made.
  const std::wstring text = ClipboardText(Handle());
  for (const wchar_t c : std::wstring_view(text).substr(0, kMaxPastedChars)) OnChar(c, 0);
  return 0;
}

LRESULT CFilteredEdit::OnEditedByDefault(UINT message, WPARAM wp, LPARAM lp) {
  const LRESULT result = DefaultProc(message, wp, lp);
  if (!ReadOnly() && TextChanged(GetText(Handle()))) NotifyParent();
  return result;
}

LRESULT CFilteredEdit::OnKillFocus(WPARAM wp, LPARAM lp) {
  const LRESULT result = DefaultProc(WM_KILLFOCUS, wp, lp);
  FocusLost();
  return result;
}

}  // namespace tintara
