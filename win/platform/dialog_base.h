#pragma once
// The base of every dialog of the program. It stores `this` in the window when the dialog is
// created and hands every message to the derived class's HandleMessage, whose switch unpacks
// the parameters once per message and calls a named handler:
//
//   case WM_COMMAND: return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
//
// Owner-drawn and coloured controls paint themselves: the derived class passes WM_DRAWITEM,
// WM_MEASUREITEM and WM_CTLCOLOR* to the Reflect* helpers, which hand them to the control's
// own object (CControlBase).
//
// A dialog procedure returns TRUE for a handled message and FALSE for the dialog manager's
// default; a message with a result of its own returns SetMessageResult(result).

#include <windows.h>

#include <string_view>

namespace tintara {

// The error box for a window that could not be made, naming it (GBK); DoModal and Create show
// it for the dialogs.
void ShowWindowNotCreated(HWND owner, std::string_view name);

class CDialogBase {
 public:
  explicit CDialogBase(UINT template_id) : template_id_(template_id) {}
  virtual ~CDialogBase();
  CDialogBase(const CDialogBase&) = delete;
  CDialogBase& operator=(const CDialogBase&) = delete;

  // Runs the dialog modally in a message loop of its own, so that PreTranslateMessage sees
  // every message before the dialog manager does (accelerators, the message pre-filter).
  // Returns the value given to EndDialog, or -1 when the dialog could not be created (which a
  // box has told).
  INT_PTR DoModal(HWND owner);
  // Leaves the modal loop, which then destroys the window.
  void EndDialog(INT_PTR result);
  // Creates the dialog modeless and hidden, owned by `owner`; false when it could not be
  // created. Its messages come through the message loop that runs, and the modal loop of any
  // dialog of the program gives it the dialog manager's keyboard handling (Tab, Enter, Esc,
  // mnemonics). A failure is told by a box.
  bool Create(HWND owner);
  // Destroys a modeless dialog's window (nothing when there is none); the object stays and may
  // create it again.
  void Destroy();

  HWND Handle() const { return window_; }
  // What the program calls the dialog (GBK): its caption, or what the user knows it by.
  std::string_view Name() const;
  HWND Item(int id) const { return GetDlgItem(window_, id); }

  // The dialog procedure of a property page made from this object: its WM_INITDIALOG carries
  // the page's PROPSHEETPAGE, whose lParam is the object. The sheet creates and destroys the
  // window; DoModal is not used.
  static INT_PTR CALLBACK PageDialogProc(HWND window, UINT message, WPARAM wp, LPARAM lp);

 protected:
  virtual INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) = 0;
  // True when the message was dealt with and must not be dispatched.
  virtual bool PreTranslateMessage(MSG& message);
  // Whether the dialog manager handles this modeless dialog's keys (Tab, Enter, Esc, the
  // arrows, mnemonics) when another dialog's loop runs. False for a window that takes those
  // keys itself.
  virtual bool UsesDialogKeys() const { return true; }

  INT_PTR ReflectDrawItem(const DRAWITEMSTRUCT* item) const;
  INT_PTR ReflectMeasureItem(MEASUREITEMSTRUCT* item) const;
  INT_PTR ReflectCtlColor(HDC dc, HWND control) const;
  INT_PTR SetMessageResult(LRESULT result) const;

  // Icon resource `icon_id` as the big and the small window icon.
  void SetIcons(UINT icon_id) const;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void RunMessageLoop();
  // Hands a key for a modeless dialog of the program, other than the one whose loop runs, to
  // the dialog manager; true when it took it.
  static bool IsModelessDialogMessage(HWND loop_dialog, MSG& message);

  const UINT template_id_;
  HWND window_ = nullptr;
  bool ended_ = false;
  bool made_hidden_ = false;  // by DoModal or Create, not as a property sheet's page
  INT_PTR result_ = IDCANCEL;
};

}  // namespace tintara
