#include "win/controls/picture_box.h"

namespace tintara {

bool CPictureBox::Attach(HWND dialog, int id, UINT picture_id, const wchar_t* type) {
  return CControlBase::Attach(dialog, id) && picture_.LoadFromResource(picture_id, type);
}

bool CPictureBox::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // Halftone keeps a picture shrunk to the box smooth instead of dropping whole rows.
  const int old_mode = SetStretchBltMode(item.hDC, HALFTONE);
  SetBrushOrgEx(item.hDC, 0, 0, nullptr);
  picture_.Draw(item.hDC, item.rcItem);
  SetStretchBltMode(item.hDC, old_mode);
  return true;
}

}  // namespace tintara
