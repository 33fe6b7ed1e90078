// The comparator of the slider timing: the least a dialog does to show a new colour in the
// main window's controls. Fourteen edits and a list box, as in Tintara's main window; each
// message kShowValue sets all fourteen texts, refills the list with eight lines and paints
// what changed before it returns, as a slider step in Tintara does: left to a later WM_PAINT,
// the painting would fall outside the timed step.
#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr UINT kShowValue = WM_APP + 1;  // wParam: the value to show
constexpr int kEditCount = 14;
constexpr int kListLines = 8;
constexpr int kFirstEditId = 100;
constexpr int kListId = 200;

void Align(std::vector<WORD>& words) {
  if (words.size() % 2) words.push_back(0);  // DLGITEMTEMPLATE starts on a DWORD boundary
}

void AddText(std::vector<WORD>& words, const wchar_t* text) {
  for (const wchar_t* c = text; *c; ++c) words.push_back(*c);
  words.push_back(0);
}

void AddItem(std::vector<WORD>& words, DWORD style, short x, short y, short cx, short cy, WORD id,
             WORD control_class) {
  Align(words);
  DLGITEMTEMPLATE item{};
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  item.id = id;
  const auto* raw = reinterpret_cast<const WORD*>(&item);
  words.insert(words.end(), raw, raw + sizeof item / sizeof(WORD));
  words.push_back(0xFFFF);
  words.push_back(control_class);  // 0x0081 edit, 0x0083 list box
  words.push_back(0);              // no text
  words.push_back(0);              // no creation data
}

std::vector<WORD> MakeTemplate() {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  auto* dlg = reinterpret_cast<DLGTEMPLATE*>(words.data());
  dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_CENTER | DS_SETFONT;
  dlg->cdit = kEditCount + 1;
  dlg->cx = 191;
  dlg->cy = 106;
  words.push_back(0);  // no menu
  words.push_back(0);  // standard class
  AddText(words, L"Refresh dialog");
  words.push_back(9);  // the main window's font
  AddText(words, L"\x5B8B\x4F53");
  for (int i = 0; i < kEditCount; ++i) {
    const short x = static_cast<short>(50 + 20 * (i % 4));
    const short y = static_cast<short>(2 + 14 * (i / 4));
    AddItem(words, ES_CENTER | ES_AUTOHSCROLL | WS_BORDER, x, y, 18, 12,
            static_cast<WORD>(kFirstEditId + i), 0x0081);
  }
  AddItem(words, LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER, 3, 58, 124, 30, kListId, 0x0083);
  return words;
}

void Show(HWND dialog, int value) {
  wchar_t text[64];
  for (int i = 0; i < kEditCount; ++i) {
    std::swprintf(text, 64, i % 3 ? L"%d%%" : L"%d", (value + 7 * i) % 256);
    SetDlgItemTextW(dialog, kFirstEditId + i, text);
  }
  const HWND list = GetDlgItem(dialog, kListId);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (int line = 0; line < kListLines; ++line) {
    std::swprintf(text, 64, L"[%%R,%%G,%%B]%d,%d,157,102", line, value);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wp, LPARAM) {
  switch (message) {
    case WM_CLOSE: EndDialog(dialog, IDOK); return TRUE;
    case kShowValue: Show(dialog, static_cast<int>(wp)); return TRUE;
  }
  return message == WM_INITDIALOG;
}

}  // namespace

// The edits and the list box of common controls 6, as Tintara gets them from its manifest:
// wine's older built-in controls are another implementation with other costs.
void UseTintarasControls() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring tintara = path;
  tintara = tintara.substr(0, tintara.find_last_of(L'\\')) + L"\\..\\Tintara.exe";
  ACTCTXW context = {sizeof context};
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = tintara.c_str();
  context.lpResourceName = MAKEINTRESOURCEW(1);  // the process manifest
  const HANDLE activation = CreateActCtxW(&context);
  ULONG_PTR cookie = 0;
  if (activation != INVALID_HANDLE_VALUE) ActivateActCtx(activation, &cookie);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  UseTintarasControls();
  std::vector<WORD> words = MakeTemplate();
  return static_cast<int>(DialogBoxIndirectParamW(
      instance, reinterpret_cast<DLGTEMPLATE*>(words.data()), nullptr, DialogProc, 0));
}
