#include "win/controls/color_field.h"

#include "core/controls/control_messages.h"

namespace tintara {

bool CColorField::AttachField(HWND dialog, int id) {
  if (!Attach(dialog, id)) return false;
  model_.SetClientRect(ClientRect());
  Publish();
  RenderPicture();
  return true;
}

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

void CColorField::OnClientResized(PixelRect client) {
  model_.SetClientRect(client);
  Publish();
}

void CColorField::OnPress(PixelPoint point) { Notify(model_.Press(point)); }

void CColorField::OnDrag(PixelPoint point) { Notify(model_.Move(point)); }

void CColorField::OnRelease(PixelPoint point) { Notify(model_.Release(point)); }

void CColorField::Notify(bool changed) const {
  if (changed) NotifyParent(control_messages::kFieldPointChanged);
}

}  // namespace tintara
