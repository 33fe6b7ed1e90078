#pragma once
// Which event does what while the user picks a colour from the screen, without a window.
// The main window feeds every event of a pick to one operation here (a press, a key, a tick,
// the hot key) and carries out the actions it gets back, in their order. Three kinds of pick
// run through it:
//   - a main-window pick, started by a press on the active get-colour button: in button-down
//     mode (ButtonDownWhenGetColor) the mouse moves drive it and releasing accepts; in
//     click-to-start mode timer 100 drives it and the next click accepts;
//   - a compact pick (HideWindowWhenGetColor): the main window hides and the compact colour
//     window runs the pick; timer 100 watches for its end and brings the main window back;
//   - a hot-key pick from a hidden main window: the magnifier takes keyboard and mouse and
//     timer 101 drives it. The hot key over a visible main window starts a click-to-start
//     main-window pick instead, with both settings put back when it ends.
// The two mode settings are read live: a pick started by the hot key switches them off for
// its duration, and every end restores them from the copies taken at its start.

#include <initializer_list>
#include <vector>

#include "core/app/settings.h"
#include "core/controls/arrow_key.h"

namespace tintara {

namespace pick_ids {
inline constexpr unsigned kPickTimer = 100;    // main-window and compact picks
inline constexpr unsigned kPickPeriodMs = 50;  // click-to-start updates
inline constexpr unsigned kCompactWatchPeriodMs = 100;
inline constexpr unsigned kHotKeyTimer = 101;  // hot-key picks
inline constexpr unsigned kHotKeyPeriodMs = 50;
inline constexpr int kHotKey = 1001;  // the global hot key's registration
}  // namespace pick_ids

enum class PickAction {
  // A compact pick begins.
  kHideMainWindow,
  kShowCompactWindow,  // with the current colour handed to it
  kHideAroundWindow,   // if it is visible
  kStartCompactWatch,  // timer 100 at 100 ms
  // A main-window pick begins.
  kActivateMainWindow,  // to the foreground, unless it is the active window already
  kSampleAround,        // the surroundings at the pointer, live
  kShowAroundWindow,    // without activation
  kShowMagnifier,       // normal mode, without activation
  kCaptureMouse,
  kSetPickCursor,
  kStartPickTimer,  // timer 100 at 50 ms
  // A hot-key pick begins: with FreezeScreenOnHotKey, the whole screen is copied first and
  // shown still, over every other window, until the pick ends; then the magnifier in hot-key
  // mode, shown activated in the foreground.
  kFreezeScreen,
  kShowHotKeyMagnifier,
  kStartHotKeyTimer,  // timer 101 at 50 ms
  // A pick ends.
  kKeepAround,    // the surroundings at the pointer in keep mode: laid out again, nothing added
  kLayOutAround,  // laid out again, its colours stay
  kHideMagnifier,
  kKillPickTimer,
  kKillHotKeyTimer,
  kThawScreen,  // the still copy of the screen goes
  kReleaseMouse,
  kPushColor,        // the current colour into the active button's history
  kStepBack,         // that history one entry back: the colour from before the pick returns
  kCopyColor,        // the current colour onto the clipboard in the copy format
  kAutoMovePointer,  // onto the centre of the active get-colour button
  // Timer 100 after a compact pick.
  kShowMainWindow,  // shown again, top-most or not as IsTopMost says
  kTakeCompactColor,
  // During a pick.
  kUpdate,            // read the pixel: magnifier, surroundings, current colour
  kUpdateKeepAround,  // the same, the surroundings frozen
  kPointerLeft,
  kPointerUp,
  kPointerRight,
  kPointerDown,
  // A press on a get-colour button that is not the active one.
  kSwitchButton,
};

// Input while a pick runs, as the main window's pre-filter or the magnifier sees it.
enum class PickInput {
  kEnter,
  kEscape,
  kSpace,
  kLeft,
  kUp,
  kRight,
  kDown,
  kLeftButtonDown,
  kLeftButtonUp,
  kRightButtonDown,
  kMouseMove,
  // Ctrl + wheel up or Ctrl + '+', Ctrl + wheel down or Ctrl + '-': the sampled square steps
  // one size up or down (SampleSize) and the pick shows its colour at once.
  kSampleLarger,
  kSampleSmaller,
  // The main window lost the mouse to another window (a task switch, a window of another
  // program): the gesture cannot end as it began.
  kCaptureLost,
};

// An arrow key as pick input.
PickInput PickInputOf(ArrowKey key);

struct PickResult {
  bool handled = false;  // the message must not reach the window it was meant for
  std::vector<PickAction> actions;

  bool Has(PickAction action) const;
};

class PickStateMachine {
 public:
  // The settings must outlive the machine; the mode settings are changed while a hot-key
  // start from the visible window runs, and restored when it ends.
  explicit PickStateMachine(Settings& settings);

  // A left press anywhere in the main window (the pre-filter sees every one). `button` is the
  // get-colour button 1..6 it landed on, 0 for any other window; `active` the active one.
  // `mainShown`: the main window is visible and not minimised (auto-move needs it).
  PickResult OnLeftButtonDown(int button, int active, bool mainShown);
  // Keys and mouse of the main window other than a left press.
  PickResult OnMainWindowInput(PickInput input, bool mainShown);
  // Keys and mouse of the magnifier. In a hot-key pick they end it (Enter and a left press
  // keep the colour, Esc and a right press restore the one before); in a main-window pick
  // they do what they do in the main window.
  PickResult OnMagnifierInput(PickInput input, bool mainShown);
  // Ignored while any pick runs: the hot key never ends a pick.
  PickResult OnHotKey(bool mainShown);
  PickResult OnPickTimer();
  PickResult OnHotKeyTimer() const;
  // The compact colour window has ended its pick (it was hidden). Timer 100 brings the main
  // window back; without it (it could not be started) that is done here at once.
  PickResult CompactPickEnded();
  // The window could not start the timer it was told to; the pick goes on without it.
  void TimerFailed(unsigned timerId);
  // The program ends during a main-window pick: the mode settings get their own values back,
  // so that the save after it never keeps a hot-key start's temporary ones.
  void Abandon();

  bool Picking() const { return picking_; }
  bool HotKeyPicking() const { return hotKeyPicking_; }
  bool FrozenAround() const { return frozenAround_; }
  bool PickTimerSet() const { return pickTimerSet_; }
  bool HotKeyTimerSet() const { return hotKeyTimerSet_; }

 private:
  void SaveModes();
  void RestoreModes();
  void BeginPick(PickResult& result);
  void AcceptPick(PickResult& result, bool mainShown);
  void CancelPick(PickResult& result, bool mainShown);
  // Starts a hot-key pick (over a visible main window: a click-to-start main-window pick) or
  // ends the running one, keeping the colour or, with `cancel`, restoring the one before.
  void ToggleHotKeyPick(PickResult& result, bool cancel, bool mainShown);
  // What both ends share: the settings restored, the pick and its timer over, then
  // `actions` and the auto-move.
  void EndPick(PickResult& result, std::initializer_list<PickAction> actions, bool mainShown);
  // Enter accepts and Esc cancels, the other way round when the setting exchanges them.
  bool EnterAccepts(PickInput input) const;
  // The sample size steps for kSampleLarger and kSampleSmaller; false for other input.
  bool StepsSample(PickInput input, PickResult& result);

  Settings& settings_;
  bool picking_ = false;
  bool hotKeyPicking_ = false;
  // One flag per timer: timer 100 may still watch a finished compact pick when the hot key
  // starts timer 101.
  bool pickTimerSet_ = false;
  bool hotKeyTimerSet_ = false;
  bool savedButtonDown_;
  bool savedHideWindow_;
  bool frozenAround_ = false;
  bool screenFrozen_ = false;  // the running hot-key pick shows the still copy
};

}  // namespace tintara
