#pragma once
// The four colours of a drawn push button: one pair at rest and one while the pointer is over
// it or it is held down ("lit").

#include "core/color/color_value.h"

namespace tintara {

struct ButtonColors {
  ColorValue background = 0;
  ColorValue text = 0;
  ColorValue hotBackground = 0;
  ColorValue hotText = 0;

  ColorValue Fill(bool lit) const { return lit ? hotBackground : background; }
  ColorValue Caption(bool lit) const { return lit ? hotText : text; }
};

}  // namespace tintara
