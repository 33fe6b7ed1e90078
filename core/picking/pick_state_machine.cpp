#include "core/picking/pick_state_machine.h"

#include <algorithm>
#include <utility>

#include "core/picking/area_sample.h"

namespace tintara {

PickInput PickInputOf(ArrowKey key) {
  switch (key) {
    case ArrowKey::kLeft: return PickInput::kLeft;
    case ArrowKey::kUp: return PickInput::kUp;
    case ArrowKey::kRight: return PickInput::kRight;
    case ArrowKey::kDown: break;
  }
  return PickInput::kDown;
}

bool PickResult::Has(PickAction action) const {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

PickStateMachine::PickStateMachine(Settings& settings)
    : settings_(settings),
      savedButtonDown_(settings.ButtonDownWhenGetColor),
      savedHideWindow_(settings.HideWindowWhenGetColor) {}

PickResult PickStateMachine::OnLeftButtonDown(int button, int active, bool mainShown) {
  PickResult result;
  if (picking_) {
    // Click-to-start: the next click anywhere keeps the colour. In button-down mode the
    // press belongs to whatever it lands on.
    if (!settings_.ButtonDownWhenGetColor) {
      result.handled = true;
      AcceptPick(result, mainShown);
    }
    return result;
  }
  if (button == 0) return result;
  result.handled = true;
  if (hotKeyPicking_) return result;  // the two kinds of pick exclude each other
  if (button == active) {
    SaveModes();
    BeginPick(result);
  } else {
    result.actions.push_back(PickAction::kSwitchButton);
  }
  return result;
}

PickResult PickStateMachine::OnMainWindowInput(PickInput input, bool mainShown) {
  PickResult result;
  if (!picking_ || settings_.HideWindowWhenGetColor) {
    // Esc never reaches the dialog manager, which would close the main window with it.
    result.handled = input == PickInput::kEscape;
    return result;
  }
  result.handled = true;
  if (StepsSample(input, result)) return result;
  switch (input) {
    case PickInput::kEnter:
    case PickInput::kEscape:
      if (EnterAccepts(input)) {
        AcceptPick(result, mainShown);
      } else {
        CancelPick(result, mainShown);
      }
      break;
    case PickInput::kSpace: frozenAround_ = !frozenAround_; break;
    case PickInput::kLeft: result.actions.push_back(PickAction::kPointerLeft); break;
    case PickInput::kUp: result.actions.push_back(PickAction::kPointerUp); break;
    case PickInput::kRight: result.actions.push_back(PickAction::kPointerRight); break;
    case PickInput::kDown: result.actions.push_back(PickAction::kPointerDown); break;
    case PickInput::kLeftButtonUp:
      result.handled = settings_.ButtonDownWhenGetColor;
      if (result.handled) AcceptPick(result, mainShown);
      break;
    case PickInput::kRightButtonDown:
    case PickInput::kCaptureLost: CancelPick(result, mainShown); break;
    case PickInput::kMouseMove:
      result.handled = false;
      if (settings_.ButtonDownWhenGetColor) {
        result.actions.push_back(frozenAround_ ? PickAction::kUpdateKeepAround
                                               : PickAction::kUpdate);
      }
      break;
    case PickInput::kLeftButtonDown: result.handled = false; break;  // OnLeftButtonDown's
    case PickInput::kSampleLarger:
    case PickInput::kSampleSmaller: break;  // StepsSample's
  }
  return result;
}

PickResult PickStateMachine::OnMagnifierInput(PickInput input, bool mainShown) {
  PickResult result;
  if (!hotKeyPicking_ && !picking_) return result;
  result.handled = true;
  if (StepsSample(input, result)) return result;
  switch (input) {
    case PickInput::kEnter:
    case PickInput::kEscape:
    case PickInput::kLeftButtonDown:
    case PickInput::kRightButtonDown: {
      const bool keep = input == PickInput::kLeftButtonDown ||
                        (input != PickInput::kRightButtonDown && EnterAccepts(input));
      if (hotKeyPicking_) {
        ToggleHotKeyPick(result, !keep, mainShown);
      } else if (keep) {
        AcceptPick(result, mainShown);
      } else {
        CancelPick(result, mainShown);
      }
      break;
    }
    case PickInput::kLeft: result.actions.push_back(PickAction::kPointerLeft); break;
    case PickInput::kUp: result.actions.push_back(PickAction::kPointerUp); break;
    case PickInput::kRight: result.actions.push_back(PickAction::kPointerRight); break;
    case PickInput::kDown: result.actions.push_back(PickAction::kPointerDown); break;
    case PickInput::kSpace:
    case PickInput::kLeftButtonUp:
    case PickInput::kMouseMove:
    case PickInput::kCaptureLost: result.handled = false; break;
    case PickInput::kSampleLarger:
    case PickInput::kSampleSmaller: break;  // StepsSample's
  }
  return result;
}

bool PickStateMachine::StepsSample(PickInput input, PickResult& result) {
  if (input != PickInput::kSampleLarger && input != PickInput::kSampleSmaller) return false;
  settings_.SampleSize =
      StepSampleSize(settings_.SampleSize, input == PickInput::kSampleLarger ? 1 : -1);
  // The pointer has not moved: the surroundings have nothing new to add.
  result.actions.push_back(PickAction::kUpdateKeepAround);
  return true;
}

PickResult PickStateMachine::OnHotKey(bool mainShown) {
  PickResult result;
  result.handled = true;
  if (!picking_ && !hotKeyPicking_) ToggleHotKeyPick(result, false, mainShown);
  return result;
}

PickResult PickStateMachine::OnPickTimer() {
  PickResult result;
  result.handled = true;
  if (picking_) {
    if (!settings_.ButtonDownWhenGetColor && !settings_.HideWindowWhenGetColor) {
      // Freezing the surroundings holds for the ticks as it does for the mouse moves:
      // a click-to-start pick is driven by nothing else.
      result.actions.push_back(frozenAround_ ? PickAction::kUpdateKeepAround : PickAction::kUpdate);
    }
  } else if (settings_.HideWindowWhenGetColor) {
    result.actions = {PickAction::kShowMainWindow, PickAction::kKillPickTimer,
                      PickAction::kTakeCompactColor};
    pickTimerSet_ = false;
  }
  return result;
}

PickResult PickStateMachine::CompactPickEnded() {
  picking_ = false;
  PickResult result;
  result.handled = true;
  if (!pickTimerSet_ && settings_.HideWindowWhenGetColor) {
    result.actions = {PickAction::kShowMainWindow, PickAction::kTakeCompactColor};
  }
  return result;
}

PickResult PickStateMachine::OnHotKeyTimer() const {
  PickResult result;
  result.handled = true;
  if (hotKeyPicking_) result.actions.push_back(PickAction::kUpdate);
  return result;
}

void PickStateMachine::Abandon() {
  if (!picking_) return;
  RestoreModes();
  picking_ = false;
}

void PickStateMachine::TimerFailed(unsigned timerId) {
  if (timerId == pick_ids::kPickTimer) pickTimerSet_ = false;
  if (timerId == pick_ids::kHotKeyTimer) hotKeyTimerSet_ = false;
}

void PickStateMachine::SaveModes() {
  savedButtonDown_ = settings_.ButtonDownWhenGetColor;
  savedHideWindow_ = settings_.HideWindowWhenGetColor;
}

void PickStateMachine::RestoreModes() {
  settings_.ButtonDownWhenGetColor = savedButtonDown_;
  settings_.HideWindowWhenGetColor = savedHideWindow_;
}

void PickStateMachine::BeginPick(PickResult& result) {
  picking_ = true;
  frozenAround_ = false;  // each pick starts with live surroundings
  auto& actions = result.actions;
  const bool startTimer = !pickTimerSet_;
  if (settings_.HideWindowWhenGetColor) {
    actions.insert(actions.end(), {PickAction::kHideMainWindow, PickAction::kShowCompactWindow,
                                   PickAction::kHideAroundWindow});
    if (startTimer) actions.push_back(PickAction::kStartCompactWatch);
    pickTimerSet_ = true;
    return;
  }
  actions.insert(actions.end(), {PickAction::kActivateMainWindow, PickAction::kSampleAround});
  if (settings_.GetAroundColor != 0) actions.push_back(PickAction::kShowAroundWindow);
  actions.insert(actions.end(), {PickAction::kShowMagnifier, PickAction::kCaptureMouse,
                                 PickAction::kSetPickCursor});
  if (settings_.ButtonDownWhenGetColor) return;  // the mouse moves drive the pick
  if (startTimer) actions.push_back(PickAction::kStartPickTimer);
  pickTimerSet_ = true;
}

void PickStateMachine::AcceptPick(PickResult& result, bool mainShown) {
  EndPick(result,
          {PickAction::kKeepAround, PickAction::kHideMagnifier, PickAction::kKillPickTimer,
           PickAction::kReleaseMouse, PickAction::kPushColor},
          mainShown);
}

void PickStateMachine::CancelPick(PickResult& result, bool mainShown) {
  EndPick(result,
          {PickAction::kHideMagnifier, PickAction::kLayOutAround, PickAction::kKillPickTimer,
           PickAction::kReleaseMouse, PickAction::kPushColor, PickAction::kStepBack},
          mainShown);
}

void PickStateMachine::EndPick(PickResult& result, std::initializer_list<PickAction> actions,
                               bool mainShown) {
  RestoreModes();
  picking_ = false;
  pickTimerSet_ = false;
  result.actions.insert(result.actions.end(), actions);
  if (settings_.AutoMvCursorAfterGettingColor && mainShown) {
    result.actions.push_back(PickAction::kAutoMovePointer);
  }
}

void PickStateMachine::ToggleHotKeyPick(PickResult& result, bool cancel, bool mainShown) {
  auto& actions = result.actions;
  if (!hotKeyPicking_) {
    if (mainShown) {
      // Always a click-to-start pick in the main window; the settings come back at its end.
      SaveModes();
      settings_.ButtonDownWhenGetColor = false;
      settings_.HideWindowWhenGetColor = false;
      BeginPick(result);
      return;
    }
    // The copy is made before any window of the pick shows, so that it holds the screen as
    // the user saw it when pressing the key.
    screenFrozen_ = settings_.FreezeScreenOnHotKey;
    if (screenFrozen_) actions.push_back(PickAction::kFreezeScreen);
    actions.insert(actions.end(), {PickAction::kShowHotKeyMagnifier, PickAction::kSetPickCursor});
    if (!hotKeyTimerSet_) {
      actions.push_back(PickAction::kStartHotKeyTimer);
      hotKeyTimerSet_ = true;
    }
    hotKeyPicking_ = true;
    return;
  }
  // A running hot-key pick ends here even when the main window has come back meanwhile:
  // there is no main-window pick to end.
  actions.push_back(PickAction::kPushColor);
  if (cancel) {
    actions.push_back(PickAction::kStepBack);
  } else if (settings_.AutoCopyAfterGetColorWhileMainWndHide || !mainShown) {
    actions.push_back(PickAction::kCopyColor);
  }
  actions.insert(actions.end(), {PickAction::kHideMagnifier, PickAction::kKillHotKeyTimer});
  if (std::exchange(screenFrozen_, false)) actions.push_back(PickAction::kThawScreen);
  hotKeyPicking_ = false;
  hotKeyTimerSet_ = false;
}

bool PickStateMachine::EnterAccepts(PickInput input) const {
  return (input == PickInput::kEnter) != settings_.ExchangeEnterAndESCWhenGetColor;
}

}  // namespace tintara
