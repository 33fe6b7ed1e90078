#pragma once
// The magnifier (dialog 238): a borderless top-most pop-up that follows the pointer every
// 100 ms (timer 1000) with an enlarged square of the screen around it, a crosshair on the
// pointer's pixel and a hint band printing the pixel's colour in ZoomHintColorFormat. The main
// window owns one, the compact colour window another. In hot-key mode it holds the mouse and
// stays in the foreground, so the keys and clicks of a hot-key pick reach it; it hands them to
// its listener.

#include <string>

#include "core/app/settings.h"
#include "core/color/color_value.h"
#include "core/picking/pick_state_machine.h"
#include "core/picking/screen_area.h"
#include "win/platform/dialog_base.h"
#include "win/picking/zoom_wnd_image.h"

namespace tintara {

class CZoomWnd : public CDialogBase {
 public:
  static constexpr UINT_PTR kFollowTimerId = 1000;
  static constexpr UINT kFollowPeriodMs = 100;

  // Receives Enter, Esc, the arrows, the left and right presses and the sample-size steps
  // (Ctrl + wheel, Ctrl + '+' / '-') made on the magnifier.
  class InputListener {
   public:
    virtual void OnMagnifierInput(PickInput input) = 0;

   protected:
    ~InputListener() = default;
  };

  // The hint format is read from the settings each time a colour is handed in.
  explicit CZoomWnd(const Settings& settings);

  // Creates the window hidden, owned by `owner`. Its timer goes with the window.
  bool Create(HWND owner, InputListener* listener = nullptr);

  // Side W of the enlarged square and the area factor Z; re-creates the picture.
  void Configure(int width, int factor);
  // The frame colour; the hint prints its inverse (callers hand in the pixel's inverse).
  void SetColor(ColorValue value);
  void SetHotKeyMode(bool on);
  // The still copy of the screen the picture is made from while a frozen pick runs (null: the
  // live screen); it must outlive its use here.
  void ReadFrom(const CScreenSnapshot* frozen);
  // Placed at the pointer and painted at once. In hot-key mode shown activated, in the
  // foreground and with the mouse captured; otherwise without activation.
  void Show();
  void Hide();

 protected:
  // Enter, Esc and the arrows steer the pick (InputListener), not the dialog manager.
  bool UsesDialogKeys() const override { return false; }

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnTimer(UINT_PTR id);
  INT_PTR OnPaint();
  INT_PTR OnKeyDown(WPARAM key);
  INT_PTR OnSampleStep(UINT message, WPARAM wp);
  INT_PTR OnInput(PickInput input);
  // The follow step: moved and repainted when the pointer moved or another colour was handed
  // in (always when `force`).
  void Follow(bool force);

  const Settings& settings_;
  InputListener* listener_ = nullptr;
  CMagnifierImage image_;
  int width_ = 100;
  int side_ = 50;
  ScreenPoint pointer_;
  ScreenRect source_;
  ColorValue frame_ = 0;
  std::wstring hint_;
  bool colorChanged_ = false;  // since the last picture
  bool hotKeyMode_ = false;
  bool timerSet_ = false;
};

}  // namespace tintara
