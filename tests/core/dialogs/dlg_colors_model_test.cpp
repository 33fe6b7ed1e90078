#include <gtest/gtest.h>

#include "core/color/color_spaces.h"
#include "core/dialogs/dlg_colors_model.h"

namespace tintara {
namespace {

constexpr PaletteWork kEverything = {true, true, true};
constexpr PaletteWork kBothImages = {true, true, false};
constexpr PaletteWork kNothing = {};

TEST(PaletteModel, LoadShowsTheColourInAllThirteenEdits) {
  PaletteModel palette;
  EXPECT_EQ(palette.Load(MakeColorValue(255, 0, 0)), kEverything);
  EXPECT_EQ(palette.StartingColor(), MakeColorValue(255, 0, 0));
  EXPECT_EQ(palette.CurrentValue(), MakeColorValue(255, 0, 0));
  const PaletteEditTexts expected = {"255", "0",  "0",  "0",    "100%", "100%", "54",
                                     "81",  "70", "0%", "100%", "100%", "0%"};
  EXPECT_EQ(PaletteTexts(palette.Current()), expected);
  EXPECT_EQ(PaletteTexts(CurrentColor(0)),
            (PaletteEditTexts{"0", "0", "0", "0", "0%", "0%", "0", "0", "0", "50%", "50%", "50%",
                              "100%"}));
}

TEST(PaletteModel, ModeChangeRedrawsBothImagesExceptForTheCurrentMode) {
  PaletteModel palette;
  palette.Load(0x336699);
  EXPECT_EQ(palette.SelectMode(kModeRed), kNothing);
  EXPECT_EQ(palette.SelectMode(kColorModeCount), kNothing);
  EXPECT_EQ(palette.SelectMode(kModeLabB), kBothImages);
  EXPECT_EQ(palette.Mode(), kModeLabB);
  EXPECT_EQ(palette.CurrentValue(), 0x336699u);
  EXPECT_EQ(palette.ToggleWebSafe(), kBothImages);
  EXPECT_TRUE(palette.WebSafe());
}

// What the bar reports comes back as the bar value, in bar units, in every mode: a and b go
// out and come back shifted by +128, S and V in percent.
TEST(PaletteModel, BarValueRoundTripsInBarUnitsInEveryMode) {
  for (int mode = 0; mode < kColorModeCount; ++mode) {
    PaletteModel palette;
    palette.Load(MakeColorValue(120, 80, 200));
    palette.SelectMode(mode);
    const auto field = palette.FieldValues();
    const ColorModeAxes axes = AxesOf(mode);
    const int maximum = ScaleOf(axes.space, axes.bar).barMaximum;
    for (int value = 0; value <= maximum; value += 7) {
      EXPECT_EQ(palette.OnBarMoved(value), (PaletteWork{false, true, true}));
      ASSERT_EQ(palette.BarValue(), value) << mode;
      if (axes.space != ColorSpace::kRgb) {
        // HSV and Lab keep the other two components as they were.
        ASSERT_EQ(palette.FieldValues(), field) << mode;
      }
    }
  }
}

TEST(PaletteModel, BarValueOfLabComponentsIsShifted) {
  PaletteModel palette;
  palette.Load(MakeColorValue(255, 0, 0));  // Lab 54, 81, 70
  palette.SelectMode(kModeLabA);
  EXPECT_EQ(palette.BarValue(), 81 + 128);
  EXPECT_EQ(palette.FieldValues(), (std::pair<double, double>{70, 54}));  // x b, y L
  palette.OnBarMoved(128 - 20);
  EXPECT_EQ(palette.Current().Lab(), LabColor(54, -20, 70));
  EXPECT_EQ(palette.CurrentValue(), LabToRgb(LabColor(54, -20, 70)).Value());
}

TEST(PaletteModel, DraggingInTheHueFieldChangesSaturationAndValueOnly) {
  PaletteModel palette;
  palette.Load(MakeColorValue(255, 0, 0));
  palette.SelectMode(kModeHue);
  palette.OnBarMoved(200);
  EXPECT_EQ(palette.OnFieldMoved(0.25, 0.5), (PaletteWork{true, false, true}));
  EXPECT_EQ(palette.Current().Hsv(), HsvColor(200, 0.25, 0.5));
  EXPECT_EQ(palette.BarValue(), 200);
  EXPECT_EQ(palette.CurrentValue(), HsvToRgb(HsvColor(200, 0.25, 0.5)).Value());
  EXPECT_EQ(PaletteTexts(palette.Current())[kComponentS], "25%");
}

TEST(PaletteModel, FieldTakesItsTwoComponentsInEveryRgbMode) {
  struct Case {
    int mode;
    ColorValue expected;  // from 10, 20, 30 with x = 100, y = 200
  };
  const Case cases[] = {{kModeRed, MakeColorValue(10, 200, 100)},
                        {kModeGreen, MakeColorValue(200, 20, 100)},
                        {kModeBlue, MakeColorValue(100, 200, 30)}};
  for (const Case& c : cases) {
    PaletteModel palette;
    palette.Load(MakeColorValue(10, 20, 30));
    palette.SelectMode(c.mode);
    palette.OnFieldMoved(100, 200);
    EXPECT_EQ(palette.CurrentValue(), c.expected) << c.mode;
    EXPECT_EQ(palette.StartingColor(), MakeColorValue(10, 20, 30));
  }
}

TEST(PaletteModel, EditsSetTheirOwnSpace) {
  struct Case {
    int controlId;
    bool percentage;
    double value;
    ColorValue expected;  // from black
  };
  const Case cases[] = {
      {1006, false, 200, MakeColorValue(200, 0, 0)},
      {1010, false, 120, MakeColorValue(0, 0, 0)},  // hue of black: V stays 0
      {1021, true, 1.0, MakeColorValue(255, 255, 255)},
      {1020, false, 100, LabToRgb(LabColor(100, 0, 0)).Value()},
      {1027, true, 0.0, CmykToRgb(CmykColor(0.5, 0.5, 0.5, 0)).Value()},
  };
  for (const Case& c : cases) {
    PaletteModel palette;
    palette.Load(0);
    const PaletteWork work = c.percentage ? palette.OnPercentEdit(c.controlId, c.value)
                                          : palette.OnIntegerEdit(c.controlId, int(c.value));
    EXPECT_EQ(work, kEverything) << c.controlId;
    EXPECT_EQ(palette.CurrentValue(), c.expected) << c.controlId;
  }
  PaletteModel palette;
  palette.Load(0x123456);
  EXPECT_EQ(palette.OnIntegerEdit(1099, 5), kNothing);  // the main window's rate edit
  EXPECT_EQ(palette.OnPercentEdit(1099, 0.5), kNothing);
  EXPECT_EQ(palette.OnIntegerEdit(1018, 5), kNothing);  // S is a percentage edit
  EXPECT_EQ(palette.OnPercentEdit(1006, 0.5), kNothing);
  EXPECT_EQ(palette.CurrentValue(), 0x123456u);
}

}  // namespace
}  // namespace tintara
