#pragma once
// The palette's colour field (a static of the template): the colour over the plane of the
// mode's two field components, the selected point marked with a circle. It posts 2124 to its
// parent whenever the selected point changes (press, move, release), first parameter the field.
// Everything but RenderPicture (the palette's worker renders) runs on the window's thread.

#include <utility>

#include "core/controls/color_field_model.h"
#include "win/controls/drawn_picture_control.h"

namespace tintara {

class CColorField : public CRenderedPictureControl<FieldImageSpec, RenderFieldImage> {
 public:
  // Takes over the dialog's control `id` and renders its first picture at once.
  bool AttachField(HWND dialog, int id);

  // The mode, the bar component's value and web-safe-only; the picture follows on the next
  // RenderPicture.
  void Show(int mode, int fixedValue, bool webSafe);
  // Marks the point of these two components (ignored while dragging).
  void SelectValues(double xValue, double yValue);
  // The two components at the selected point.
  std::pair<double, double> SelectedValues() const { return model_.ValuesAt(model_.Selected()); }

 protected:
  PixelRect MarkerRect() const override { return model_.MarkerRect(); }
  ColorValue MarkedColor() const override { return model_.SelectedColor(); }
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
  void Notify(bool changed) const;

  ColorFieldModel model_;
};

}  // namespace tintara
