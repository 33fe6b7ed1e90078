#pragma once
// The compact colour window (dialog 193): while the main window is hidden for a pick, it shows
// a text colour on a background colour with the pointer position, follows the pointer while
// picking, and hands one of its colours back to the main window when it closes. Its state,
// text and geometry live in CompactColorState and CompactPlacement.

#include <functional>
#include <vector>

#include "core/app/settings.h"
#include "core/mainwnd/color_scheme_list.h"
#include "core/picking/compact_color_dlg_model.h"
#include "win/platform/dialog_base.h"
#include "win/picking/color_around_wnd.h"
#include "win/picking/screen_capture.h"
#include "win/picking/zoom_wnd.h"
#include "win/platform/common_dialogs.h"

namespace tintara {

class CCompactColorDlg : public CDialogBase, private IColorAroundHost {
 public:
  // `closed` runs each time the window closes; the main window then takes ReturnedColor().
  // Create() makes the window hidden, centred on the primary screen, with the stored
  // size. Its menus are drawn in the scheme ColorStyleSetting names in `schemes`.
  CCompactColorDlg(Settings& settings, const std::vector<ColorScheme>& schemes,
                   std::function<void()> closed);
  ~CCompactColorDlg() override;

  // The window's keys and accelerators, for the message loop that runs it. True when the
  // message was dealt with.
  bool FilterMessage(MSG& message);

  // The edited colour becomes `value` (repainted); gives back the colour it replaced.
  ColorValue SetColor(ColorValue value);
  ColorValue ReturnedColor() const { return state_.ReturnedColor(); }

  // Shows the window, activated, and starts picking.
  void ShowAndPick();
  bool IsShown() const { return Handle() && IsWindowVisible(Handle()); }
  // "返回背景颜色".
  void Close();

  // The window's normal rectangle into the settings.
  void SaveRect();

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnDestroy();
  INT_PTR OnCommand(UINT id);
  INT_PTR OnTimer(UINT_PTR id);
  INT_PTR OnPaint();
  INT_PTR OnEraseBackground();
  INT_PTR OnSize();
  INT_PTR OnMouseButton(CompactInput input);
  INT_PTR OnRightButtonUp();
  INT_PTR OnContextMenu(LPARAM screen_point);
  INT_PTR OnDisplayChange();

  // Carries out what a key or press asks for; the action taken.
  CompactAction Respond(CompactInput input);
  void StartPick();
  // One tick of the pick: move beside the pointer, read the screen, show the colour.
  void PickStep();
  // Size kept; `screen` is the monitor that holds the pointer.
  void MoveBesidePointer(ScreenPoint pointer, const ScreenRect& screen);
  // Its surrounding-colours window hands a colour in; nothing to preview it on.
  void PreviewAroundColor(ColorValue) override {}
  void EndAroundPreview() override {}
  void TakeAroundColor(ColorValue color) override { SetColor(color); }
  ColorValue MenuHighlight() const override;

  // Ends a running pick; `restore` brings back the colour saved at its start (and hides the
  // surrounding colours). Then the pointer may move onto the window.
  void EndPick(bool restore);
  // The timer and the mouse let go, nothing else.
  void StopPicking();
  void ToggleFullScreen();
  void LeaveFullScreen();
  void ChooseColor();
  void ShowValues();
  // The window's rectangle now, in screen coordinates.
  ScreenRect WindowRect() const;
  void MoveTo(const ScreenRect& rect);
  void Repaint();

  Settings& settings_;
  const std::vector<ColorScheme>& schemes_;
  std::function<void()> closed_;
  CompactColorState state_;
  CompactPlacement placement_;
  // Its own magnifier and surrounding-colours window, created hidden with the window.
  CZoomWnd zoom_;
  CColorAroundWnd around_;
  // Keeps what the reads of a pick need between its ticks.
  CScreenReader screen_;
  HACCEL accelerators_ = nullptr;
  HFONT font_ = nullptr;
  CustomColors custom_colors_{};
  bool picking_ = false;
  // The right press ended a pick: its release opens no context menu.
  bool right_press_ended_pick_ = false;
};

}  // namespace tintara
