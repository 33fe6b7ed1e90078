#include "core/controls/icon_button_state.h"

namespace tintara {

IconButtonLook IconButtonState::Look(bool pressed, bool enabled, bool focused) const {
  const bool hot = hover_.Hot();
  const bool lit = hot || pressed;
  IconButtonLook look;
  look.fill = colors_.Fill(lit);
  look.caption = colors_.Caption(lit);
  if (pressed) {
    look.edge = edgeWhileHot_ ? IconButtonEdge::kSunken : IconButtonEdge::kNone;
  } else if (!flat_ || (hot && edgeWhileHot_)) {
    look.edge = IconButtonEdge::kRaised;
  }
  look.hotIcon = lit;
  look.contentOffset = pressed ? kPressedOffset : 0;
  look.greyed = !enabled;
  look.focusFrame = focused && (!flat_ || focusWhenFlat_);
  return look;
}

IconButtonLayout IconButtonState::Layout(PixelRect client, PixelSize icon,
                                         PixelSize caption) const {
  const bool hasIcon = icon.width > 0 && icon.height > 0;
  IconButtonLayout layout;
  layout.caption = client;
  if (!hasIcon) return layout;
  if (placement_ == IconPlacement::kLeftOfCaption) {
    layout.icon = {client.left + kIconMargin, client.top + (client.Height() - icon.height) / 2};
    layout.caption.left = layout.icon.x + icon.width + kIconMargin;
    return layout;
  }
  // Icon and caption as one block, centred both ways.
  const int gap = caption.height > 0 ? kIconMargin : 0;
  const int blockTop = client.top + (client.Height() - icon.height - gap - caption.height) / 2;
  layout.icon = {client.left + (client.Width() - icon.width) / 2, blockTop};
  layout.caption.top = blockTop + icon.height + gap;
  layout.caption.bottom = layout.caption.top + caption.height;
  return layout;
}

}  // namespace tintara
