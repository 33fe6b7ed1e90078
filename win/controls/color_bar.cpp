#include "win/controls/color_bar.h"

namespace tintara {

void CColorBar::Show(int mode, const SpaceComponents& fixed, int value, bool webSafe) {
  if (model_.Mode() != mode) model_.SetMode(mode);
  model_.SetFixedComponents(fixed);
  model_.SetWebSafe(webSafe);
  model_.SetValue(value);
  Publish();
  Repaint();
}

}  // namespace tintara
