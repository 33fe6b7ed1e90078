#pragma once
// The main window's picking: the global hot key, timers 100 and 101, the pre-filter's keys and
// mouse during a pick, the magnifier, the surrounding colours and the picking cursor.
// PickStateMachine decides what each event does; this class feeds it the events and carries
// out the actions it returns on the windows, the screen and the main window's model.

#include <windows.h>

#include <functional>

#include "core/app/settings.h"
#include "core/mainwnd/tintara_dlg_model.h"
#include "core/picking/pick_state_machine.h"
#include "win/mainwnd/get_color_buttons.h"
#include "win/picking/color_around_wnd.h"
#include "win/picking/compact_color_dlg.h"
#include "win/picking/frozen_screen_wnd.h"
#include "win/picking/screen_capture.h"
#include "win/picking/zoom_wnd.h"

namespace tintara {

class CPickingMode : public CZoomWnd::InputListener {
 public:
  // `updateControls` brings the main window's controls in line with the model; `compact`
  // runs the compact picks (and is made by the first). `makeWindows` makes the other windows a
  // pick shows (the surroundings and, through CreateMagnifier, the magnifier) unless they exist.
  CPickingMode(Settings& settings, MainWindowModel& model, const CGetColorButtons& buttons,
               CColorAroundWnd& around, CCompactColorDlg& compact,
               std::function<void()> updateControls, std::function<void()> makeWindows);
  ~CPickingMode();
  CPickingMode(const CPickingMode&) = delete;
  CPickingMode& operator=(const CPickingMode&) = delete;

  // Loads the cursor of the settings; a missing cursor file is told to the user (and
  // forgotten), a file that is no cursor gives the default one.
  void LoadPickCursor(HWND main);
  // The main window, which captures the mouse and holds the timers of a pick. Set before the
  // window shows: a pick may start the moment it can be seen.
  void Attach(HWND main) { main_ = main; }
  // Creates the magnifier hidden, sized from ZoomWidth and ZoomSize, unless it exists.
  void CreateMagnifier();
  // Gives the magnifier ZoomWidth and ZoomSize again (after the settings sheet).
  void ConfigureMagnifier();
  // The exit sequence (also the end of the Windows session): a pick still running leaves the
  // mode settings as they were before it, the magnifier goes, and the cursor with it.
  void Destroy();

  // Every left press the main window's pre-filter sees; true when it must go no further.
  bool DealWithLBtnDown(const MSG& message);
  // Keys and the other mouse messages of the pre-filter; true when handled.
  bool OnKeyDown(WPARAM key);
  bool OnMouse(UINT message);
  // Ctrl + wheel and Ctrl + '+' / '-' during a pick; true when handled.
  bool OnSampleStep(const MSG& message);
  // WM_CAPTURECHANGED of the main window: another window took the mouse from a pick.
  void OnCaptureChanged(HWND newCapture);
  void OnHotKey(int id);
  void OnDisplayChange() { screen_.DisplayChanged(); }
  // True for the picking timers.
  bool OnTimer(UINT_PTR id);

  bool Picking() const { return machine_.Picking() || machine_.HotKeyPicking(); }
  // The compact colour window has closed: timer 100 brings the main window back with its
  // colour.
  void CompactPickEnded() { Carry(machine_.CompactPickEnded()); }

 private:
  void OnMagnifierInput(PickInput input) override;

  bool MainShown() const;
  // Carries out the actions in order; the controls follow once at the end.
  bool Carry(const PickResult& result, int button = 0);
  // True when the action changed the model.
  bool CarryOut(PickAction action, int button);
  // The surroundings at the pointer; with `keep` nothing is added, the window is laid out.
  void SampleAround(bool keep);
  // Reads the pixel under the pointer and its neighbours (one block copy), hands the pixel's
  // inverse to the magnifier, the neighbours to the surroundings (unless frozen) and makes
  // the pixel the current colour.
  void PickUpdate(bool resampleAround);
  void StartTimer(unsigned id, unsigned periodMs);
  void MovePointer(int dx, int dy) const;
  void MovePointerToActiveButton() const;
  void ShowMainWindowAgain() const;
  // The hot-key pick's frozen desktop: shown, and every read of the pick made from it; then
  // the live screen again.
  void FreezeScreen();
  void ThawScreen();
  void ReleaseCursor();

  Settings& settings_;
  MainWindowModel& model_;
  const CGetColorButtons& buttons_;
  CColorAroundWnd& around_;
  CCompactColorDlg& compact_;
  std::function<void()> updateControls_;
  std::function<void()> makeWindows_;
  PickStateMachine machine_;
  CZoomWnd zoom_;
  CScreenReader screen_;
  CFrozenScreenWnd frozen_;
  HWND main_ = nullptr;
  HCURSOR cursor_ = nullptr;
  bool showingBox_ = false;  // the timer-failure box may take the mouse; the pick goes on
};

}  // namespace tintara
