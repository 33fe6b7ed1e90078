#include "win/dialogs/about_dlg.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "core/app/product_info.h"
#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr std::array<int, 5> kLabelIds = {IDC_ABOUT_SLOGAN, IDC_ABOUT_NAME, IDC_ABOUT_VERSION,
                                          IDC_ABOUT_THANKS, IDC_ABOUT_FREE};
// The link's tip shows after half a second, dark text on the dialog's grey.
constexpr int kTipDelayMs = 500;
constexpr COLORREF kTipBackground = RGB(214, 211, 206);
constexpr COLORREF kTipText = RGB(0, 0, 0);

}  // namespace

CAboutDlg::CAboutDlg() : CDialogBase(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() {
  if (tip_) DestroyWindow(tip_);
}

INT_PTR CAboutDlg::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp));
    case WM_CLOSE: EndDialog(IDCANCEL); return TRUE;
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    case WM_CTLCOLORSTATIC:
      return ReflectCtlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
  }
  return FALSE;
}

INT_PTR CAboutDlg::OnInitDialog() {
  SetIcons(IDI_ABOUT);
  picture_.Attach(Handle(), IDC_ABOUT_PICTURE, IDR_ABOUT_PICTURE, L"BMP");
  for (size_t i = 0; i < kLabelIds.size(); ++i) labels_[i].Attach(Handle(), kLabelIds[i]);
  link_.Attach(Handle(), IDC_ABOUT_LINK, ToWide(product::kWebSite));
  CreateLinkTip();
  drawn_.Attach(Handle());
  return TRUE;
}

void CAboutDlg::CreateLinkTip() {
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(),
                         nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tip_) return;
  // A themed tip ignores the colours it is given.
  SetWindowTheme(tip_, L"", L"");
  std::wstring text = LoadWideString(IDS_ABOUT_LINK_TIP);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tip is fed the link's mouse messages from the dialog's loop (PreTranslateMessage):
  // subclassing the link for it would hide the link's own procedure, and with it the link's
  // colours, from the dialog.
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(link_.Handle());
  tool.lpszText = text.data();
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, kTipDelayMs);
  SendMessageW(tip_, TTM_SETTIPBKCOLOR, kTipBackground, 0);
  SendMessageW(tip_, TTM_SETTIPTEXTCOLOR, kTipText, 0);
}

bool CAboutDlg::PreTranslateMessage(MSG& message) {
  if (tip_ && message.hwnd == link_.Handle() && message.message >= WM_MOUSEFIRST &&
      message.message <= WM_MOUSELAST) {
    MSG relayed = message;
    SendMessageW(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
  return false;
}

INT_PTR CAboutDlg::OnCommand(UINT id) {
  switch (id) {
    case IDOK:
    case IDCANCEL: EndDialog(id); return TRUE;
  }
  return FALSE;
}

}  // namespace tintara
