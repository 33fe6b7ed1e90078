#include "win/controls/color_bar.h"

namespace tintara {

bool CColorBar::AttachBar(HWND dialog, int id) {
  if (!Attach(dialog, id)) return false;
  model_.SetClientRect(ClientRect());
  Publish();
  RenderPicture();
  return true;
}

void CColorBar::Show(int mode, const SpaceComponents& fixed, int value, bool webSafe) {
  if (model_.Mode() != mode) model_.SetMode(mode);
  model_.SetFixedComponents(fixed);
  model_.SetWebSafe(webSafe);
  model_.SetValue(value);
  Publish();
  Repaint();
}

void CColorBar::OnClientResized(PixelRect client) {
  model_.SetClientRect(client);
  Publish();
}

void CColorBar::OnPress(PixelPoint point) { Notify(model_.Press(point)); }

void CColorBar::OnDrag(PixelPoint point) { Notify(model_.Move(point)); }

void CColorBar::OnRelease(PixelPoint point) { Notify(model_.Release(point)); }

void CColorBar::Notify(SliderNotice notice) const {
  if (notice != SliderNotice::kNone) NotifyParent(static_cast<UINT>(notice));
}

}  // namespace tintara
