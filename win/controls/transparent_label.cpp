#include "win/controls/transparent_label.h"

namespace tintara {

HBRUSH CTransparentLabel::OnCtlColor(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

}  // namespace tintara
