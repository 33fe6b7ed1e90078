#include "core/controls/link_label_model.h"

namespace tintara::link_label {

ColorValue CaptionColor(bool hot, bool visited) {
  if (hot) return kHotColor;
  return visited ? kVisitedColor : kLinkColor;
}

PixelRect FitToText(const PixelRect& control, int width, int height, Align align,
                    bool vertically_centred) {
  PixelRect fitted;
  switch (align) {
    case Align::kLeft: fitted.left = control.left; break;
    case Align::kCenter: fitted.left = (control.left + control.right - width) / 2; break;
    case Align::kRight: fitted.left = control.right - width; break;
  }
  fitted.top = vertically_centred ? (control.top + control.bottom - height) / 2 : control.top;
  fitted.right = fitted.left + width;
  fitted.bottom = fitted.top + height;
  return fitted;
}

}  // namespace tintara::link_label
