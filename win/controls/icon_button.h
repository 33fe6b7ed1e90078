#pragma once
// A flat push button (BS_OWNERDRAW in the template) with an icon beside or above its caption,
// lit while the pointer is over it; optionally with a cursor of its own. It owns its icons and
// cursor and frees them when it goes.

#include <windows.h>

#include "core/color/color_value.h"
#include "core/controls/icon_button_state.h"
#include "win/platform/control_base.h"

namespace tintara {

class CIconButton : public CControlBase {
 public:
  static constexpr UINT_PTR kHoverTimerId = HoverTracker::kButtonTimerId;
  static constexpr UINT kHoverTimerPeriodMs = HoverTracker::kButtonTimerPeriodMs;

  CIconButton();
  ~CIconButton() override;

  void SetColors(ColorValue background, ColorValue text);
  void SetHotColors(ColorValue hotBackground, ColorValue hotText);
  // Icon resources of the program (0 for none), loaded at width x height pixels.
  void SetIcons(UINT normalIconId, UINT hotIconId, BYTE width, BYTE height);
  // A cursor resource of the program shown over the button, 0 for the arrow.
  void SetCursorResource(UINT cursorId);
  void SetIconPlacement(IconPlacement placement);
  void SetDrawCaption(bool on);
  void SetFlat(bool on);
  void SetEdgeWhileHot(bool on);
  void SetFocusWhenFlat(bool on);

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  void FreeIcons();
  void Repaint() const;
  LRESULT OnSetCursor(WPARAM wp, LPARAM lp);
  // `prefix`: DT_HIDEPREFIX or 0, for the caption's mnemonic.
  void DrawContent(HDC dc, const RECT& client, const IconButtonLook& look, UINT prefix) const;

  IconButtonState state_;
  HICON normalIcon_ = nullptr;
  HICON hotIcon_ = nullptr;
  BYTE iconWidth_ = 0;
  BYTE iconHeight_ = 0;
  HCURSOR cursor_ = nullptr;
};

}  // namespace tintara
