#include "win/controls/control_base.h"

#include <commctrl.h>

namespace tintara {
namespace {

// One subclass per control; the procedure and this id together identify it.
constexpr UINT_PTR kSubclassId = 1;
// The object of a control, found by the parent when it reflects a message. (GetWindowSubclass
// would do, but comctl32 exports it by ordinal only.)
constexpr wchar_t kObjectProperty[] = L"Tintara.Control";

}  // namespace

CControlBase::~CControlBase() { Detach(); }

bool CControlBase::Attach(HWND dialog, int id) {
  Detach();
  const HWND control = GetDlgItem(dialog, id);
  if (!control || !SetPropW(control, kObjectProperty, this)) return false;
  if (!SetWindowSubclass(control, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    RemovePropW(control, kObjectProperty);
    return false;
  }
  window_ = control;
  return true;
}

void CControlBase::Detach() {
  if (!window_) return;
  RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
  RemovePropW(window_, kObjectProperty);
  window_ = nullptr;
}

CControlBase* CControlBase::FromHandle(HWND control) {
  return control ? static_cast<CControlBase*>(GetPropW(control, kObjectProperty)) : nullptr;
}

bool CControlBase::OnDrawItem(const DRAWITEMSTRUCT&) { return false; }

bool CControlBase::OnMeasureItem(MEASUREITEMSTRUCT&) { return false; }

HBRUSH CControlBase::OnCtlColor(HDC) { return nullptr; }

LRESULT CControlBase::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  return DefaultProc(message, wp, lp);
}

LRESULT CControlBase::DefaultProc(UINT message, WPARAM wp, LPARAM lp) const {
  return DefSubclassProc(window_, message, wp, lp);
}

LRESULT CALLBACK CControlBase::SubclassProc(HWND window, UINT message, WPARAM wp, LPARAM lp,
                                            UINT_PTR, DWORD_PTR reference) {
  auto* self = reinterpret_cast<CControlBase*>(reference);
  if (message == WM_NCDESTROY) {
    // The window goes before its object: let go of it so the object never touches it again.
    self->Detach();
    return DefSubclassProc(window, message, wp, lp);
  }
  return self->HandleMessage(message, wp, lp);
}

}  // namespace tintara
