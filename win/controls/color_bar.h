#pragma once
// The palette's colour bar (a static of the template): a vertical strip of the colour along the
// mode's bar component, the value marked with a circle. It posts 2026 to its parent when a
// drag starts and ends and 2025 on each move while dragging, first parameter the bar.
// Everything but RenderPicture (the palette's worker renders) runs on the window's thread.

#include "core/controls/color_bar_model.h"
#include "win/controls/drawn_picture_control.h"

namespace tintara {

class CColorBar : public CModelPictureControl<ColorBarModel, RenderBarImage> {
 public:
  // The mode, the fixed components, the value (ignored while dragging) and web-safe-only. The
  // picture follows on the next RenderPicture; the marker at once.
  void Show(int mode, const SpaceComponents& fixed, int value, bool webSafe);
  int Value() const { return model_.Value(); }
};

}  // namespace tintara
