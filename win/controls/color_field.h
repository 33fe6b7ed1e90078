#pragma once
// The palette's colour field (a static of the template): the colour over the plane of the
// mode's two field components, the selected point marked with a circle. It posts 2124 to its
// parent whenever the selected point changes (press, move, release), first parameter the field.
// Everything but RenderPicture (the palette's worker renders) runs on the window's thread.

#include <utility>

#include "core/controls/color_field_model.h"
#include "win/controls/drawn_picture_control.h"

namespace tintara {

class CColorField : public CModelPictureControl<ColorFieldModel, RenderFieldImage> {
 public:
  // The mode, the bar component's value and web-safe-only; the picture follows on the next
  // RenderPicture.
  void Show(int mode, int fixedValue, bool webSafe);
  // Marks the point of these two components (ignored while dragging).
  void SelectValues(double xValue, double yValue);
  // The two components at the selected point.
  std::pair<double, double> SelectedValues() const { return model_.ValuesAt(model_.Selected()); }
};

}  // namespace tintara
