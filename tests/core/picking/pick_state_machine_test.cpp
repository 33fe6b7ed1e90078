#include "core/picking/pick_state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintara {
namespace {

using A = PickAction;
using I = PickInput;
using Actions = std::vector<PickAction>;

// What a main-window pick does when it begins, in order.
const Actions kBeginButtonDown = {A::kActivateMainWindow, A::kSampleAround, A::kShowAroundWindow,
                                  A::kShowMagnifier,      A::kCaptureMouse, A::kSetPickCursor};
Actions BeginClickToStart() {
  Actions actions = kBeginButtonDown;
  actions.push_back(A::kStartPickTimer);
  return actions;
}
const Actions kAccept = {A::kKeepAround,   A::kHideMagnifier, A::kKillPickTimer,
                         A::kReleaseMouse, A::kPushColor,     A::kAutoMovePointer};
const Actions kCancel = {A::kHideMagnifier, A::kLayOutAround, A::kKillPickTimer,  A::kReleaseMouse,
                         A::kPushColor,     A::kStepBack,     A::kAutoMovePointer};

class PickStateMachineTest : public ::testing::Test {
 protected:
  // The main window is shown and button 1 is the active one.
  PickResult PressButton(int button) { return machine_.OnLeftButtonDown(button, 1, true); }
  PickResult Input(PickInput input) { return machine_.OnMainWindowInput(input, true); }
  PickResult StartButtonPick() {
    PickResult result = PressButton(1);
    EXPECT_TRUE(machine_.Picking());
    return result;
  }

  Settings settings_;
  PickStateMachine machine_{settings_};
};

TEST_F(PickStateMachineTest, APressOnAnotherButtonOnlySwitchesAndOtherWindowsAreLeftAlone) {
  const PickResult other = PressButton(3);
  EXPECT_TRUE(other.handled);
  EXPECT_EQ(other.actions, Actions{A::kSwitchButton});
  EXPECT_FALSE(machine_.Picking());

  const PickResult elsewhere = PressButton(0);
  EXPECT_FALSE(elsewhere.handled);
  EXPECT_TRUE(elsewhere.actions.empty());
  EXPECT_FALSE(machine_.Picking());
}

TEST_F(PickStateMachineTest, ButtonDownModeIsDrivenByMouseMovesAloneAndEndsOnRelease) {
  EXPECT_EQ(StartButtonPick().actions, kBeginButtonDown);
  EXPECT_FALSE(machine_.PickTimerSet());
  // No timer: a tick (there should be none) and a still mouse update nothing.
  EXPECT_TRUE(machine_.OnPickTimer().actions.empty());
  const PickResult move = Input(I::kMouseMove);
  EXPECT_FALSE(move.handled);  // the move still reaches the window
  EXPECT_EQ(move.actions, Actions{A::kUpdate});
  // A press elsewhere while the button is held belongs to what it lands on.
  EXPECT_FALSE(PressButton(0).handled);
  EXPECT_TRUE(machine_.Picking());

  const PickResult release = Input(I::kLeftButtonUp);
  EXPECT_TRUE(release.handled);
  EXPECT_EQ(release.actions, kAccept);
  EXPECT_FALSE(machine_.Picking());
}

TEST_F(PickStateMachineTest, ClickToStartRunsOnTheTimerAndEndsOnTheNextClick) {
  settings_.ButtonDownWhenGetColor = false;
  EXPECT_EQ(StartButtonPick().actions, BeginClickToStart());
  EXPECT_TRUE(machine_.PickTimerSet());
  EXPECT_EQ(machine_.OnPickTimer().actions, Actions{A::kUpdate});
  EXPECT_TRUE(Input(I::kMouseMove).actions.empty());
  // Releasing the starting press goes on picking.
  EXPECT_FALSE(Input(I::kLeftButtonUp).handled);
  EXPECT_TRUE(machine_.Picking());

  const PickResult click = PressButton(0);
  EXPECT_TRUE(click.handled);
  EXPECT_EQ(click.actions, kAccept);
  EXPECT_FALSE(machine_.Picking());
  EXPECT_FALSE(machine_.PickTimerSet());
  EXPECT_TRUE(machine_.OnPickTimer().actions.empty());  // a late tick does nothing
}

TEST_F(PickStateMachineTest, KeysAndMouseOfTheMainWindowDuringAPick) {
  struct Case {
    PickInput input;
    bool exchanged;
    Actions expected;
    bool stillPicking;
  };
  const std::vector<Case> cases = {
      {I::kEnter, false, kAccept, false},
      {I::kEnter, true, kCancel, false},
      {I::kEscape, false, kCancel, false},
      {I::kEscape, true, kAccept, false},
      {I::kRightButtonDown, false, kCancel, false},
      {I::kRightButtonDown, true, kCancel, false},
      {I::kCaptureLost, false, kCancel, false},
      {I::kCaptureLost, true, kCancel, false},
      {I::kLeft, false, {A::kPointerLeft}, true},
      {I::kUp, false, {A::kPointerUp}, true},
      {I::kRight, false, {A::kPointerRight}, true},
      {I::kDown, false, {A::kPointerDown}, true},
      {I::kSpace, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.input) * 2 + c.exchanged);
    Settings settings;
    settings.ExchangeEnterAndESCWhenGetColor = c.exchanged;
    PickStateMachine machine(settings);
    ASSERT_TRUE(machine.OnLeftButtonDown(1, 1, true).handled);
    const PickResult result = machine.OnMainWindowInput(c.input, true);
    EXPECT_TRUE(result.handled);
    EXPECT_EQ(result.actions, c.expected);
    EXPECT_EQ(machine.Picking(), c.stillPicking);
  }
}

TEST_F(PickStateMachineTest, WithoutAPickOnlyEscIsSwallowed) {
  for (const PickInput input : {I::kEnter, I::kSpace, I::kLeft, I::kDown, I::kLeftButtonUp,
                                I::kRightButtonDown, I::kMouseMove, I::kCaptureLost}) {
    const PickResult result = Input(input);
    EXPECT_FALSE(result.handled) << static_cast<int>(input);
    EXPECT_TRUE(result.actions.empty());
  }
  const PickResult escape = Input(I::kEscape);
  EXPECT_TRUE(escape.handled);
  EXPECT_TRUE(escape.actions.empty());
}

TEST_F(PickStateMachineTest, SpaceFreezesTheSurroundingsForMovesAndTicksUntilTheNextPick) {
  StartButtonPick();
  Input(I::kSpace);
  EXPECT_TRUE(machine_.FrozenAround());
  EXPECT_EQ(Input(I::kMouseMove).actions, Actions{A::kUpdateKeepAround});
  Input(I::kSpace);
  EXPECT_EQ(Input(I::kMouseMove).actions, Actions{A::kUpdate});
  Input(I::kSpace);
  Input(I::kEscape);
  StartButtonPick();
  EXPECT_FALSE(machine_.FrozenAround());

  Input(I::kEnter);
  settings_.ButtonDownWhenGetColor = false;
  StartButtonPick();
  Input(I::kSpace);
  EXPECT_EQ(machine_.OnPickTimer().actions, Actions{A::kUpdateKeepAround});
}

TEST_F(PickStateMachineTest, NoAroundWindowWhenTheSettingIsOffAndNoAutoMoveWhenHidden) {
  settings_.GetAroundColor = 0;
  Actions begin = kBeginButtonDown;
  std::erase(begin, A::kShowAroundWindow);
  EXPECT_EQ(StartButtonPick().actions, begin);
  EXPECT_EQ(machine_.OnMainWindowInput(I::kLeftButtonUp, false).actions,
            Actions(kAccept.begin(), kAccept.end() - 1));

  settings_.AutoMvCursorAfterGettingColor = false;
  StartButtonPick();
  EXPECT_FALSE(Input(I::kEscape).Has(A::kAutoMovePointer));
}

TEST_F(PickStateMachineTest, HotKeyOverTheVisibleWindowStartsAClickToStartPickAndRestoresModes) {
  struct Case {
    bool buttonDown;
    bool hideWindow;
    PickInput end;
  };
  const Case cases[] = {{true, true, I::kEnter},
                        {true, false, I::kEscape},
                        {false, true, I::kRightButtonDown},
                        {false, false, I::kEnter}};
  for (const Case& c : cases) {
    Settings settings;
    settings.ButtonDownWhenGetColor = c.buttonDown;
    settings.HideWindowWhenGetColor = c.hideWindow;
    PickStateMachine machine(settings);
    const PickResult start = machine.OnHotKey(true);
    EXPECT_EQ(start.actions, BeginClickToStart());
    EXPECT_FALSE(settings.ButtonDownWhenGetColor);
    EXPECT_FALSE(settings.HideWindowWhenGetColor);
    EXPECT_TRUE(machine.Picking());
    EXPECT_FALSE(machine.HotKeyPicking());
    EXPECT_EQ(machine.OnPickTimer().actions, Actions{A::kUpdate});
    EXPECT_TRUE(machine.OnHotKey(true).actions.empty());  // ignored while the pick runs

    EXPECT_FALSE(machine.OnMainWindowInput(c.end, true).actions.empty());
    EXPECT_FALSE(machine.Picking());
    EXPECT_EQ(settings.ButtonDownWhenGetColor, c.buttonDown);
    EXPECT_EQ(settings.HideWindowWhenGetColor, c.hideWindow);
  }
}

TEST_F(PickStateMachineTest, EndingTheProgramDuringAHotKeyStartRestoresTheModes) {
  machine_.OnHotKey(true);
  ASSERT_FALSE(settings_.ButtonDownWhenGetColor);
  machine_.Abandon();
  EXPECT_TRUE(settings_.ButtonDownWhenGetColor);
  EXPECT_FALSE(machine_.Picking());
  // Without a pick the settings are the user's and stay as they are.
  settings_.ButtonDownWhenGetColor = false;
  machine_.Abandon();
  EXPECT_FALSE(settings_.ButtonDownWhenGetColor);
}

TEST_F(PickStateMachineTest, HotKeyOverAHiddenWindowPicksThroughTheMagnifier) {
  const PickResult start = machine_.OnHotKey(false);
  EXPECT_EQ(start.actions,
            (Actions{A::kShowHotKeyMagnifier, A::kSetPickCursor, A::kStartHotKeyTimer}));
  EXPECT_TRUE(machine_.HotKeyPicking());
  EXPECT_FALSE(machine_.Picking());
  EXPECT_EQ(machine_.OnHotKeyTimer().actions, Actions{A::kUpdate});
  EXPECT_TRUE(machine_.OnPickTimer().actions.empty());
  EXPECT_TRUE(machine_.OnHotKey(false).actions.empty());
  // The main window's buttons cannot start a second pick meanwhile.
  EXPECT_TRUE(PressButton(1).actions.empty());
  EXPECT_FALSE(machine_.Picking());
  EXPECT_EQ(machine_.OnMagnifierInput(I::kLeft, false).actions, Actions{A::kPointerLeft});
  EXPECT_EQ(machine_.OnMagnifierInput(I::kDown, false).actions, Actions{A::kPointerDown});

  EXPECT_EQ(machine_.OnMagnifierInput(I::kEnter, false).actions,
            (Actions{A::kPushColor, A::kCopyColor, A::kHideMagnifier, A::kKillHotKeyTimer}));
  EXPECT_FALSE(machine_.HotKeyPicking());
  EXPECT_TRUE(machine_.OnHotKeyTimer().actions.empty());
}

TEST_F(PickStateMachineTest, AFrozenScreenIsCopiedBeforeTheMagnifierShowsAndGoesAtEitherEnd) {
  settings_.FreezeScreenOnHotKey = true;
  EXPECT_EQ(machine_.OnHotKey(false).actions, (Actions{A::kFreezeScreen, A::kShowHotKeyMagnifier,
                                                       A::kSetPickCursor, A::kStartHotKeyTimer}));
  EXPECT_EQ(machine_.OnMagnifierInput(I::kEscape, false).actions,
            (Actions{A::kPushColor, A::kStepBack, A::kHideMagnifier, A::kKillHotKeyTimer,
                     A::kThawScreen}));
  machine_.OnHotKey(false);
  // Switched off during the pick: the copy made at its start still goes at its end.
  settings_.FreezeScreenOnHotKey = false;
  EXPECT_TRUE(machine_.OnMagnifierInput(I::kEnter, false).Has(A::kThawScreen));
  EXPECT_FALSE(machine_.OnHotKey(false).Has(A::kFreezeScreen));
  EXPECT_FALSE(machine_.OnMagnifierInput(I::kEnter, false).Has(A::kThawScreen));
  // Over the visible main window the hot key starts a main-window pick: nothing is frozen.
  settings_.FreezeScreenOnHotKey = true;
  EXPECT_FALSE(machine_.OnHotKey(true).Has(A::kFreezeScreen));
}

TEST_F(PickStateMachineTest, TheSampleSizeStepsDuringEveryPickAndOnlyThen) {
  const auto step = [&](PickInput input, bool magnifier) {
    return magnifier ? machine_.OnMagnifierInput(input, false) : Input(input);
  };
  // No pick: Ctrl + wheel and Ctrl + '+' are the window's as always.
  EXPECT_FALSE(Input(I::kSampleLarger).handled);
  EXPECT_FALSE(machine_.OnMagnifierInput(I::kSampleLarger, false).handled);
  EXPECT_EQ(settings_.SampleSize, 1);

  StartButtonPick();
  const PickResult larger = step(I::kSampleLarger, false);
  EXPECT_TRUE(larger.handled);
  EXPECT_EQ(larger.actions, Actions{A::kUpdateKeepAround});
  EXPECT_EQ(settings_.SampleSize, 3);
  EXPECT_EQ(step(I::kSampleLarger, true).actions, Actions{A::kUpdateKeepAround});
  EXPECT_EQ(settings_.SampleSize, 5);
  Input(I::kEnter);

  machine_.OnHotKey(false);
  for (int i = 0; i < 10; ++i) step(I::kSampleLarger, true);
  EXPECT_EQ(settings_.SampleSize, 21) << "the largest stays";
  step(I::kSampleSmaller, true);
  EXPECT_EQ(settings_.SampleSize, 15);
  EXPECT_TRUE(machine_.HotKeyPicking()) << "a step does not end the pick";
}

TEST_F(PickStateMachineTest, EndsOfAHotKeyPickByMagnifierInput) {
  const Actions keep = {A::kPushColor, A::kCopyColor, A::kHideMagnifier, A::kKillHotKeyTimer};
  const Actions restore = {A::kPushColor, A::kStepBack, A::kHideMagnifier, A::kKillHotKeyTimer};
  const Actions keepNoCopy = {A::kPushColor, A::kHideMagnifier, A::kKillHotKeyTimer};
  struct Case {
    PickInput input;
    bool exchanged;
    bool autoCopy;
    bool mainShown;  // the main window came back while the pick ran
    Actions expected;
  };
  const std::vector<Case> cases = {
      {I::kEnter, false, false, false, keep},
      {I::kEnter, true, false, false, restore},
      {I::kEscape, false, false, false, restore},
      {I::kEscape, true, false, false, keep},
      {I::kLeftButtonDown, true, false, false, keep},
      {I::kRightButtonDown, true, false, false, restore},
      {I::kEnter, false, false, true, keepNoCopy},
      {I::kEnter, false, true, true, keep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.input));
    Settings settings;
    settings.ExchangeEnterAndESCWhenGetColor = c.exchanged;
    settings.AutoCopyAfterGetColorWhileMainWndHide = c.autoCopy;
    PickStateMachine machine(settings);
    machine.OnHotKey(false);
    const PickResult result = machine.OnMagnifierInput(c.input, c.mainShown);
    EXPECT_TRUE(result.handled);
    EXPECT_EQ(result.actions, c.expected);
    EXPECT_FALSE(machine.HotKeyPicking());
  }
}

TEST_F(PickStateMachineTest, MagnifierInputDuringAMainWindowPickActsAsTheMainWindowWould) {
  const struct {
    PickInput input;
    Actions expected;
  } cases[] = {{I::kLeftButtonDown, kAccept},
               {I::kRightButtonDown, kCancel},
               {I::kEnter, kAccept},
               {I::kEscape, kCancel}};
  for (const auto& c : cases) {
    Settings settings;
    PickStateMachine machine(settings);
    EXPECT_FALSE(machine.OnMagnifierInput(c.input, true).handled);  // no pick: not ours
    machine.OnLeftButtonDown(1, 1, true);
    EXPECT_EQ(machine.OnMagnifierInput(c.input, true).actions, c.expected);
    EXPECT_FALSE(machine.Picking());
  }
}

TEST_F(PickStateMachineTest, ACompactPickHidesTheMainWindowAndTimer100BringsItBack) {
  settings_.HideWindowWhenGetColor = true;
  EXPECT_EQ(StartButtonPick().actions, (Actions{A::kHideMainWindow, A::kShowCompactWindow,
                                                A::kHideAroundWindow, A::kStartCompactWatch}));
  // While the compact window picks, the ticks only watch and the main window's input is not
  // the pick's.
  EXPECT_TRUE(machine_.OnPickTimer().actions.empty());
  EXPECT_TRUE(Input(I::kMouseMove).actions.empty());
  EXPECT_TRUE(machine_.OnHotKey(false).actions.empty());

  EXPECT_TRUE(machine_.CompactPickEnded().actions.empty());  // the watch's next tick does it
  EXPECT_EQ(machine_.OnPickTimer().actions,
            (Actions{A::kShowMainWindow, A::kKillPickTimer, A::kTakeCompactColor}));
  EXPECT_FALSE(machine_.PickTimerSet());
  // The next compact pick watches with a timer of its own again.
  EXPECT_TRUE(StartButtonPick().Has(A::kStartCompactWatch));
}

TEST_F(PickStateMachineTest, AFailedTimerLeavesThePickRunningAndIsStartedAgainNextTime) {
  settings_.ButtonDownWhenGetColor = false;
  StartButtonPick();
  machine_.TimerFailed(pick_ids::kPickTimer);
  EXPECT_FALSE(machine_.PickTimerSet());
  EXPECT_TRUE(machine_.Picking());
  EXPECT_EQ(Input(I::kEnter).actions, kAccept);
  EXPECT_TRUE(StartButtonPick().Has(A::kStartPickTimer));

  EXPECT_TRUE(machine_.OnHotKey(false).actions.empty());  // a pick runs
  Input(I::kEnter);
  machine_.OnHotKey(false);
  machine_.TimerFailed(pick_ids::kHotKeyTimer);
  EXPECT_TRUE(machine_.HotKeyPicking());
  EXPECT_FALSE(machine_.HotKeyTimerSet());
}

TEST_F(PickStateMachineTest, ACompactPickWithoutItsWatchBringsTheMainWindowBackAsItEnds) {
  settings_.HideWindowWhenGetColor = true;
  StartButtonPick();
  machine_.TimerFailed(pick_ids::kPickTimer);
  EXPECT_EQ(machine_.CompactPickEnded().actions,
            (Actions{A::kShowMainWindow, A::kTakeCompactColor}));
  EXPECT_FALSE(machine_.Picking());
}

TEST_F(PickStateMachineTest, TheWatchTimerOfAFinishedCompactPickIsNeverStartedTwice) {
  settings_.HideWindowWhenGetColor = true;
  StartButtonPick();
  machine_.CompactPickEnded();
  // A hot-key pick before the watch's next tick has a timer of its own.
  EXPECT_TRUE(machine_.OnHotKey(false).Has(A::kStartHotKeyTimer));
  EXPECT_TRUE(machine_.PickTimerSet());
}

TEST_F(PickStateMachineTest, EachArrowKeyMovesThePointerItsWayByOnePixel) {
  StartButtonPick();
  struct Case {
    ArrowKey key;
    PickAction pick;
    ArrowStep step;
  };
  for (const Case& c : {Case{ArrowKey::kLeft, A::kPointerLeft, {-1, 0}},
                        Case{ArrowKey::kUp, A::kPointerUp, {0, -1}},
                        Case{ArrowKey::kRight, A::kPointerRight, {1, 0}},
                        Case{ArrowKey::kDown, A::kPointerDown, {0, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(StepOf(c.key), c.step);
    EXPECT_TRUE(Input(PickInputOf(c.key)).Has(c.pick));
  }
}

}  // namespace
}  // namespace tintara
