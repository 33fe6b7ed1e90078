#include "win/platform/control_base.h"

namespace tintara {
namespace {

// The object of a control lives in the window's user-data slot, which belongs to the program
// that made the window, and the object's procedure replaces the control's own. Both are read
// from the window itself; comctl32's subclassing and window properties instead ask the window
// server under wine, on every message and every reflected paint, and made each message to a
// control two to three times as slow there.
CControlBase* ObjectOf(HWND window) {
  return reinterpret_cast<CControlBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

CControlBase::~CControlBase() { Detach(); }

bool CControlBase::Attach(HWND dialog, int id) {
  Detach();
  const HWND control = GetDlgItem(dialog, id);
  // A control whose slot is taken is another object's.
  if (!control || ObjectOf(control)) return false;
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
  if (!previous) {
    SetWindowLongPtrW(control, GWLP_USERDATA, 0);
    return false;
  }
  previous_proc_ = previous;
  window_ = control;
  return true;
}

void CControlBase::Detach() {
  if (!window_) return;
  // A tooltip may have subclassed the control over this object (TTF_SUBCLASS): its procedure
  // then keeps calling WindowProc, which hands every message to the class's own procedure
  // (what this object replaced).
  if (GetWindowLongPtrW(window_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProc)) {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_proc_));
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
  previous_proc_ = nullptr;
}

CControlBase* CControlBase::FromHandle(HWND control) {
  // Only Attach fills the slot of the program's controls, and the window's end empties it. The
  // procedure is not asked: a tooltip that subclasses the control (TTF_SUBCLASS) puts its own
  // in front of this class's, which still runs behind it.
  return control ? ObjectOf(control) : nullptr;
}

bool CControlBase::OnDrawItem(const DRAWITEMSTRUCT&) { return false; }

bool CControlBase::OnMeasureItem(MEASUREITEMSTRUCT&) { return false; }

HBRUSH CControlBase::OnCtlColor(HDC) { return nullptr; }

LRESULT CControlBase::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  return DefaultProc(message, wp, lp);
}

LRESULT CControlBase::DefaultProc(UINT message, WPARAM wp, LPARAM lp) const {
  return CallWindowProcW(previous_proc_, window_, message, wp, lp);
}

LRESULT CALLBACK CControlBase::WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  CControlBase* self = ObjectOf(window);
  if (!self) {
    const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
    return CallWindowProcW(own, window, message, wp, lp);
  }
  if (message == WM_NCDESTROY) {
    // The window goes before its object: let go of it so the object never touches it again.
    const WNDPROC previous = self->previous_proc_;
    self->Detach();
    return CallWindowProcW(previous, window, message, wp, lp);
  }
  return self->HandleMessage(message, wp, lp);
}

}  // namespace tintara
