#include "win/platform/dialog_base.h"

#include <prsht.h>

#include <string_view>

#include "core/controls/window_text.h"
#include "resources/resource.h"
#include "win/platform/control_base.h"
#include "win/platform/drawn_menu_item.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

// What the box that says a dialog could not be made calls it: its caption, or what the user
// knows it by.
struct DialogName {
  UINT template_id;
  std::string_view name;
};
constexpr DialogName kDialogNames[] = {
    {IDD_TINTARA_DIALOG, "Huemira"},
    {IDD_SPLASH, "启动画面"},
    {IDD_ABOUTBOX, "关于 Huemira"},
    {IDD_COMPACT_COLOR, "取色窗口"},
    {IDD_ZOOM, "取色时放大窗口"},
    {IDD_COLOR_AROUND, "取色点周围颜色"},
    {IDD_REGION_PICK, "区域取色"},
    {IDD_COLLECTION, "颜色收藏夹"},
    {IDD_SELECT_GROUP, "选择颜色分组"},
    {IDD_PALETTE, "调色器"},
    {IDD_COMMON_COLORS, "获取常见颜色"},
    {IDD_SETTINGS_GENERAL, "一般设置"},
    {IDD_SETTINGS_GET_COLOR, "取色设置"},
    {IDD_SETTINGS_COLOR_FORMAT, "颜色格式"},
    {IDD_SETTINGS_MAINTAIN_FORMATS, "维护格式"},
};

}  // namespace

std::string_view CDialogBase::Name() const {
  for (const DialogName& dialog : kDialogNames) {
    if (dialog.template_id == template_id_) return dialog.name;
  }
  return "Huemira";
}

void ShowWindowNotCreated(HWND owner, std::string_view name) {
  ShowMessage(owner, WindowNotCreatedText(name), IDS_ERROR_TITLE, MB_OK | MB_ICONERROR);
}

CDialogBase::~CDialogBase() {
  if (window_) {
    SetWindowLongPtrW(window_, DWLP_USER, 0);
    DestroyWindow(window_);
  }
}

INT_PTR CDialogBase::DoModal(HWND owner) {
  ended_ = false;
  made_hidden_ = true;
  result_ = IDCANCEL;
  if (!CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(template_id_), owner,
                          DialogProc, reinterpret_cast<LPARAM>(this))) {
    ShowWindowNotCreated(owner, Name());
    return -1;
  }
  // The set-up may already have ended the dialog (a failed initialisation).
  const bool disable_owner = owner && IsWindowEnabled(owner);
  if (!ended_) {
    if (disable_owner) EnableWindow(owner, FALSE);
    ShowWindow(window_, SW_SHOWNORMAL);
    RunMessageLoop();
    // The owner is enabled again before this window goes, so that it gets the activation.
    if (disable_owner) EnableWindow(owner, TRUE);
  }
  if (window_) DestroyWindow(window_);
  return result_;
}

void CDialogBase::RunMessageLoop() {
  MSG message;
  while (!ended_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // Keep the quit request for whichever loop runs outside this one.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (PreTranslateMessage(message) || IsDialogMessageW(window_, &message) ||
        IsModelessDialogMessage(window_, message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void CDialogBase::EndDialog(INT_PTR result) {
  result_ = result;
  ended_ = true;
  // Wakes the loop up if it is waiting for a message.
  if (window_) PostMessageW(window_, WM_NULL, 0, 0);
}

bool CDialogBase::Create(HWND owner) {
  if (window_) return true;
  ended_ = false;
  made_hidden_ = true;
  if (CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(template_id_), owner,
                         DialogProc, reinterpret_cast<LPARAM>(this))) {
    return true;
  }
  ShowWindowNotCreated(owner, Name());
  return false;
}

void CDialogBase::Destroy() {
  if (window_) DestroyWindow(window_);
}

bool CDialogBase::PreTranslateMessage(MSG&) { return false; }

bool CDialogBase::IsModelessDialogMessage(HWND loop_dialog, MSG& message) {
  // A modeless dialog has no message loop of its own: the keys that move the focus, press the
  // default button or close it reach it through whichever loop runs. Only the program's own
  // dialogs are asked, through their objects.
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (!root || root == loop_dialog ||
      GetWindowLongPtrW(root, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(&DialogProc)) {
    return false;
  }
  const auto* dialog = reinterpret_cast<const CDialogBase*>(GetWindowLongPtrW(root, DWLP_USER));
  return dialog && dialog->UsesDialogKeys() && IsDialogMessageW(root, &message) != FALSE;
}

INT_PTR CDialogBase::ReflectDrawItem(const DRAWITEMSTRUCT* item) const {
  // A menu item's object is the drawn menu that took it over.
  if (item->CtlType == ODT_MENU) return CDrawnMenuItem::DrawItem(*item);
  CControlBase* control = CControlBase::FromHandle(item->hwndItem);
  return control && control->OnDrawItem(*item);
}

INT_PTR CDialogBase::ReflectMeasureItem(MEASUREITEMSTRUCT* item) const {
  if (item->CtlType == ODT_MENU) return CDrawnMenuItem::MeasureItem(*item);
  CControlBase* control = CControlBase::FromHandle(Item(static_cast<int>(item->CtlID)));
  return control && control->OnMeasureItem(*item);
}

INT_PTR CDialogBase::ReflectCtlColor(HDC dc, HWND control) const {
  CControlBase* object = CControlBase::FromHandle(control);
  // A dialog procedure returns the brush itself for WM_CTLCOLOR*.
  return object ? reinterpret_cast<INT_PTR>(object->OnCtlColor(dc)) : FALSE;
}

INT_PTR CDialogBase::SetMessageResult(LRESULT result) const {
  SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
  return TRUE;
}

void CDialogBase::SetIcons(UINT icon_id) const {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // Shared icons belong to the system; they are never destroyed.
  const auto load = [&](int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(icon_id), IMAGE_ICON, size, size, LR_SHARED));
  };
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(load(SM_CXICON)));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(load(SM_CXSMICON)));
}

INT_PTR CALLBACK CDialogBase::DialogProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CDialogBase*>(lp);
    self->window_ = window;
    SetWindowLongPtrW(window, DWLP_USER, lp);
  }
  // Messages before WM_INITDIALOG (WM_SETFONT among them) have no object yet.
  auto* self = reinterpret_cast<CDialogBase*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!self) return FALSE;
  const INT_PTR result = self->HandleMessage(message, wp, lp);
  // DoModal and Create make every dialog hidden. Given the focus now, a dialog would take the
  // activation while it cannot be seen: a modeless one from the window the user works in (while
  // a pick holds the mouse, say), a modal one before it is the foreground window, so that its
  // caption stays drawn inactive once it shows (showing an active window activates nothing).
  // Each takes the focus when first activated, as the dialog manager does for every dialog.
  if (message == WM_INITDIALOG && self->made_hidden_) return FALSE;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->window_ = nullptr;
    self->ended_ = true;
  }
  return result;
}

INT_PTR CALLBACK CDialogBase::PageDialogProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_INITDIALOG) lp = reinterpret_cast<const PROPSHEETPAGEW*>(lp)->lParam;
  return DialogProc(window, message, wp, lp);
}

}  // namespace tintara
