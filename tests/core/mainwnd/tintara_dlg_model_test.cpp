#include "core/mainwnd/tintara_dlg_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/controls/integer_edit_rules.h"

namespace tintara {
namespace {

constexpr ColorValue Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return MakeColorValue(r, g, b);
}

}  // namespace

void PrintTo(const DisplayChanges& c, std::ostream* out) {
  *out << "texts " << c.texts << " slider " << c.slider << " lines " << c.valueListLines
       << " refilled " << c.valueListRefilled << " buttons " << c.buttons << " favourites "
       << c.favourites << " test area " << c.testArea << " overlay " << c.overlay;
}

namespace {

// Edit ids, by component.
constexpr int kEditR = 1006;
constexpr int kEditG = 1007;
constexpr int kEditH = 1010;
constexpr int kEditS = 1018;
constexpr int kEditLabA = 1024;
constexpr int kEditRate = 1099;

// The default colour of get-colour button 1, 6724915.
constexpr ColorValue kButton1 = Rgb(51, 157, 102);

class MainWindowModelTest : public ::testing::Test {
 protected:
  MainWindowModel& Start() {
    model_ = std::make_unique<MainWindowModel>(settings_, saved_, collection_);
    model_->SetUp();
    return *model_;
  }

  void SaveColors(int count) {
    for (int i = 0; i < count; ++i) saved_.Add(Rgb(static_cast<std::uint8_t>(10 + i), 0, 0));
  }

  std::string Text(int index) const { return model_->Texts()[static_cast<std::size_t>(index)]; }

  Settings settings_;
  // Never read from nor written to a file: the name does not exist and saving is off.
  SavedColorList saved_{testing::TempDir() + "mw-no-such-dir/SavedColors.dat", true};
  ColorCollection collection_;
  std::unique_ptr<MainWindowModel> model_;
};

// RGB(51, 157, 102) in the other models by the conversion formulas: HSV 148.87 degrees,
// S = 106 / 157, V = 157 / 255; Lab 58, -41, 20; CMYK with K = 1 - 157 / 255.
const std::vector<std::string> kButton1Texts = {"51",  "157", "102", "149", "68%", "62%", "58",
                                                "-41", "20",  "61%", "19%", "41%", "38%", "52%"};

TEST_F(MainWindowModelTest, TheValueListFollowsAChangedFormatListOnlyOnceReloaded) {
  MainWindowModel& model = Start();
  settings_.ColorFormats = "%R@@%G@JustDigital";
  model.Refresh();
  EXPECT_EQ(model.ValueList().size(), 8u);  // read once, as every refresh renders them all
  model.ReloadColorFormats();
  model.Refresh();
  const std::vector<ValueListLine> lines = {{"[%R@%G]51@157", "51@157"},
                                            {"[JustDigital]6724915", "6724915"}};
  EXPECT_EQ(model.ValueList(), lines);
}

TEST_F(MainWindowModelTest, StartShowsTheActiveButtonInEveryModel) {
  MainWindowModel& model = Start();
  EXPECT_EQ(model.CurrentValue(), kButton1);
  EXPECT_EQ(model.ActiveButton(), 1);
  EXPECT_EQ(model.Transparency(), 52);  // 100 - CommixUpColorRate 48
  EXPECT_EQ(std::vector<std::string>(model.Texts().begin(), model.Texts().end()), kButton1Texts);

  const std::vector<ValueListLine> lines = {
      {"[#%HR%HG%HB]#339D66", "#339D66"},
      {"[0x00%HR%HG%HB]0x00339D66", "0x00339D66"},
      {"[%R,%G,%B]51,157,102", "51,157,102"},
      {"[%L,%a,%b]58,-41,20", "58,-41,20"},
      {"[&H00%HR%HG%HB]&H00339D66", "&H00339D66"},
      {"[$00%HR%HG%HB]$00339D66", "$00339D66"},
      {"[Color(%R,%G,%B)]Color(51,157,102)", "Color(51,157,102)"},
      {"[JustDigital]6724915", "6724915"},
  };
  EXPECT_EQ(model.ValueList(), lines);

  EXPECT_EQ(model.SelectedComponent(), kComponentR);
  EXPECT_EQ(model.Slider().maximum, 255);
  EXPECT_EQ(model.Slider().position, 255 - 51);
  const std::vector<SliderMark> marks = {
      {0, 255, 204, true}, {0, 255, 98, false}, {0, 255, 153, false}};
  EXPECT_EQ(model.Slider().marks, marks);

  for (int button = 1; button <= 6; ++button) {
    EXPECT_EQ(model.ButtonColor(button), settings_.GetColor[button - 1]);
    EXPECT_EQ(model.History(button).Capacity(), 16);
    EXPECT_EQ(model.History(button).Current(), settings_.GetColor[button - 1]);
  }
  // Background follows (ChangingTestTextColor off): the text side keeps TestColor.
  EXPECT_EQ(model.TestBackground(), kButton1);
  EXPECT_EQ(model.TestTextColor(), settings_.TestColor);
  EXPECT_EQ(model.TestCaption(), "景（P）");
}

TEST_F(MainWindowModelTest, StartUsesTheStoredActiveButtonAndTestSide) {
  settings_.CurActiveGetColorButton = 3;
  settings_.ChangingTestTextColor = true;
  settings_.TestColor = Rgb(10, 20, 30);
  MainWindowModel& model = Start();
  EXPECT_EQ(model.ActiveButton(), 3);
  EXPECT_EQ(model.CurrentValue(), settings_.GetColor[2]);
  EXPECT_EQ(model.TestBackground(), Rgb(10, 20, 30));
  EXPECT_EQ(model.TestTextColor(), settings_.GetColor[2]);
  EXPECT_EQ(model.TestCaption().substr(0, 2), "字");
}

TEST_F(MainWindowModelTest, TypingAnOutOfRangeRedKeepsTheTextUntilFocusLossCorrectsIt) {
  MainWindowModel& model = Start();
  IntegerEditRules red;
  red.SetRange(0, 255);
  std::string text;
  for (char key : std::string("300")) {
    ASSERT_TRUE(red.Accepts(text, false, key));
    text += key;
    if (red.TextTyped(text)) model.OnIntegerEdit(kEditR, red.Value());
  }
  EXPECT_EQ(Text(kComponentR), "300");
  EXPECT_EQ(model.Current().Rgb().R(), 300 & 0xFF);

  auto correction = red.FocusLost(text);
  ASSERT_TRUE(correction.has_value());
  EXPECT_EQ(correction->message, "取值范围是（0~255），已经使用接近的值代替");
  model.OnIntegerEdit(kEditR, red.Value());
  EXPECT_EQ(Text(kComponentR), "255");
  EXPECT_EQ(model.CurrentValue(), Rgb(255, 157, 102));
  EXPECT_EQ(model.ButtonColor(1), Rgb(255, 157, 102));
  // No history entry: the current entry is still the start-up colour.
  EXPECT_EQ(model.History(1).Current(), kButton1);
}

TEST_F(MainWindowModelTest, LoneMinusInABecomes127) {
  MainWindowModel& model = Start();
  ASSERT_TRUE(model.SelectComponent(kEditLabA));
  IntegerEditRules a;
  a.SetRange(-128, 127);
  ASSERT_TRUE(a.FocusLost("-").has_value());
  model.OnIntegerEdit(kEditLabA, a.Value());
  EXPECT_EQ(Text(kComponentLabA), "127");
  EXPECT_EQ(model.Current().Lab().A(), 127);
}

TEST_F(MainWindowModelTest, SliderTopAndBottomGiveTheEndsOfA) {
  MainWindowModel& model = Start();
  ASSERT_TRUE(model.SelectComponent(kEditLabA));
  EXPECT_EQ(model.Slider().maximum, 255);
  EXPECT_EQ(model.Slider().position, 127 - (-41));
  // L with maximum 100, a and b within 0..255 at 127 - value.
  const std::vector<SliderMark> marks = {
      {0, 100, 100 - 58, false}, {0, 255, 127 + 41, true}, {0, 255, 127 - 20, false}};
  EXPECT_EQ(model.Slider().marks, marks);

  model.OnSlider(0);
  EXPECT_EQ(model.Current().Lab().A(), 127);
  EXPECT_EQ(Text(kComponentLabA), "127");
  EXPECT_EQ(model.ButtonColor(1), model.CurrentValue());
  model.OnSlider(255);
  EXPECT_EQ(model.Current().Lab().A(), -128);
  EXPECT_EQ(Text(kComponentLabA), "-128");
  EXPECT_EQ(model.Slider().position, 255);
}

TEST_F(MainWindowModelTest, ChangingHueKeepsTheTypedHueSaturationAndValue) {
  MainWindowModel& model = Start();
  model.ApplyNewColor(Rgb(120, 120, 125));
  model.SelectComponent(kEditH);
  model.OnIntegerEdit(kEditH, 10);
  // HSV(10, 5/125, 125/255) gives RGB(125, 121, 120), whose own hue would be 12.
  EXPECT_EQ(model.CurrentValue(), Rgb(125, 121, 120));
  const std::vector<std::string> texts = {"125", "121", "120", "10",  "4%",  "49%", "51",
                                          "1",   "1",   "25%", "27%", "27%", "51%", "52%"};
  EXPECT_EQ(std::vector<std::string>(model.Texts().begin(), model.Texts().end()), texts);
  EXPECT_DOUBLE_EQ(model.Current().Hsv().S(), 5.0 / 125);
}

TEST_F(MainWindowModelTest, PercentEditsAndTheSliderSetFractions) {
  MainWindowModel& model = Start();
  model.SelectComponent(kEditS);
  EXPECT_EQ(model.Slider().maximum, 100);
  EXPECT_EQ(model.Slider().position, 100 - 68);
  model.OnPercentEdit(kEditS, 0.30);
  EXPECT_EQ(Text(kComponentS), "30%");
  EXPECT_DOUBLE_EQ(model.Current().Hsv().S(), 0.30);
  model.OnSlider(100 - 45);
  EXPECT_EQ(Text(kComponentS), "45%");
  EXPECT_DOUBLE_EQ(model.Current().Hsv().S(), 0.45);
}

TEST_F(MainWindowModelTest, ReportingTheShownValueAgainChangesNothing) {
  MainWindowModel& model = Start();
  model.SelectComponent(kEditS);
  // The S edit shows 68% for 106/157; losing the focus reports 0.68, a press on the slider's
  // thumb reports position 32: neither may move the colour.
  model.OnPercentEdit(kEditS, 0.68);
  model.OnSlider(100 - 68);
  EXPECT_EQ(model.CurrentValue(), kButton1);
  EXPECT_DOUBLE_EQ(model.Current().Hsv().S(), 106.0 / 157);
  model.SelectComponent(1020);  // L: Lab does not lead back to the same RGB
  model.OnSlider(100 - 58);
  EXPECT_EQ(model.CurrentValue(), kButton1);
}

TEST_F(MainWindowModelTest, OnlyEditsOfTheRightKindAreHeard) {
  MainWindowModel& model = Start();
  model.OnIntegerEdit(kEditS, 10);   // a percentage edit
  model.OnIntegerEdit(1045, 10);     // the input box
  model.OnPercentEdit(kEditR, 0.1);  // an integer edit
  EXPECT_EQ(model.CurrentValue(), kButton1);
  EXPECT_FALSE(model.SelectComponent(1045));
  EXPECT_EQ(model.SelectedComponent(), kComponentR);
}

TEST_F(MainWindowModelTest, RateEditAndSliderSetOnlyTheTransparency) {
  MainWindowModel& model = Start();
  ASSERT_TRUE(model.SelectComponent(kEditRate));
  EXPECT_EQ(model.Slider().maximum, 100);
  EXPECT_EQ(model.Slider().position, 48);
  EXPECT_EQ(model.Slider().marks, (std::vector<SliderMark>{{0, 100, 48, true}}));
  model.OnPercentEdit(kEditRate, 0.25);
  EXPECT_EQ(model.Transparency(), 25);
  EXPECT_EQ(Text(kComponentRate), "25%");
  EXPECT_EQ(model.Slider().position, 75);
  EXPECT_EQ(model.CurrentValue(), kButton1);
  model.OnSlider(100);
  EXPECT_EQ(model.Transparency(), 0);
  EXPECT_EQ(Text(kComponentRate), "0%");

  model.InterfaceSimplified();
  EXPECT_EQ(model.SelectedComponent(), kComponentR);
  EXPECT_EQ(model.Slider().position, 255 - 51);
}

// What the window is told after each action: every text that differs and nothing else, so a
// pick or a slider step sets only what it changed.
TEST_F(MainWindowModelTest, ChangesNameTheDisplaysThatDiffer) {
  SaveColors(8);
  MainWindowModel& model = Start();
  const DisplayChanges first = model.TakeChanges();
  EXPECT_TRUE(first.texts.all()) << "the controls show nothing yet";
  EXPECT_TRUE(first.slider && first.valueListLines && first.valueListRefilled && first.buttons &&
              first.favourites && first.testArea && first.overlay);

  DisplayChanges none;
  DisplayChanges refilled;
  refilled.valueListRefilled = true;
  struct Case {
    const char* action;
    void (*act)(MainWindowModel&);
    DisplayChanges expected;  // the texts are those that differ afterwards
  };
  auto with = [](DisplayChanges changes, bool DisplayChanges::*flag) {
    changes.*flag = true;
    return changes;
  };
  DisplayChanges colourChange = refilled;
  colourChange.slider = colourChange.valueListLines = colourChange.buttons = true;
  colourChange.testArea = true;
  const Case cases[] = {
      {"nothing", [](MainWindowModel&) {}, none},
      {"slider one step up on R", [](MainWindowModel& m) { m.OnSlider(255 - 52); }, colourChange},
      {"the same slider position again", [](MainWindowModel& m) { m.OnSlider(255 - 52); },
       with(none, &DisplayChanges::slider)},
      {"paste of the current colour", [](MainWindowModel& m) { m.Paste("#349D66"); }, refilled},
      {"paste of another colour", [](MainWindowModel& m) { m.Paste("#FF0000"); }, colourChange},
      {"selecting G", [](MainWindowModel& m) { m.SelectComponent(kEditG); },
       with(refilled, &DisplayChanges::slider)},
      {"test area click", [](MainWindowModel& m) { m.ToggleTestTarget(); },
       with(none, &DisplayChanges::testArea)},
      {"favourites forward", [](MainWindowModel& m) { m.ScrollFavouritesForward(); },
       with(none, &DisplayChanges::favourites)},
      {"upper colour", [](MainWindowModel& m) { m.SetUpperFromCurrent(); },
       with(none, &DisplayChanges::overlay)},
      {"tab to button 2", [](MainWindowModel& m) { m.SelectGetColorButton(2); },
       with(none, &DisplayChanges::buttons)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const auto before = model.Texts();
    c.act(model);
    DisplayChanges expected = c.expected;
    for (std::size_t i = 0; i < before.size(); ++i) {
      expected.texts[i] = before[i] != model.Texts()[i];
    }
    EXPECT_EQ(model.TakeChanges(), expected);
    EXPECT_FALSE(model.TakeChanges().Any()) << "each change is handed over once";
  }
}

TEST_F(MainWindowModelTest, AnEditKeepsWhatTheUserTypedUntilTheNextUpdate) {
  MainWindowModel& model = Start();
  model.TakeChanges();
  struct Case {
    int edit;
    const char* typed;
    void (*report)(MainWindowModel&);  // the edit's own message, if the text gives one
    int component;
    const char* restored;
  };
  const Case cases[] = {
      {kEditR, "030", [](MainWindowModel& m) { m.OnIntegerEdit(kEditR, 30); }, kComponentR, "30"},
      {kEditS, "6", [](MainWindowModel& m) { m.OnPercentEdit(kEditS, 0.06); }, kComponentS, "6%"},
      {kEditLabA, "-", [](MainWindowModel&) {}, kComponentLabA, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string before = Text(c.component);
    model.EditTextChanged(c.edit, c.typed);
    c.report(model);
    const bool hasMessage = c.restored != nullptr;
    // Set now only where no message of the edit itself is being handled.
    EXPECT_EQ(model.TakeChanges().texts[static_cast<std::size_t>(c.component)], !hasMessage);
    if (!hasMessage) {
      EXPECT_EQ(Text(c.component), before) << "a lone '-' is no value: the shown one returns";
      continue;
    }
    model.ToggleTestTarget();  // any later update
    EXPECT_TRUE(model.TakeChanges().texts[static_cast<std::size_t>(c.component)]);
    EXPECT_EQ(Text(c.component), c.restored);
  }
}

TEST_F(MainWindowModelTest, OnlyARefusedClipboardTextBeeps) {
  MainWindowModel& model = Start();
  struct Case {
    std::optional<std::string_view> clipboard;
    PasteResult result;
    ColorValue colour;
  };
  const Case cases[] = {
      {std::nullopt, PasteResult::kNoText, kButton1},  // busy, or no text on it
      {"", PasteResult::kRefused, kButton1},
      {"green", PasteResult::kRefused, kButton1},
      {"#00FF00", PasteResult::kApplied, Rgb(0, 255, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clipboard.value_or("(none)")));
    EXPECT_EQ(model.Paste(c.clipboard), c.result);
    EXPECT_EQ(model.CurrentValue(), c.colour);
  }
}

TEST_F(MainWindowModelTest, EnterMovesToTheNextComponentOfTheSameModel) {
  const std::pair<int, std::optional<int>> cases[] = {
      {1006, 1007},         {1007, 1008},         {1008, std::nullopt}, {1010, 1018},
      {1018, 1021},         {1021, std::nullopt}, {1020, 1024},         {1024, 1026},
      {1026, std::nullopt}, {1019, 1023},         {1023, 1025},         {1025, 1027},
      {1027, std::nullopt}, {1099, std::nullopt}, {1045, std::nullopt}, {1179, std::nullopt},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(MainWindowModel::NextControlOnEnter(from), to) << from;
  }
}

TEST_F(MainWindowModelTest, CopyTakesTheFocusedLineElseTheClipboardFormat) {
  MainWindowModel& model = Start();
  EXPECT_EQ(model.CopyText(), "#339D66");
  EXPECT_EQ(model.CopyText(2), "51,157,102");
  EXPECT_EQ(model.CopyText(99), "#339D66");
  settings_.ClipboardColorFormat = "RGB(%R,%G,%B)";
  EXPECT_EQ(model.CopyText(), "RGB(51,157,102)");
}

TEST_F(MainWindowModelTest, ValueListShowsALiteralAtInBothParts) {
  settings_.ColorFormats = "#%HR%HG%HB@@@RGB(%R,%G,%B)@@x";
  MainWindowModel& model = Start();
  model.ApplyNewColor(Rgb(255, 0, 0));
  const std::vector<ValueListLine> lines = {{"[#%HR%HG%HB@]#FF0000@", "#FF0000@"},
                                            {"[RGB(%R,%G,%B)@x]RGB(255,0,0)@x", "RGB(255,0,0)@x"}};
  EXPECT_EQ(model.ValueList(), lines);
}

TEST_F(MainWindowModelTest, PasteAppliesAWebColourWithOneHistoryEntry) {
  MainWindowModel& model = Start();
  EXPECT_EQ(model.Paste("00FF00"), PasteResult::kRefused);
  EXPECT_EQ(model.CurrentValue(), kButton1);

  EXPECT_EQ(model.Paste("#00FF00"), PasteResult::kApplied);
  EXPECT_EQ(model.CurrentValue(), Rgb(0, 255, 0));
  EXPECT_EQ(model.ButtonColor(1), Rgb(0, 255, 0));
  EXPECT_EQ(model.Texts()[kComponentG], "255");
  model.Undo();
  EXPECT_EQ(model.CurrentValue(), kButton1);
  EXPECT_EQ(model.ButtonColor(1), kButton1);
  model.Undo();  // the entry before the start-up colour was never written
  EXPECT_EQ(model.CurrentValue(), 0u);
  model.Redo();
  model.Redo();
  EXPECT_EQ(model.CurrentValue(), Rgb(0, 255, 0));
}

TEST_F(MainWindowModelTest, PasteAndInputUseTheirOwnFormats) {
  settings_.PasteColorFormat = "JustDigital";
  settings_.InputColorFormat = "JustDigital";
  MainWindowModel& model = Start();
  EXPECT_EQ(model.Paste("-5"), PasteResult::kRefused);
  EXPECT_EQ(model.Paste("255"), PasteResult::kApplied);
  EXPECT_EQ(model.CurrentValue(), Rgb(255, 0, 0));
  EXPECT_EQ(model.ConfirmInput("65280"), std::nullopt);
  EXPECT_EQ(model.CurrentValue(), Rgb(0, 255, 0));
}

TEST_F(MainWindowModelTest, InputBoxReportsTheReadingError) {
  MainWindowModel& model = Start();
  const std::optional<UserMessage> error = model.ConfirmInput("#FF80");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text, "对不起，网页颜色格式位数不对（包含#在内7位数）！");
  EXPECT_EQ(error->title, messages::kErrorTitle);
  EXPECT_EQ(error->icon, MessageIcon::kError);
  EXPECT_EQ(model.CurrentValue(), kButton1);
  EXPECT_EQ(model.ConfirmInput("#336699"), std::nullopt);
  EXPECT_EQ(model.CurrentValue(), Rgb(0x33, 0x66, 0x99));
}

TEST_F(MainWindowModelTest, ColourCommandsApplyThroughTheHistory) {
  MainWindowModel& model = Start();
  model.ApplyInverse();
  EXPECT_EQ(model.CurrentValue(), Rgb(204, 98, 153));
  model.Undo();
  EXPECT_EQ(model.CurrentValue(), kButton1);
  model.ApplyWebSafe();
  EXPECT_EQ(model.CurrentValue(), Rgb(51, 153, 102));
  model.ApplyNewColor(Rgb(255, 250, 0));
  model.ApplyPrintable();
  EXPECT_EQ(model.CurrentValue(), Rgb(244, 196, 1));
  EXPECT_EQ(model.ButtonColor(1), Rgb(244, 196, 1));
  model.Undo();
  EXPECT_EQ(model.CurrentValue(), Rgb(255, 250, 0));
  model.ApplyNewColor(0x1000000);  // no colour: ignored
  EXPECT_EQ(model.CurrentValue(), Rgb(255, 250, 0));
}

TEST_F(MainWindowModelTest, AddToCollectionUsesTheDefaultGroup) {
  collection_.CreateGroup("默认颜色组");
  MainWindowModel& model = Start();
  model.AddToCollection();
  ASSERT_NE(collection_.FindGroup("默认颜色组"), nullptr);
  EXPECT_EQ(collection_.FindGroup("默认颜色组")->Colors(), std::vector<ColorValue>{kButton1});
  settings_.DefaultAddToColorType = "没有这个组";
  model.AddToCollection();
  EXPECT_EQ(collection_.GroupCount(), 1u);
}

TEST_F(MainWindowModelTest, GetColourButtonsSwitchWithoutTouchingHistories) {
  MainWindowModel& model = Start();
  EXPECT_FALSE(model.SelectGetColorButton(7));
  EXPECT_FALSE(model.SelectGetColorButton(0));
  model.SwitchToGetColorButton(2);
  EXPECT_EQ(model.ActiveButton(), 2);
  EXPECT_EQ(settings_.CurActiveGetColorButton, 2);
  EXPECT_EQ(model.CurrentValue(), settings_.GetColor[1]);
  EXPECT_EQ(model.History(2).Current(), settings_.GetColor[1]);
  model.ShowOnActiveButton(Rgb(1, 2, 3));
  EXPECT_EQ(model.ButtonColor(2), Rgb(1, 2, 3));
  EXPECT_EQ(model.ButtonColor(1), kButton1);
  model.PushCurrentColor();
  EXPECT_EQ(model.History(2).Current(), settings_.GetColor[1]);
  EXPECT_EQ(model.History(1).Current(), kButton1);
}

TEST_F(MainWindowModelTest, UndoCapacityChangeResizesAllHistories) {
  settings_.TotalUndoNum = 4;
  MainWindowModel& model = Start();
  for (int button = 1; button <= 6; ++button) EXPECT_EQ(model.History(button).Capacity(), 4);
  model.SetUndoCapacity(30);
  for (int button = 1; button <= 6; ++button) {
    EXPECT_EQ(model.History(button).Capacity(), 30);
    EXPECT_EQ(model.History(button).Current(), settings_.GetColor[button - 1]);
  }
}

TEST_F(MainWindowModelTest, TestAreaCaptionTellsWebSafeAndPrintable) {
  MainWindowModel& model = Start();
  const std::pair<ColorValue, std::string> cases[] = {
      {Rgb(51, 102, 153), "（WP）"}, {Rgb(255, 255, 255), "（W）"}, {Rgb(255, 0, 0), "（W）"},
      {Rgb(51, 157, 102), "（P）"},  {Rgb(255, 250, 250), ""},
  };
  for (bool textFollows : {false, true}) {
    if (model.TestTextFollows() != textFollows) model.ToggleTestTarget();
    for (const auto& [color, suffix] : cases) {
      model.Refresh(color);
      EXPECT_EQ(model.TestCaption(), (textFollows ? "字" : "景") + suffix) << color;
    }
  }
}

TEST_F(MainWindowModelTest, TestAreaToggleAndSwap) {
  MainWindowModel& model = Start();
  const ColorValue kept = model.TestTextColor();
  model.ToggleTestTarget();
  EXPECT_TRUE(settings_.ChangingTestTextColor);
  EXPECT_EQ(model.TestCaption(), "字（P）");
  EXPECT_EQ(model.TestBackground(), kButton1);  // nothing moves until the next refresh
  EXPECT_EQ(model.TestTextColor(), kept);

  model.Refresh(Rgb(1, 2, 3));
  EXPECT_EQ(model.TestTextColor(), Rgb(1, 2, 3));
  EXPECT_EQ(model.TestBackground(), kButton1);
  model.SwapTestColors();
  EXPECT_EQ(model.TestTextColor(), kButton1);
  EXPECT_EQ(model.TestBackground(), Rgb(1, 2, 3));
  model.Refresh();  // the following side takes the current colour again
  EXPECT_EQ(model.TestTextColor(), Rgb(1, 2, 3));
  EXPECT_EQ(model.TestBackground(), Rgb(1, 2, 3));
}

TEST_F(MainWindowModelTest, OverlayCommandsBlendAndInvert) {
  MainWindowModel& model = Start();
  model.ApplyNewColor(Rgb(255, 255, 255));
  model.SetUpperFromCurrent();
  model.ApplyNewColor(Rgb(0, 0, 0));
  model.SetLowerFromCurrent();
  model.OnPercentEdit(kEditRate, 0.5);
  EXPECT_EQ(model.OverlayColor(), Rgb(127, 127, 127));

  model.SelectComponent(kEditRate);
  model.ApplyNewColor(Rgb(64, 64, 64));
  EXPECT_EQ(model.InverseOverlay(), std::nullopt);
  EXPECT_EQ(model.Transparency(), 75);  // 100 * 64 / 255 = 25.098 rounds to 25
  EXPECT_EQ(Text(kComponentRate), "75%");
  EXPECT_EQ(model.Slider().position, 25);
  EXPECT_EQ(model.OverlayColor(), Rgb(64, 64, 64));

  model.SetLowerFromCurrent();
  model.SetUpperFromCurrent();  // U = L = X
  EXPECT_EQ(model.InverseOverlay(), std::nullopt);
  EXPECT_EQ(model.Transparency(), 50);
}

TEST_F(MainWindowModelTest, FailedInverseOverlayChangesNothing) {
  MainWindowModel& model = Start();
  model.ApplyNewColor(Rgb(200, 100, 0));
  model.SetUpperFromCurrent();
  model.ApplyNewColor(Rgb(0, 0, 0));
  model.SetLowerFromCurrent();
  model.ApplyNewColor(Rgb(100, 60, 0));
  const ColorValue overlay = model.OverlayColor();
  const std::optional<UserMessage> failure = model.InverseOverlay();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->text,
            "对不起，无法根据：\n\n上层色（RGB(200,100,0)），下层色（RGB(0,0,0)）\n\n来叠加出："
            "\n\n当前颜色（RGB(100,60,0)）。");
  EXPECT_EQ(failure->title, messages::kInformationTitle);
  EXPECT_EQ(failure->icon, MessageIcon::kExclamation);
  EXPECT_EQ(model.Transparency(), 52);
  EXPECT_EQ(model.OverlayColor(), overlay);
}

std::vector<std::string> Captions(const MainWindowModel& model) {
  std::vector<std::string> captions;
  for (const FavouriteButton& button : model.Favourites()) captions.push_back(button.caption);
  return captions;
}

TEST_F(MainWindowModelTest, FavouritesShowTheLastSixAndPageBySix) {
  SaveColors(8);
  settings_.CurSavePos = 5;
  MainWindowModel& model = Start();
  EXPECT_EQ(settings_.CurSavePos, 2);
  EXPECT_EQ(Captions(model), (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(model.Favourites()[0].color, Rgb(12, 0, 0));
  EXPECT_TRUE(model.ShowFavouritesBackArrow());
  EXPECT_FALSE(model.ShowFavouritesForwardArrow());

  model.ScrollFavouritesBack();
  EXPECT_EQ(settings_.CurSavePos, 0);
  EXPECT_EQ(Captions(model), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_FALSE(model.ShowFavouritesBackArrow());
  EXPECT_TRUE(model.ShowFavouritesForwardArrow());
  model.ScrollFavouritesBack();
  EXPECT_EQ(settings_.CurSavePos, 0);

  model.ScrollFavouritesForward();
  EXPECT_EQ(settings_.CurSavePos, 2);

  model.SaveCurrentColor();
  EXPECT_EQ(settings_.CurSavePos, 3);
  EXPECT_EQ(model.Favourites()[5], (FavouriteButton{kButton1, "9"}));
  model.SaveCurrentColor();  // already saved: the list stays as it is
  EXPECT_EQ(saved_.Length(), 9u);
  EXPECT_EQ(settings_.CurSavePos, 3);
}

TEST_F(MainWindowModelTest, FewFavouritesLeaveWhiteNumberedButtons) {
  SaveColors(3);
  MainWindowModel& model = Start();
  EXPECT_EQ(Captions(model), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(model.Favourites()[2].color, Rgb(12, 0, 0));
  EXPECT_EQ(model.Favourites()[3].color, 0xFFFFFFu);
  EXPECT_FALSE(model.ShowFavouritesBackArrow());
  EXPECT_FALSE(model.ShowFavouritesForwardArrow());
}

TEST_F(MainWindowModelTest, StoredSavePositionIsClampedAtConstruction) {
  const struct {
    int saved;
    int stored;
    int constructed;
  } cases[] = {{8, 50, 7}, {8, -3, 0}, {8, 4, 4}, {0, 4, 0}, {0, -1, 0}};
  for (const auto& c : cases) {
    Settings settings;
    settings.CurSavePos = c.stored;
    SavedColorList saved(testing::TempDir() + "mw-no-such-dir/SavedColors.dat", true);
    for (int i = 0; i < c.saved; ++i) saved.Add(static_cast<ColorValue>(i));
    MainWindowModel model(settings, saved, collection_);
    EXPECT_EQ(settings.CurSavePos, c.constructed) << c.saved << " " << c.stored;
    model.SetUp();
    EXPECT_EQ(settings.CurSavePos, c.saved > 6 ? std::min(c.constructed, c.saved - 6) : 0);
  }
}

TEST_F(MainWindowModelTest, SaveStateWritesWhatTheWindowKeeps) {
  settings_.CurActiveGetColorButton = 2;
  MainWindowModel& model = Start();
  model.ApplyNewColor(Rgb(1, 2, 3));
  model.SetUpperFromCurrent();
  model.ApplyNewColor(Rgb(4, 5, 6));
  model.SetLowerFromCurrent();
  model.OnPercentEdit(kEditRate, 0.3);
  model.SelectGetColorButton(5);
  const ColorValue textSide = model.TestTextColor();

  model.SaveState(120, -7);
  EXPECT_EQ(settings_.WindowLeft, 120);
  EXPECT_EQ(settings_.WindowTop, -7);
  EXPECT_EQ(settings_.TestColor, textSide);  // the text side does not follow
  EXPECT_EQ(settings_.GetColor[1], Rgb(4, 5, 6));
  EXPECT_EQ(settings_.GetColor[0], kButton1);
  EXPECT_EQ(settings_.CommixUpColor, Rgb(1, 2, 3));
  EXPECT_EQ(settings_.CommixDownColor, Rgb(4, 5, 6));
  EXPECT_EQ(settings_.CommixUpColorRate, 70);
  EXPECT_EQ(settings_.CurActiveGetColorButton, 5);

  model.ToggleTestTarget();
  model.SaveState(0, 0);
  EXPECT_EQ(settings_.TestColor, Rgb(4, 5, 6));  // the background took the colour last
}

}  // namespace
}  // namespace tintara
