// A pick's colours as the main window's model carries them out: every update shows the pixel,
// an accepted pick adds exactly one history entry, a cancelled one steps back to the colour it
// started from.

#include <gtest/gtest.h>

#include <vector>

#include "core/mainwnd/tintara_dlg_model.h"
#include "core/picking/pick_state_machine.h"

namespace tintara {
namespace {

constexpr ColorValue kFirst = MakeColorValue(10, 20, 30);
constexpr ColorValue kSecond = MakeColorValue(200, 100, 0);

class PickColourFlowTest : public ::testing::Test {
 protected:
  PickColourFlowTest() { model_.SetUp(); }

  // What the main window does with the colour actions; the pixel under the pointer is `pixel`.
  void Carry(const PickResult& result, ColorValue pixel = 0) {
    for (const PickAction action : result.actions) {
      switch (action) {
        case PickAction::kUpdate:
        case PickAction::kUpdateKeepAround:
          model_.Refresh(pixel);
          model_.ShowOnActiveButton(pixel);
          break;
        case PickAction::kPushColor: model_.PushCurrentColor(); break;
        case PickAction::kStepBack: model_.Undo(); break;
        default: break;
      }
    }
  }

  // A button pick over two pixels, ended by `end`.
  void PickOverTwoPixels(PickInput end) {
    Carry(machine_.OnLeftButtonDown(model_.ActiveButton(), model_.ActiveButton(), true));
    Carry(machine_.OnMainWindowInput(PickInput::kMouseMove, true), kFirst);
    Carry(machine_.OnMainWindowInput(PickInput::kMouseMove, true), kSecond);
    EXPECT_EQ(model_.CurrentValue(), kSecond);
    EXPECT_EQ(model_.ButtonColor(model_.ActiveButton()), kSecond);
    Carry(machine_.OnMainWindowInput(end, true));
  }

  Settings settings_;
  SavedColorList saved_{testing::TempDir() + "pick-no-such-dir/SavedColors.dat", true};
  ColorCollection collection_;
  MainWindowModel model_{settings_, saved_, collection_};
  PickStateMachine machine_{settings_};
};

TEST_F(PickColourFlowTest, AcceptKeepsTheLastPixelWithOneHistoryEntry) {
  const ColorValue before = model_.CurrentValue();
  PickOverTwoPixels(PickInput::kLeftButtonUp);
  EXPECT_EQ(model_.CurrentValue(), kSecond);
  EXPECT_EQ(model_.ButtonColor(1), kSecond);
  model_.Undo();
  EXPECT_EQ(model_.CurrentValue(), before);
  model_.Redo();
  EXPECT_EQ(model_.CurrentValue(), kSecond);
}

TEST_F(PickColourFlowTest, CancelShowsTheColourFromBeforeThePickAgain) {
  for (const bool exchanged : {false, true}) {
    settings_.ExchangeEnterAndESCWhenGetColor = exchanged;
    const ColorValue before = model_.CurrentValue();
    PickOverTwoPixels(exchanged ? PickInput::kEnter : PickInput::kEscape);
    EXPECT_EQ(model_.CurrentValue(), before);
    EXPECT_EQ(model_.ButtonColor(1), before);
    // The cancelled colour stays one step ahead, for a redo.
    model_.Redo();
    EXPECT_EQ(model_.CurrentValue(), kSecond);
    model_.Undo();
  }
}

TEST_F(PickColourFlowTest, AHotKeyPickLandsInTheActiveButtonToo) {
  Carry(machine_.OnLeftButtonDown(4, 1, true));
  ASSERT_FALSE(machine_.Picking());
  model_.SwitchToGetColorButton(4);  // what kSwitchButton does
  const ColorValue before = model_.CurrentValue();
  Carry(machine_.OnHotKey(false));
  Carry(machine_.OnHotKeyTimer(), kFirst);
  Carry(machine_.OnMagnifierInput(PickInput::kEscape, false));
  EXPECT_EQ(model_.CurrentValue(), before);
  EXPECT_EQ(model_.ButtonColor(4), before);
  Carry(machine_.OnHotKey(false));
  Carry(machine_.OnHotKeyTimer(), kFirst);
  Carry(machine_.OnMagnifierInput(PickInput::kEnter, false));
  EXPECT_EQ(model_.ButtonColor(4), kFirst);
  EXPECT_EQ(model_.ButtonColor(1), settings_.GetColor[0]);
}

}  // namespace
}  // namespace tintara
