#include "win/controls/color_field.h"

namespace tintara {

void CColorField::Show(int mode, int fixedValue, bool webSafe) {
  model_.SetMode(mode);
  model_.SetFixedValue(fixedValue);
  model_.SetWebSafe(webSafe);
  Publish();
  Repaint();
}

void CColorField::SelectValues(double xValue, double yValue) {
  model_.Select(model_.PointOf(xValue, yValue));
  Repaint();
}

}  // namespace tintara
