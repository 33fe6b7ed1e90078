#include "core/dialogs/property_sheet_with_logo_dlg_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/dialogs/property_sheet_with_logo_dlg_ids.h"

namespace tintara {
namespace {

constexpr auto kInfo = messages::kInformationTitle;
constexpr auto kError = messages::kErrorTitle;

std::optional<UserMessage> Info(std::string_view text) {
  return UserMessage{std::string(text), kInfo, MessageIcon::kInformation};
}
std::optional<UserMessage> Error(std::string_view text) {
  return UserMessage{std::string(text), kError, MessageIcon::kError};
}

// Paths that exist for the tests; every other path names no file.
FileExists Existing(std::set<std::string> paths) {
  return [paths = std::move(paths)](std::string_view path) {
    return paths.count(std::string(path)) > 0;
  };
}

TEST(NumberFieldTest, OutOfRangeValuesTakeTheBoundWithTheirBox) {
  struct Case {
    NumberField field;
    std::int64_t typed;
    NumberCorrection expected;
  };
  const Case cases[] = {
      {NumberField::kUndoSteps, 0, {1, Info("对不起，历史颜色回退至少需要1步！")}},
      {NumberField::kUndoSteps, 1, {1, std::nullopt}},
      {NumberField::kUndoSteps, 64, {64, std::nullopt}},
      {NumberField::kUndoSteps, 65, {64, Info("对不起，历史颜色回退最多支持64步！")}},
      {NumberField::kZoomSize, 0, {1, Info("对不起，放大倍数不能低于1！")}},
      {NumberField::kZoomSize, 30, {30, std::nullopt}},
      {NumberField::kZoomSize, 31, {30, Info("对不起，放大倍数不能超过30！")}},
      {NumberField::kZoomWidth, 39, {40, Info("对不起，放大区域显示边长不能小于40象素！")}},
      {NumberField::kZoomWidth, 40, {40, std::nullopt}},
      {NumberField::kZoomWidth, 300, {300, std::nullopt}},
      {NumberField::kZoomWidth, 500, {300, Info("对不起，放大区域显示边长不能超过300象素！")}},
      {NumberField::kBackupCount, -1, {0, Error("对不起，最少支持的自动备份次数为0。")}},
      {NumberField::kBackupCount, 0, {0, std::nullopt}},
      {NumberField::kBackupCount, 11, {10, Error("对不起，最多支持的自动备份次数为10。")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorrectNumber(c.field, c.typed), c.expected)
        << static_cast<int>(c.field) << " " << c.typed;
  }
}

TEST(NumberFieldTest, EditTextReadsAsAnUnsignedNumber) {
  const std::pair<std::string_view, std::int64_t> cases[] = {{"", 0},
                                                             {"0", 0},
                                                             {"07", 7},
                                                             {"300", 300},
                                                             {"12a4", 12},
                                                             {"-5", 0},
                                                             {"99999999999999999999", 2147483647}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadFieldNumber(text), value) << text;
  // A huge number is still out of range, never wrapped into it.
  EXPECT_EQ(CorrectNumber(NumberField::kZoomSize, ReadFieldNumber("99999999999")).value, 30);
}

TEST(NumberFieldTest, TheSpinSubtractsItsStepAndStopsAtTheBounds) {
  EXPECT_EQ(SpinBackupCount(5, -1), (NumberCorrection{6, std::nullopt}));
  EXPECT_EQ(SpinBackupCount(5, 1), (NumberCorrection{4, std::nullopt}));
  EXPECT_EQ(SpinBackupCount(0, 1).value, 0);
  EXPECT_EQ(SpinBackupCount(0, 1).message, Error("对不起，最少支持的自动备份次数为0。"));
  EXPECT_EQ(SpinBackupCount(10, -1).value, 10);
  EXPECT_EQ(SpinBackupCount(10, -1).message, Error("对不起，最多支持的自动备份次数为10。"));
}

TEST(CheckTablesTest, EveryBoxHasItsOwnControlAndSetting) {
  std::set<int> ids;
  std::vector<bool Settings::*> members;
  const auto add = [&](const CheckSetting& c) {
    EXPECT_TRUE(ids.insert(c.control_id).second) << c.control_id;
    EXPECT_EQ(std::find(members.begin(), members.end(), c.setting), members.end()) << c.control_id;
    members.push_back(c.setting);
  };
  for (const CheckSetting& c : kGeneralPageChecks) add(c);
  for (const CheckSetting& c : kGetColorPageChecks) add(c);
  // The backup box has a field of its own to enable, so it is not in the plain tables.
  EXPECT_FALSE(ids.count(settings_sheet_ids::kAutoBackup));
  EXPECT_EQ(std::find(members.begin(), members.end(), &Settings::AutoBackupData), members.end());
}

const std::vector<ColorScheme> kDefaultSchemes =
    ParseColorSchemes(Settings{}.OptionColorStyleSetting);

TEST(GeneralPageTest, OnlyTheLastSchemeIsTheUsersOwn) {
  EXPECT_TRUE(IsOwnScheme(kDefaultSchemes, 8));
  for (int index : {-1, 0, 1, 6, 7, 9}) EXPECT_FALSE(IsOwnScheme(kDefaultSchemes, index)) << index;
  // With no stored scheme "无" is the only entry, and it is nobody's own.
  EXPECT_FALSE(IsOwnScheme(ParseColorSchemes(""), 0));
  EXPECT_EQ(InitialSchemeIndex(kDefaultSchemes, 6), 6);
  EXPECT_EQ(InitialSchemeIndex(kDefaultSchemes, 9), 0);
  EXPECT_EQ(InitialSchemeIndex(kDefaultSchemes, -3), 0);
}

TEST(GeneralPageTest, ApplyWritesTheValuesAndTheOwnSchemesColours) {
  struct Case {
    int scheme;
    std::vector<ColorScheme> expected;
  };
  std::vector<ColorScheme> own_changed = kDefaultSchemes;
  own_changed[8].first = 0x123456;
  own_changed[8].second = 0xABCDEF;
  const Case cases[] = {{8, own_changed}, {3, kDefaultSchemes}};
  for (const Case& c : cases) {
    Settings settings;
    std::vector<ColorScheme> schemes = kDefaultSchemes;
    const GeneralPageValues values{false, 7, "", c.scheme, 0x123456, 0xABCDEF};
    EXPECT_EQ(ApplyGeneralPage(values, settings, schemes, Existing({})), std::nullopt);
    EXPECT_EQ(schemes, c.expected) << c.scheme;
    EXPECT_EQ(settings.ColorStyleSetting, c.scheme);
    EXPECT_FALSE(settings.AutoBackupData);
    EXPECT_EQ(settings.AutoBackupDataTimes, 7);
    // The own scheme's name stays; its stored form carries the new colours.
    EXPECT_EQ(ParseColorSchemes(FormatColorSchemes(schemes)), c.expected);
  }
}

TEST(GeneralPageTest, AMissingBackgroundFailsTheApplyAndIsEmptied) {
  const std::string path = "D:\\图片\\背景.jpg";
  for (const bool exists : {true, false}) {
    Settings settings;
    std::vector<ColorScheme> schemes = kDefaultSchemes;
    const GeneralPageValues values{true, 5, path, 2, 0, 0};
    const auto box =
        ApplyGeneralPage(values, settings, schemes,
                         Existing(exists ? std::set<std::string>{path} : std::set<std::string>{}));
    EXPECT_EQ(box, exists ? std::nullopt : Error("对不起，下列文件不存在！\n" + path));
    EXPECT_EQ(settings.BackgroundPath, exists ? path : "");
    // The other values are applied either way.
    EXPECT_EQ(settings.ColorStyleSetting, 2);
  }
}

TEST(GetColorPageTest, TheStartCursorResolvesOrBecomesTheCross) {
  struct Case {
    int style;
    std::string file;
    bool file_exists;
    int index;
    bool browse;
    bool changed;
    bool message;
  };
  const Case cases[] = {
      {131, "", false, 1, false, false, false},   {245, "", false, 2, false, false, false},
      {140, "", false, 3, false, false, false},   {233, "", false, 4, false, false, false},
      {260, "", false, 5, false, false, false},   {261, "x.cur", true, 6, false, false, false},
      {0, "my.cur", true, 0, true, false, false}, {0, "my.cur", false, 1, false, true, true},
      {0, "", false, 1, false, true, false},      {999, "", false, 1, false, true, false},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.CursorStyleOfGettingColor = c.style;
    settings.UserCursorFile = c.file;
    const CursorChoice choice = ChooseStartCursor(
        settings,
        Existing(c.file_exists ? std::set<std::string>{c.file} : std::set<std::string>{}));
    EXPECT_EQ(choice.index, c.index) << c.style << c.file;
    EXPECT_EQ(choice.browse_enabled, c.browse) << c.style << c.file;
    EXPECT_EQ(choice.changed, c.changed) << c.style << c.file;
    if (c.message) {
      EXPECT_EQ(choice.message,
                Error("对不起，下列自定义鼠标样式文件不存在，使用默认样式代替。\n" + c.file));
      EXPECT_EQ(settings.UserCursorFile, "");
    } else {
      EXPECT_EQ(choice.message, std::nullopt);
      EXPECT_EQ(settings.UserCursorFile, c.file);
    }
  }
}

TEST(GetColorPageTest, TheCursorListKeepsItsOrderAndNumbers) {
  const std::pair<std::string_view, int> expected[] = {
      {"自定义", 0}, {"十字", 131}, {"取色笔", 245}, {"手型", 140},
      {"圆圈", 233}, {"船舵", 260}, {"钢笔", 261}};
  ASSERT_EQ(std::size(expected), kPickCursors.size());
  for (std::size_t i = 0; i < kPickCursors.size(); ++i) {
    EXPECT_EQ(kPickCursors[i].name, expected[i].first);
    EXPECT_EQ(kPickCursors[i].style, expected[i].second);
    EXPECT_EQ(CursorIndexOf(expected[i].second), static_cast<int>(i));
  }
  EXPECT_EQ(CursorIndexOf(132), std::nullopt);
}

TEST(GetColorPageTest, HotKeyFlagsConvertBothWays) {
  struct Case {
    std::uint8_t field;
    std::uint16_t modifiers;
  };
  // Field: 1 Shift, 2 Ctrl, 4 Alt; registration: 1 Alt, 2 Ctrl, 4 Shift.
  const Case cases[] = {{0, 0}, {1, 4}, {2, 2}, {4, 1}, {6, 3}, {7, 7}, {5, 5}, {3, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(HotKeyFieldToModifiers(c.field), c.modifiers) << int(c.field);
    EXPECT_EQ(ModifiersToHotKeyField(c.modifiers), c.field) << c.modifiers;
  }
  // The extended-key flag is no modifier; the Win key has no place in the field.
  EXPECT_EQ(HotKeyFieldToModifiers(0x08 | 0x02), 2);
  EXPECT_EQ(ModifiersToHotKeyField(0x08 | 0x01), 4);
}

TEST(GetColorPageTest, ApplyCorrectsTheNumbersAndChecksTheCursorFile) {
  Settings settings;
  GetColorPageValues values;
  values.numbers = {"0", "0", "500"};
  values.around_mode = 3;
  values.cursor_index = 4;
  values.hot_key_code = 'Q';
  values.hot_key_field_flags = 1 | 2;  // Shift and Ctrl
  EXPECT_EQ(ApplyGetColorPage(values, settings, Existing({})), std::nullopt);
  EXPECT_EQ(settings.TotalUndoNum, 1);
  EXPECT_EQ(settings.ZoomSize, 1);
  EXPECT_EQ(settings.ZoomWidth, 300);
  EXPECT_EQ(settings.GetAroundColor, 3);
  EXPECT_EQ(settings.CursorStyleOfGettingColor, 233);
  EXPECT_EQ(settings.GetColorVirtualKeyCode, 'Q');
  EXPECT_EQ(settings.GetColorModifiers, 4 | 2);

  values.cursor_index = 0;
  values.cursor_file = "gone.cur";
  EXPECT_EQ(ApplyGetColorPage(values, settings, Existing({})),
            Error("对不起，下列文件不存在！\ngone.cur"));
  EXPECT_EQ(settings.UserCursorFile, "");
  EXPECT_EQ(settings.CursorStyleOfGettingColor, 0);
  EXPECT_EQ(ApplyGetColorPage(values, settings, Existing({"gone.cur"})), std::nullopt);
  EXPECT_EQ(settings.UserCursorFile, "gone.cur");
}

TEST(ColorFormatPageTest, EachSettingSelectsItsEntryOrTheFirstWithItsBox) {
  const std::vector<std::string> entries = FormatEntries(Settings{}, false);
  ASSERT_EQ(entries.size(), 8u);
  struct Case {
    std::string_view value;
    int index;
    bool message;
  };
  const Case cases[] = {
      {"", 0, false},
      {"%R,%G,%B", 2, false},
      {"color(%r", 6, false},  // a prefix in another letter case
      {"JUSTDIGITAL", 7, false},
      {"%R,%G,%B;", 0, true},
      {"丂", 0, true},
  };
  for (const Case& c : cases) {
    const FormatSelection selection = SelectFormat(entries, c.value, "工具提示");
    EXPECT_EQ(selection.index, c.index) << c.value;
    if (c.message) {
      EXPECT_EQ(selection.message, Error("对不起，工具提示的颜色格式（" + std::string(c.value) +
                                         "）不存在，\n使用第一个颜色格式代替！"));
    } else {
      EXPECT_EQ(selection.message, std::nullopt) << c.value;
    }
  }
  // The exact text wins over an earlier entry it is only the start of.
  EXPECT_EQ(SelectFormat({"%R,%G,%B", "%R,%G"}, "%R,%G", "x").index, 1);
  EXPECT_EQ(SelectFormat({}, "%R", "x").index, -1);
}

TEST(ColorFormatPageTest, PasteAndInputOfferOnlyTheReadableFormats) {
  const std::vector<std::string> readable = FormatEntries(Settings{}, true);
  EXPECT_EQ(readable, (std::vector<std::string>{"#%HR%HG%HB", "JustDigital"}));
  EXPECT_EQ(SelectFormat(readable, "JustDigital", "x").index, 1);
  EXPECT_EQ(SelectFormat(readable, "JustDigital", "x").message, std::nullopt);
  int readable_choices = 0;
  for (const FormatChoice& c : kFormatChoices) readable_choices += c.readable_only;
  EXPECT_EQ(readable_choices, 2);
}

TEST(ColorFormatPageTest, BadStoredListsStillGiveEntries) {
  Settings settings;
  settings.ColorFormats = std::string(100000, '@') + "\x81" + "@%R";
  EXPECT_NO_FATAL_FAILURE(FormatEntries(settings, false));
  // Trail bytes that equal '@' stay in their character; a lead byte cut off at the end stays.
  settings.ColorFormats = "\xFE@\x81\x40@%G@\xFE";
  const std::vector<std::string> entries = FormatEntries(settings, false);
  EXPECT_EQ(entries, (std::vector<std::string>{"\xFE@\x81@", "%G", "\xFE"}));
}

TEST(ColorSchemeListTest, LongAndBrokenListsKeepTheirReadablePart) {
  std::string stored;
  for (int i = 0; i < 20000; ++i) stored += "s" + std::to_string(i) + ":1:2|";
  stored += "\x81:3";  // a cut GBK character and one colour only
  const std::vector<ColorScheme> schemes = ParseColorSchemes(stored);
  ASSERT_EQ(schemes.size(), 20001u);
  EXPECT_EQ(schemes.back(), (ColorScheme{"s19999", 1, 2}));
  EXPECT_TRUE(IsOwnScheme(schemes, 20000));
  EXPECT_EQ(ParseColorSchemes(FormatColorSchemes(schemes)), schemes);
  // A name holding bytes that are no GBK text is kept as it is.
  const std::vector<ColorScheme> odd = ParseColorSchemes("\xFF\x80:5:6");
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[1], (ColorScheme{"\xFF\x80", 5, 6}));
  EXPECT_EQ(FormatColorSchemes(odd), "\xFF\x80:5:6");
}

}  // namespace
}  // namespace tintara
