#pragma once
// The palette's colour bar (a static of the template): a vertical strip of the colour along the
// mode's bar component, the value marked with a circle. It posts 2026 to its parent when a
// drag starts and ends and 2025 on each move while dragging, first parameter the bar.
// Everything but RenderPicture (the palette's worker renders) runs on the window's thread.

#include "core/controls/color_bar_model.h"
#include "win/controls/drawn_picture_control.h"

namespace tintara {

class CColorBar : public CRenderedPictureControl<BarImageSpec, RenderBarImage> {
 public:
  // Takes over the dialog's control `id` and renders its first picture at once.
  bool AttachBar(HWND dialog, int id);

  // The mode, the fixed components, the value (ignored while dragging) and web-safe-only. The
  // picture follows on the next RenderPicture; the marker at once.
  void Show(int mode, const SpaceComponents& fixed, int value, bool webSafe);
  int Value() const { return model_.Value(); }

 protected:
  PixelRect MarkerRect() const override { return model_.MarkerRect(); }
  ColorValue MarkedColor() const override { return model_.MarkedColor(); }
  void OnClientResized(PixelRect client) override;
  void OnPress(PixelPoint point) override;
  void OnDrag(PixelPoint point) override;
  void OnRelease(PixelPoint point) override;
  bool Dragging() const override { return model_.Dragging(); }
  std::optional<PixelPoint> PointerAfterKey(PixelPoint pointer, SliderKey key) const override {
    return model_.PointerAfterKey(pointer, key);
  }

 private:
  void Publish() { CRenderedPictureControl::Publish(model_.ImageSpec()); }
  void Notify(SliderNotice notice) const;

  ColorBarModel model_;
};

}  // namespace tintara
