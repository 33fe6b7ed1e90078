#pragma once
// The base of the controls the user drags in (the main window's component slider, the
// palette's colour bar and field): each paints itself whole, takes the mouse while a drag lasts
// and the arrow keys while it has the focus, every message going to a typed handler.

#include <optional>

#include "core/controls/component_slider_model.h"
#include "core/controls/pixel_geometry.h"
#include "win/controls/arrow_keys.h"
#include "win/platform/control_base.h"

namespace tintara {

class CDragControl : public CControlBase {
 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

  void Repaint() const;
  // Where the mouse pointer is, in client coordinates.
  PixelPoint PointerInClient() const;

  virtual LRESULT OnPaint() = 0;
  virtual void OnResized() = 0;
  virtual LRESULT OnButtonDown(PixelPoint point) = 0;
  virtual LRESULT OnMouseMove(PixelPoint point) = 0;
  virtual LRESULT OnButtonUp(PixelPoint point) = 0;
  virtual LRESULT OnCaptureChanged(HWND gainer) = 0;
  virtual LRESULT OnKeyDown(WPARAM key, LPARAM lp) = 0;
  virtual LRESULT OnSetCursor(WPARAM wp, LPARAM lp) = 0;
  // A message of the derived control's own; the default is the control's own behaviour.
  virtual LRESULT OnOtherMessage(UINT message, WPARAM wp, LPARAM lp);
};

}  // namespace tintara
