#pragma once
// Region picking (dialog 271): a modal window over the whole monitor under the pointer,
// showing the screen as it was when it opened. The user drags a rectangle, moves or resizes it
// by its inside, edges and corners, and confirms; the distinct colours inside it are the
// result. The selection's state machine and the collection live in the core (RegionSelection,
// CollectInterior).

#include <windows.h>

#include <memory>
#include <vector>

#include "core/app/settings.h"
#include "core/mainwnd/color_scheme_list.h"
#include "core/picking/region_pick_dlg_model.h"
#include "win/platform/dialog_base.h"
#include "win/picking/screen_capture.h"

namespace tintara {

class CRegionPickDlg : public CDialogBase {
 public:
  // The frame takes the first colour of the scheme ColorStyleSetting names in `schemes`.
  CRegionPickDlg(const Settings& settings, const std::vector<ColorScheme>& schemes);

  // Runs the dialog modally; the colours collected when it closed with OK, in first-seen
  // order, else none.
  std::vector<ColorValue> Run(HWND owner);

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  bool PreTranslateMessage(MSG& message) override;
  INT_PTR OnInitDialog();
  INT_PTR OnPaint();
  INT_PTR OnLeftButtonDown(LPARAM lp);
  INT_PTR OnMouseMove(LPARAM lp);
  INT_PTR OnLeftButtonUp(LPARAM lp);
  INT_PTR OnDoubleClick(LPARAM lp);
  INT_PTR OnSetCursor();
  INT_PTR OnDpiChanged();
  void CoverMonitor() const;
  bool OnKeyDown(WPARAM key);
  void Collect();
  void ShowCursorFor(RegionHit hit);
  // A client point of the window as a screen point (the window covers the monitor).
  ScreenPoint ToScreen(LPARAM lp) const;
  void Draw(HDC dc, const RECT& client) const;

  const Settings& settings_;
  const std::vector<ColorScheme>& schemes_;
  ScreenRect monitor_;
  std::unique_ptr<CScreenSnapshot> snapshot_;
  RegionSelection selection_{ScreenRect{}};
  RegionHit cursorHit_ = RegionHit::kElsewhere;
  std::vector<ColorValue> colors_;
};

}  // namespace tintara
