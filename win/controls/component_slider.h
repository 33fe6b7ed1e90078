#pragma once
// The main window's drag strip for the selected component (the static 1001). It paints what
// ComponentSliderModel says and posts the model's notices to its parent: 2025 while the thumb
// is dragged or an arrow key steps it, 2026 when a drag starts or ends and on a page step,
// first parameter the slider's window.

#include <vector>

#include "core/color/color_value.h"
#include "core/controls/component_slider_model.h"
#include "win/controls/drag_control.h"

namespace tintara {

class CComponentSlider : public CDragControl {
 public:
  // Refused (false) unless maximum >= minimum; the value is clamped into the new range.
  bool SetRange(int minimum, int maximum);
  // Ignored (false) while the user drags and outside the range.
  bool SetValue(int value);
  int Value() const { return model_.Value(); }
  int Minimum() const { return model_.Minimum(); }
  int Maximum() const { return model_.Maximum(); }
  bool SetPageStep(int step) { return model_.SetPageStep(step); }
  void SetChannelColor(ColorValue color);
  void SetOrientation(SliderOrientation orientation);

  // Range, value and marks together, repainted once when any of them changed: the main window
  // sets all three on every step of a drag or a pick. The value is left alone while the user
  // drags, as SetValue leaves it.
  void SetState(int minimum, int maximum, int value, const std::vector<SliderMark>& marks);
  void AddMark(const SliderMark& mark);
  void ClearMarks();

  bool Dragging() const { return model_.Dragging(); }

 private:
  void SyncClientRect();
  void Notify(SliderNotice notice) const;

  LRESULT OnPaint() override;
  void OnResized() override;
  LRESULT OnButtonDown(PixelPoint point) override;
  LRESULT OnMouseMove(PixelPoint point) override;
  LRESULT OnButtonUp(PixelPoint point) override;
  LRESULT OnCaptureChanged(HWND gainer) override;
  LRESULT OnKeyDown(WPARAM key, LPARAM lp) override;
  LRESULT OnSetCursor(WPARAM wp, LPARAM lp) override;

  ComponentSliderModel model_;
};

}  // namespace tintara
