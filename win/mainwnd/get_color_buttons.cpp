#include "win/mainwnd/get_color_buttons.h"

#include "core/mainwnd/tintara_dlg_ids.h"
#include "resources/resource.h"

namespace tintara {

// The core's ids of the buttons are the template's own.
static_assert(main_window_ids::kGetColorButtons ==
              std::array<int, main_window_ids::kButtonCount>{IDC_GET_COLOR1, IDC_GET_COLOR2,
                                                             IDC_GET_COLOR3, IDC_GET_COLOR4,
                                                             IDC_GET_COLOR5, IDC_GET_COLOR6});

void CGetColorButtons::Attach(HWND dialog) {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    buttons_[slot].Attach(dialog, main_window_ids::kGetColorButtons[slot]);
  }
}

int CGetColorButtons::NumberOf(HWND control) const {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    if (control && buttons_[slot].Handle() == control) return static_cast<int>(slot) + 1;
  }
  return 0;
}

HWND CGetColorButtons::HandleOf(int number) const {
  if (number < 1 || number > MainWindowModel::kButtonCount) return nullptr;
  return buttons_[static_cast<size_t>(number) - 1].Handle();
}

bool CGetColorButtons::OnTab(HWND control) {
  const int number = NumberOf(control);
  return number >= 1 && number < MainWindowModel::kButtonCount &&
         model_.SelectGetColorButton(number + 1);
}

void CGetColorButtons::Show() {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    CColorButton& button = buttons_[slot];
    const int number = static_cast<int>(slot) + 1;
    const ColorValue color = model_.ButtonColor(number);
    // The same colour lit: the pointer over the button must not hide the colour it holds.
    if (button.Background() != color) button.SetColors(color, color);
    const bool active = number == model_.ActiveButton();
    if (button.ActiveMark() != active) button.SetActiveMark(active);
  }
}

}  // namespace tintara
