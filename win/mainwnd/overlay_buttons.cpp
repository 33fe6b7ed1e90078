#include "win/mainwnd/overlay_buttons.h"

#include "core/mainwnd/tintara_dlg_ids.h"
#include "resources/resource.h"

namespace tintara {

static_assert(main_window_ids::kUpperColor == IDC_UPPER_COLOR &&
              main_window_ids::kLowerColor == IDC_LOWER_COLOR &&
              main_window_ids::kOverlayResult == IDC_OVERLAY_RESULT);

void COverlayButtons::Attach(HWND dialog) {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    buttons_[slot].Attach(dialog, kButtonIds[slot]);
  }
}

ColorValue COverlayButtons::ColorOf(size_t slot) const {
  switch (slot) {
    case kUpper: return model_.UpperColor();
    case kLower: return model_.LowerColor();
    default: return model_.OverlayColor();
  }
}

bool COverlayButtons::OnDoubleClick(HWND control) {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    if (control && buttons_[slot].Handle() == control) {
      model_.ApplyNewColor(ColorOf(slot));
      return true;
    }
  }
  return false;
}

void COverlayButtons::Show() {
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    const ColorValue color = ColorOf(slot);
    if (buttons_[slot].Background() != color) buttons_[slot].SetColors(color, color);
  }
}

}  // namespace tintara
