#include "win/controls/drawn_controls.h"

#include <string>

#include "core/controls/scheme_menu_layout.h"
#include "win/controls/flat_check_box.h"
#include "win/controls/flat_combo_box.h"
#include "win/controls/flat_edit.h"
#include "win/controls/icon_button.h"

namespace tintara {
namespace {

constexpr ColorValue kLitFace = scheme_menu::kIconColumnBackground;

std::wstring ClassOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The button draws itself from now on; its other styles (tab stop, group) stay.
void MakeOwnerDrawn(HWND button) {
  const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
  SetWindowLongPtrW(button, GWL_STYLE,
                    (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
}

std::unique_ptr<CControlBase> DrawnButton(HWND dialog, HWND button, int id) {
  switch (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: {
      auto drawn = std::make_unique<CIconButton>();
      // Raised at rest, so that it reads as a button among the dialog's texts; lit under the
      // pointer in the tint of the drawn menus' icon column.
      drawn->SetFlat(false);
      drawn->SetHotColors(kLitFace, static_cast<ColorValue>(GetSysColor(COLOR_BTNTEXT)));
      MakeOwnerDrawn(button);
      if (!drawn->Attach(dialog, id)) return nullptr;
      return drawn;
    }
    case BS_AUTOCHECKBOX: {
      // Read before the button stops being a check box, which forgets its state.
      const bool checked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
      auto drawn = std::make_unique<CFlatCheckBox>();
      MakeOwnerDrawn(button);
      if (!drawn->Attach(dialog, id)) return nullptr;
      drawn->SetChecked(checked);
      return drawn;
    }
  }
  return nullptr;
}

}  // namespace

void CDrawnControls::Attach(HWND dialog) {
  controls_.clear();
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    // Another object's control, or one that cannot be told apart from its siblings.
    if (CControlBase::FromHandle(child) || id <= 0 || GetDlgItem(dialog, id) != child) continue;
    const std::wstring name = ClassOf(child);
    std::unique_ptr<CControlBase> drawn;
    if (name == L"Button") {
      drawn = DrawnButton(dialog, child, id);
    } else if (name == L"ComboBox") {
      auto combo = std::make_unique<CFlatComboBox>();
      if (combo->Attach(dialog, id)) drawn = std::move(combo);
    } else if (name == L"Edit") {
      auto edit = std::make_unique<CFlatEdit>();
      if (edit->Attach(dialog, id)) drawn = std::move(edit);
    }
    if (drawn) controls_.push_back(std::move(drawn));
  }
  InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace tintara
