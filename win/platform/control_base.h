#pragma once
// The base of the program's own controls. Each one is a standard control from a dialog
// template, subclassed so that its object sees its messages (hover tracking, clicks, keys) and
// paints it when the parent dialog reflects WM_DRAWITEM, WM_MEASUREITEM or WM_CTLCOLOR* to it
// (CDialogBase::Reflect*).

#include <windows.h>

namespace tintara {

class CControlBase {
 public:
  CControlBase() = default;
  virtual ~CControlBase();
  CControlBase(const CControlBase&) = delete;
  CControlBase& operator=(const CControlBase&) = delete;

  // Takes over the dialog's control `id`; false when there is no such control.
  bool Attach(HWND dialog, int id);
  HWND Handle() const { return window_; }

  // The object that took over `control`, or nullptr.
  static CControlBase* FromHandle(HWND control);

  // Reflected by the parent. True when the control painted or measured itself.
  virtual bool OnDrawItem(const DRAWITEMSTRUCT& item);
  virtual bool OnMeasureItem(MEASUREITEMSTRUCT& item);
  // The brush to paint the control with, or nullptr for the dialog manager's default.
  virtual HBRUSH OnCtlColor(HDC dc);

 protected:
  // Every message of the control; the default is the control's own behaviour.
  virtual LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp);
  LRESULT DefaultProc(UINT message, WPARAM wp, LPARAM lp) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void Detach();

  HWND window_ = nullptr;
  WNDPROC previous_proc_ = nullptr;  // the control's procedure before this object took over
};

}  // namespace tintara
