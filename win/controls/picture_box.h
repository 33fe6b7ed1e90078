#pragma once
// An owner-drawn static that shows a picture stretched over its whole area.

#include "win/platform/control_base.h"
#include "win/controls/picture.h"

namespace tintara {

class CPictureBox : public CControlBase {
 public:
  // Takes over the static `id` and loads the picture resource `picture_id` of `type`.
  bool Attach(HWND dialog, int id, UINT picture_id, const wchar_t* type);
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  CPicture picture_;
};

}  // namespace tintara
