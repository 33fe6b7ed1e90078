// The main window's input: the message pre-filter, the control notifications and the private
// messages of the component edits and the slider. Every handler hands the action to the model
// and then brings the controls in line with it.

#include "win/mainwnd/tintara_dlg.h"

#include "win/mainwnd/window_geometry.h"

namespace tintara {

bool CTintaraDlg::PreTranslateMessage(MSG& message) {
  // The owned windows run in this window's message loop.
  if (compact_.FilterMessage(message)) return true;
  const bool ours = message.hwnd == Handle() || IsChild(Handle(), message.hwnd);
  if (!ours) return false;
  // Accelerators go first, before any other key handling of the window and its controls.
  if (accelerators_ && TranslateAcceleratorW(Handle(), accelerators_, &message)) return true;
  if (!set_up_) return false;
  if (!settings_.CloseToolTip) tooltips_.BeforeMessage(message, model_);
  if (picking_.OnSampleStep(message)) return true;
  switch (message.message) {
    case WM_KEYDOWN: return OnKeyDownFiltered(message.hwnd, message.wParam);
    case WM_LBUTTONDOWN: return OnLeftPressFiltered(message);
    // A quick second press comes as a double-click; for a pick it is a press like any other.
    case WM_LBUTTONDBLCLK: return picking_.DealWithLBtnDown(message);
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE: return picking_.OnMouse(message.message);
  }
  return false;
}

bool CTintaraDlg::OnKeyDownFiltered(HWND target, WPARAM key) {
  // During a pick its keys are the pick's. Esc is swallowed even when none runs: neither Esc
  // nor Enter reaches the dialog manager, so neither can close the main window.
  if (picking_.OnKeyDown(key)) return true;
  switch (key) {
    case VK_RETURN: OnEnter(target); return true;
    case VK_TAB:
      // Shift+Tab goes back through the controls; the mark does not go forward with it.
      if (GetKeyState(VK_SHIFT) >= 0 && get_color_buttons_.OnTab(target)) UpdateControls();
      return false;  // the dialog manager moves the focus as usual
  }
  return false;
}

void CTintaraDlg::OnEnter(HWND focus) {
  if (value_list_.OnEnter(focus)) {
    UpdateControls();
    return;
  }
  // The focus change commits the left edit and selects the next one (EN_SETFOCUS).
  components_.OnEnter(focus);
}

bool CTintaraDlg::OnLeftPressFiltered(const MSG& message) {
  // A press on a get-colour button begins a pick or switches buttons; either way it does not
  // also click the button.
  if (picking_.DealWithLBtnDown(message)) return true;
  const HWND target = message.hwnd;
  // A press on an edit that has the focus already selects it here; on any other edit the
  // focus change does, after the edit that loses the focus has corrected its value.
  if (target == GetFocus() && components_.Select(target)) UpdateControls();
  return false;
}

INT_PTR CTintaraDlg::OnControlNotification(UINT code, HWND control) {
  // The codes of different control kinds overlap (LBN_KILLFOCUS is BN_DOUBLECLICKED), so
  // every handler checks that the control is one of its own.
  switch (code) {
    case BN_CLICKED: return OnButtonClicked(control);
    case BN_DOUBLECLICKED: return OnButtonDoubleClicked(control);
    case EN_SETFOCUS: return OnEditFocus(control);
    case EN_CHANGE: return OnEditChanged(control);
  }
  return FALSE;
}

INT_PTR CTintaraDlg::OnButtonClicked(HWND control) {
  if (const int number = get_color_buttons_.NumberOf(control)) {
    model_.SwitchToGetColorButton(number);
  } else if (control == test_area_.Handle()) {
    test_area_.OnClicked();
  } else {
    return FALSE;
  }
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnButtonDoubleClicked(HWND control) {
  if (control == test_area_.Handle()) {
    test_area_.OnDoubleClicked();
  } else if (!favourites_.OnDoubleClick(control) && !overlay_.OnDoubleClick(control)) {
    return FALSE;
  }
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnEditFocus(HWND edit) {
  if (!components_.Select(edit)) return FALSE;
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnEditChanged(HWND edit) { return components_.OnTextChanged(edit); }

INT_PTR CTintaraDlg::OnIntegerEdit(HWND edit) {
  if (components_.OnIntegerEdit(edit)) UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnPercentEdit(HWND edit) {
  if (components_.OnPercentEdit(edit)) UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnSlider() {
  components_.OnSlider();
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnLeftButtonDown(LPARAM point) {
  if (!favourites_.OnPress(PointFromLParam(point))) {
    MoveByBackground();
    return TRUE;
  }
  UpdateControls();
  return TRUE;
}

INT_PTR CTintaraDlg::OnHotKey(WPARAM id) {
  picking_.OnHotKey(static_cast<int>(id));
  return TRUE;
}

INT_PTR CTintaraDlg::OnCaptureChanged(HWND newCapture) {
  picking_.OnCaptureChanged(newCapture);
  return TRUE;
}

INT_PTR CTintaraDlg::OnDisplayChange() {
  picking_.OnDisplayChange();
  return FALSE;  // the dialog manager's default as well
}

void CTintaraDlg::UpdateControls() {
  const DisplayChanges changes = model_.TakeChanges();
  if (!changes.Any()) return;
  if (changes.buttons) get_color_buttons_.Show();
  if (changes.favourites) favourites_.Show();
  components_.Show(changes);
  value_list_.Show(changes);
  if (changes.testArea) {
    test_area_.Show();
    contrast_.Follow(model_.TestTextColor(), model_.TestBackground());
  }
  if (changes.overlay) overlay_.Show();
  // Painted before the next message: a drag or a pick shows every step it makes.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace tintara
