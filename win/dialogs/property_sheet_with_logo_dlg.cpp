#include "win/dialogs/property_sheet_with_logo_dlg.h"

#include <commctrl.h>

#include <array>
#include <set>
#include <string>

#include "resources/resource.h"
#include "win/platform/dialog_base.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

constexpr std::wstring_view kLogoText = L"Huemira";
constexpr int kLogoFontHeight = 24;
constexpr int kLogoGap = 4;  // between the logo's strip and the OK button

}  // namespace

CPropertySheetWithLogoDlg::CPropertySheetWithLogoDlg(Settings& settings,
                                                     std::vector<ColorScheme>& schemes,
                                                     std::function<bool()> register_hot_key,
                                                     int& active_page)
    : general_(settings, schemes),
      get_color_(settings, std::move(register_hot_key)),
      color_format_(settings),
      maintain_(settings),
      active_page_(active_page) {}

CPropertySheetWithLogoDlg::~CPropertySheetWithLogoDlg() {
  if (sheet_) DestroyWindow(sheet_);
  if (logo_font_) DeleteObject(logo_font_);
}

void CPropertySheetWithLogoDlg::DoModal(HWND owner) {
  if (active_page_ < 0 || active_page_ >= kPageCount) active_page_ = 0;
  sheet_ = Create(owner);
  if (!sheet_) {
    ShowWindowNotCreated(owner, LoadGbkString(IDS_SETTINGS_SHEET_TITLE));
    return;
  }
  TellMissingPages();
  const bool disable_owner = owner && IsWindowEnabled(owner);
  if (disable_owner) EnableWindow(owner, FALSE);
  SetWindowSubclass(sheet_, LogoProc, kLogoSubclassId, reinterpret_cast<DWORD_PTR>(this));
  drawn_.Attach(sheet_);
  CreateLogoFont();
  InvalidateRect(sheet_, nullptr, TRUE);
  RunMessageLoop();
  // The owner is enabled again before the sheet goes, so that it gets the activation.
  if (disable_owner) EnableWindow(owner, TRUE);
  RemoveWindowSubclass(sheet_, LogoProc, kLogoSubclassId);
  DestroyWindow(sheet_);
  sheet_ = nullptr;
}

std::array<CSettingsPage*, CPropertySheetWithLogoDlg::kPageCount>
CPropertySheetWithLogoDlg::Pages() {
  return {&general_, &get_color_, &color_format_, &maintain_};
}

HWND CPropertySheetWithLogoDlg::Create(HWND owner) {
  const std::array<CSettingsPage*, kPageCount> pages = Pages();
  std::array<PROPSHEETPAGEW, kPageCount> descriptions{};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    descriptions[i] = pages[i]->Describe(static_cast<int>(i), active_page_);
  }
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The caption exactly as the string table has it: without PSH_PROPTITLE the sheet adds no
  // "属性" of its own.
  const std::wstring caption = LoadWideString(IDS_SETTINGS_SHEET_TITLE);
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USEHICON | PSH_NOCONTEXTHELP;
  header.hwndParent = owner;
  header.hInstance = instance;
  header.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TINTARA), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  header.pszCaption = caption.c_str();
  header.nPages = kPageCount;
  header.nStartPage = static_cast<UINT>(active_page_);
  header.ppsp = descriptions.data();
  const INT_PTR sheet = PropertySheetW(&header);
  return sheet > 0 ? reinterpret_cast<HWND>(sheet) : nullptr;
}

void CPropertySheetWithLogoDlg::TellMissingPages() {
  // The platform leaves out a page it could not make and opens the others; the tabs are those
  // it made, under the pages' captions.
  const HWND tabs = PropSheet_GetTabControl(sheet_);
  const int count = TabCtrl_GetItemCount(tabs);
  if (count >= kPageCount) return;
  std::set<std::wstring> shown;
  for (int i = 0; i < count; ++i) {
    std::array<wchar_t, 64> text{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    if (TabCtrl_GetItem(tabs, i, &item)) shown.insert(text.data());
  }
  for (const CSettingsPage* page : Pages()) {
    if (!shown.contains(ToWide(page->Name()))) ShowWindowNotCreated(sheet_, page->Name());
  }
}

void CPropertySheetWithLogoDlg::RunMessageLoop() {
  MSG message;
  // A modeless sheet has no page once OK or Cancel has closed it.
  while (PropSheet_GetCurrentPageHwnd(sheet_)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // Keep the quit request for whichever loop runs outside this one.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (SwallowsKey(message) || PropSheet_IsDialogMessage(sheet_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool CPropertySheetWithLogoDlg::SwallowsKey(const MSG& message) const {
  return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
         PropSheet_GetCurrentPageHwnd(sheet_) == general_.Handle() && IsChild(sheet_, message.hwnd);
}

LRESULT CALLBACK CPropertySheetWithLogoDlg::LogoProc(HWND window, UINT message, WPARAM wp,
                                                     LPARAM lp, UINT_PTR, DWORD_PTR reference) {
  if (message == WM_DRAWITEM) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    CControlBase* button = CControlBase::FromHandle(item.hwndItem);
    if (button && button->OnDrawItem(item)) return TRUE;
  }
  const LRESULT result = DefSubclassProc(window, message, wp, lp);
  if (message == WM_PAINT)
    reinterpret_cast<const CPropertySheetWithLogoDlg*>(reference)->PaintLogo();
  return result;
}

void CPropertySheetWithLogoDlg::CreateLogoFont() {
  if (logo_font_) DeleteObject(logo_font_);
  logo_font_ = CreateFontW(kLogoFontHeight, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Arial");
}

void CPropertySheetWithLogoDlg::PaintLogo() const {
  if (kLogoText.empty() || !logo_font_) return;
  RECT tab{};
  RECT ok{};
  const HWND ok_button = GetDlgItem(sheet_, IDOK);
  if (!ok_button || !GetWindowRect(PropSheet_GetTabControl(sheet_), &tab) ||
      !GetWindowRect(ok_button, &ok)) {
    return;
  }
  MapWindowPoints(HWND_DESKTOP, sheet_, reinterpret_cast<POINT*>(&tab), 2);
  MapWindowPoints(HWND_DESKTOP, sheet_, reinterpret_cast<POINT*>(&ok), 2);
  // The strip below the tab control, left of the OK button and level with it.
  RECT strip{tab.left, ok.top, ok.left - kLogoGap, ok.bottom};
  const HDC dc = GetDC(sheet_);
  const HGDIOBJ old_font = SelectObject(dc, logo_font_);
  SetBkMode(dc, TRANSPARENT);
  constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  RECT raised = strip;
  OffsetRect(&raised, 1, 1);
  SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
  DrawTextW(dc, kLogoText.data(), static_cast<int>(kLogoText.size()), &raised, kFormat);
  SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
  DrawTextW(dc, kLogoText.data(), static_cast<int>(kLogoText.size()), &strip, kFormat);
  SelectObject(dc, old_font);
  ReleaseDC(sheet_, dc);
}

}  // namespace tintara
