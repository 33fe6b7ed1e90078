#include "win/app/splash_dlg.h"

#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr INT_PTR kClosedReady = 1;
constexpr INT_PTR kClosedNoTimer = 2;

}  // namespace

CSplashDlg::CSplashDlg(const std::atomic<bool>& ready) : CDialogBase(IDD_SPLASH), ready_(ready) {}

INT_PTR CSplashDlg::HandleMessage(UINT message, WPARAM wp, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_TIMER: return OnTimer(static_cast<UINT_PTR>(wp));
    case WM_SETCURSOR: return OnSetCursor();
  }
  return FALSE;
}

INT_PTR CSplashDlg::OnInitDialog() {
  SetIcons(IDI_TINTARA);
  // The template makes it a top-most tool window.
  waiting_ = true;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  if (!SetTimer(Handle(), kReadyPollTimer, kReadyPollMilliseconds, nullptr)) {
    waiting_ = false;
    ShowMessage(Handle(), LoadGbkString(IDS_TIMER_FAILED), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
    Close(kClosedNoTimer);
  }
  return TRUE;
}

INT_PTR CSplashDlg::OnTimer(UINT_PTR id) {
  if (id != kReadyPollTimer || !ready_.load()) return FALSE;
  KillTimer(Handle(), kReadyPollTimer);
  Close(kClosedReady);
  return TRUE;
}

INT_PTR CSplashDlg::OnSetCursor() {
  if (!waiting_) return FALSE;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return SetMessageResult(TRUE);
}

void CSplashDlg::Close(INT_PTR result) {
  waiting_ = false;
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  EndDialog(result);
}

}  // namespace tintara
