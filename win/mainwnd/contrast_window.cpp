#include "win/mainwnd/contrast_window.h"

#include "core/mainwnd/contrast_checker.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/controls/paint_tools.h"
#include "win/platform/clipboard_text.h"

namespace tintara {
namespace {

// Large text as the guidelines count it: 18 points.
constexpr int kLargeTextPoints = 18;

}  // namespace

CContrastWindow::CContrastWindow() : CDialogBase(IDD_CONTRAST) {}

void CContrastWindow::Show(HWND owner, ColorValue text, ColorValue background, SwapColors swap) {
  swap_ = std::move(swap);
  if (!Handle() && !Create(owner)) return;
  Follow(text, background);
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void CContrastWindow::Follow(ColorValue text, ColorValue background) {
  if (!Handle()) return;
  text_ = text;
  background_ = background;
  for (CColorButton* sample : {&normal_sample_, &large_sample_}) {
    // The same colours lit: the pointer over a sample must not change what it shows.
    if (sample->Background() == background && sample->TextColor() == text) continue;
    sample->SetColors(background, text);
    sample->SetHotColors(background, text);
  }
  const ContrastReport report = DescribeContrast(text, background);
  SetText(Item(IDC_CONTRAST_RATIO), report.ratioLine);
  SetText(Item(IDC_CONTRAST_NORMAL), report.normalLine);
  SetText(Item(IDC_CONTRAST_LARGE), report.largeLine);
}

INT_PTR CContrastWindow::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp));
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    case WM_CLOSE: ShowWindow(Handle(), SW_HIDE); return TRUE;
    case WM_DESTROY: return OnDestroy();
  }
  return FALSE;
}

INT_PTR CContrastWindow::OnInitDialog() {
  SetIcons(IDI_TINTARA);
  normal_sample_.Attach(Handle(), IDC_CONTRAST_NORMAL_SAMPLE);
  large_sample_.Attach(Handle(), IDC_CONTRAST_LARGE_SAMPLE);
  SetText(normal_sample_.Handle(), kNormalSampleText);
  SetText(large_sample_.Handle(), kLargeSampleText);
  large_font_ = CreateSongtiFont(kLargeTextPoints);
  if (large_font_) {
    SendMessageW(large_sample_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(large_font_), FALSE);
  }
  return TRUE;
}

INT_PTR CContrastWindow::OnCommand(UINT id) {
  switch (id) {
    case IDCANCEL: ShowWindow(Handle(), SW_HIDE); return TRUE;  // Esc
    case IDOK: return TRUE;                                     // Enter closes nothing
    case IDC_CONTRAST_SWAP:
      if (swap_) swap_();
      return TRUE;
    case IDC_CONTRAST_COPY: Copy(); return TRUE;
  }
  return FALSE;
}

INT_PTR CContrastWindow::OnDestroy() {
  if (large_font_) DeleteObject(large_font_);
  large_font_ = nullptr;
  return FALSE;
}

void CContrastWindow::Copy() const {
  PutTextOnClipboard(Handle(), ContrastCopyText(DescribeContrast(text_, background_)));
}

}  // namespace tintara
