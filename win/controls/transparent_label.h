#pragma once
// A static text drawn over its dialog's background: the dialog's font, no fill of its own.

#include "win/platform/control_base.h"

namespace tintara {

class CTransparentLabel : public CControlBase {
 public:
  HBRUSH OnCtlColor(HDC dc) override;
};

}  // namespace tintara
