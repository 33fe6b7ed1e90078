#include "core/dialogs/property_sheet_with_logo_dlg_model.h"

#include <algorithm>
#include <limits>

#include "core/color/format_template.h"
#include "core/text/gbk.h"
#include "core/dialogs/property_sheet_with_logo_dlg_ids.h"

namespace tintara {
namespace {

namespace ids = settings_sheet_ids;

struct NumberRule {
  NumberField field;
  NumberRange range;
  std::string_view below;  // the box for a value under the minimum
  std::string_view above;  // and over the maximum
  MessageId title;
  MessageIcon icon;
};

// The undo steps and the magnifier are corrected with an information box; the backup count
// shares the spin button's error boxes, which name the bound.
constexpr std::array<NumberRule, 4> kNumberRules = {{
    {NumberField::kUndoSteps,
     {1, 64},
     "对不起，历史颜色回退至少需要1步！",
     "对不起，历史颜色回退最多支持64步！",
     messages::kInformationTitle,
     MessageIcon::kInformation},
    {NumberField::kZoomSize,
     {1, 30},
     "对不起，放大倍数不能低于1！",
     "对不起，放大倍数不能超过30！",
     messages::kInformationTitle,
     MessageIcon::kInformation},
    {NumberField::kZoomWidth,
     {40, 300},
     "对不起，放大区域显示边长不能小于40象素！",
     "对不起，放大区域显示边长不能超过300象素！",
     messages::kInformationTitle,
     MessageIcon::kInformation},
    {NumberField::kBackupCount,
     {0, 10},
     "对不起，最少支持的自动备份次数为0。",
     "对不起，最多支持的自动备份次数为10。",
     messages::kErrorTitle,
     MessageIcon::kError},
}};

const NumberRule& RuleOf(NumberField field) {
  return *std::find_if(kNumberRules.begin(), kNumberRules.end(),
                       [field](const NumberRule& rule) { return rule.field == field; });
}

UserMessage ErrorBox(std::string text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}

constexpr std::string_view kFileMissing = "对不起，下列文件不存在！";
constexpr std::string_view kCursorFileMissing =
    "对不起，下列自定义鼠标样式文件不存在，使用默认样式代替。";

// Text and a path on the line below it, as the boxes that name a file show it.
UserMessage FileBox(std::string_view head, std::string_view path) {
  std::string text(head);
  text += '\n';
  text += path;
  return ErrorBox(std::move(text));
}

// Letter case folded for ASCII letters only; the trail byte of a double-byte character is
// compared as it is, so "丂" never equals anything but itself.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t pos = 0; pos < prefix.size();) {
    const std::size_t length = gbk::CharLength(prefix, pos);
    if (length == 2) {
      if (text.compare(pos, 2, prefix, pos, 2) != 0) return false;
    } else {
      const auto fold = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      };
      if (fold(text[pos]) != fold(prefix[pos])) return false;
    }
    pos += length;
  }
  return true;
}

constexpr std::uint8_t kFieldShift = 0x01;
constexpr std::uint8_t kFieldControl = 0x02;
constexpr std::uint8_t kFieldAlt = 0x04;
constexpr std::uint16_t kModAlt = 0x0001;
constexpr std::uint16_t kModControl = 0x0002;
constexpr std::uint16_t kModShift = 0x0004;

struct ModifierPair {
  std::uint8_t field;
  std::uint16_t modifier;
};
// The field's "extended" flag (8) marks the key, not a modifier; the Win key (8) has no field
// flag.
constexpr std::array<ModifierPair, 3> kModifierPairs = {
    {{kFieldShift, kModShift}, {kFieldControl, kModControl}, {kFieldAlt, kModAlt}}};

}  // namespace

const std::array<CheckSetting, 9> kGeneralPageChecks = {{
    {ids::kLetMultipleRun, &Settings::LetMultipleRun},
    {ids::kCloseToolTip, &Settings::CloseToolTip},
    {ids::kShowAdvancedOption, &Settings::ShowAdvancedOption},
    {ids::kAutoSimplifyWindow, &Settings::AutoSimplifyWindow},
    {ids::kConfirmBeforeExit, &Settings::ConfirmBeforeExit},
    {ids::kDontSaveColor, &Settings::DontSaveColor},
    {ids::kBeepWhenError, &Settings::BeepWhenError},
    {ids::kShowTrayWhenMinimized, &Settings::ShowTrayWhenMinimized},
    {ids::kIsTopMost, &Settings::IsTopMost},
}};

const std::array<CheckSetting, 7> kGetColorPageChecks = {{
    {ids::kButtonDownWhenGetColor, &Settings::ButtonDownWhenGetColor},
    {ids::kHideWindowWhenGetColor, &Settings::HideWindowWhenGetColor},
    {ids::kExchangeEnterAndEsc, &Settings::ExchangeEnterAndESCWhenGetColor},
    {ids::kAutoMoveCursor, &Settings::AutoMvCursorAfterGettingColor},
    {ids::kAutoCopyWhileHidden, &Settings::AutoCopyAfterGetColorWhileMainWndHide},
    {ids::kAutoCopyOnDoubleClick, &Settings::AutoCopyWhenDBClkCA},
    {ids::kFreezeScreenOnHotKey, &Settings::FreezeScreenOnHotKey},
}};

const std::array<std::string_view, 4> kAroundColorModes = {
    "不自动获取", "获取取色点周围八点颜色", "获取水平方向八点颜色", "获取垂直方向八点颜色"};

const std::array<FormatChoice, 6> kFormatChoices = {{
    {ids::kClipboardFormat, &Settings::ClipboardColorFormat, false, "复制到剪切板"},
    {ids::kPasteFormat, &Settings::PasteColorFormat, true, "从剪切板粘贴"},
    {ids::kTooltipFormat, &Settings::TooltipColorFormat, false, "工具提示"},
    {ids::kInputFormat, &Settings::InputColorFormat, true, "编辑框中输入"},
    {ids::kZoomHintFormat, &Settings::ZoomHintColorFormat, false, "取色时放大窗口"},
    {ids::kAroundTitleFormat, &Settings::ColorAroundTitleColorFormat, false,
     "取色点周围颜色的标题"},
}};

NumberRange RangeOf(NumberField field) { return RuleOf(field).range; }

std::int64_t ReadFieldNumber(std::string_view text) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min(kLimit, value * 10 + (c - '0'));
  }
  return value;
}

NumberCorrection CorrectNumber(NumberField field, std::int64_t typed) {
  const NumberRule& rule = RuleOf(field);
  if (typed < rule.range.minimum) {
    return {rule.range.minimum, UserMessage{std::string(rule.below), rule.title, rule.icon}};
  }
  if (typed > rule.range.maximum) {
    return {rule.range.maximum, UserMessage{std::string(rule.above), rule.title, rule.icon}};
  }
  return {static_cast<int>(typed), std::nullopt};
}

NumberCorrection SpinBackupCount(std::int64_t edit_value, int step) {
  return CorrectNumber(NumberField::kBackupCount, edit_value - step);
}

int InitialSchemeIndex(const std::vector<ColorScheme>& schemes, int stored) {
  return (stored >= 0 && static_cast<std::size_t>(stored) < schemes.size()) ? stored : 0;
}

bool IsOwnScheme(const std::vector<ColorScheme>& schemes, int index) {
  return index > 0 && static_cast<std::size_t>(index) + 1 == schemes.size();
}

std::optional<UserMessage> ApplyGeneralPage(const GeneralPageValues& values, Settings& settings,
                                            std::vector<ColorScheme>& schemes,
                                            const FileExists& exists) {
  settings.AutoBackupData = values.auto_backup;
  settings.AutoBackupDataTimes =
      CorrectNumber(NumberField::kBackupCount, values.backup_times).value;
  settings.BackgroundPath = values.background_path;
  settings.ColorStyleSetting = InitialSchemeIndex(schemes, values.scheme);
  if (IsOwnScheme(schemes, values.scheme)) {
    ColorScheme& own = schemes[static_cast<std::size_t>(values.scheme)];
    own.first = values.own_first & kMaxColorValue;
    own.second = values.own_second & kMaxColorValue;
  }
  if (settings.BackgroundPath.empty() || exists(settings.BackgroundPath)) return std::nullopt;
  UserMessage box = FileBox(kFileMissing, settings.BackgroundPath);
  settings.BackgroundPath.clear();
  return box;
}

std::optional<int> CursorIndexOf(int style) {
  const auto found = std::find_if(kPickCursors.begin(), kPickCursors.end(),
                                  [style](const PickCursor& c) { return c.style == style; });
  if (found == kPickCursors.end()) return std::nullopt;
  return static_cast<int>(found - kPickCursors.begin());
}

CursorChoice ChooseStartCursor(Settings& settings, const FileExists& exists) {
  CursorChoice choice;
  const int style = settings.CursorStyleOfGettingColor;
  if (style != kCustomCursorStyle) {
    if (const std::optional<int> index = CursorIndexOf(style)) {
      choice.index = *index;
      return choice;
    }
  } else if (!settings.UserCursorFile.empty()) {
    if (exists(settings.UserCursorFile)) {
      choice.index = *CursorIndexOf(kCustomCursorStyle);
      choice.browse_enabled = true;
      return choice;
    }
    choice.message = FileBox(kCursorFileMissing, settings.UserCursorFile);
    settings.UserCursorFile.clear();
  }
  choice.index = *CursorIndexOf(kDefaultCursorStyle);
  choice.changed = true;
  return choice;
}

std::uint16_t HotKeyFieldToModifiers(std::uint8_t field_flags) {
  std::uint16_t modifiers = 0;
  for (const ModifierPair& pair : kModifierPairs) {
    if (field_flags & pair.field) modifiers |= pair.modifier;
  }
  return modifiers;
}

std::uint8_t ModifiersToHotKeyField(std::uint16_t modifiers) {
  std::uint8_t flags = 0;
  for (const ModifierPair& pair : kModifierPairs) {
    if (modifiers & pair.modifier) flags |= pair.field;
  }
  return flags;
}

std::optional<UserMessage> ApplyGetColorPage(const GetColorPageValues& values, Settings& settings,
                                             const FileExists& exists) {
  int* const numbers[] = {&settings.TotalUndoNum, &settings.ZoomSize, &settings.ZoomWidth};
  for (std::size_t i = 0; i < kGetColorPageNumbers.size(); ++i) {
    *numbers[i] = CorrectNumber(kGetColorPageNumbers[i], ReadFieldNumber(values.numbers[i])).value;
  }
  settings.GetAroundColor =
      std::clamp(values.around_mode, 0, static_cast<int>(kAroundColorModes.size()) - 1);
  settings.GetColorVirtualKeyCode = values.hot_key_code;
  settings.GetColorModifiers = HotKeyFieldToModifiers(values.hot_key_field_flags);
  const std::size_t cursor = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(values.cursor_index, 0)), kPickCursors.size() - 1);
  settings.CursorStyleOfGettingColor = kPickCursors[cursor].style;
  settings.UserCursorFile = values.cursor_file;
  if (settings.CursorStyleOfGettingColor != kCustomCursorStyle || exists(settings.UserCursorFile)) {
    return std::nullopt;
  }
  UserMessage box = FileBox(kFileMissing, settings.UserCursorFile);
  settings.UserCursorFile.clear();
  return box;
}

std::vector<std::string> FormatEntries(const Settings& settings, bool readable_only) {
  if (readable_only) {
    return {std::string(kWebColorTemplate), std::string(kJustDigitalKeyword)};
  }
  return SplitFormatList(settings.ColorFormats);
}

FormatSelection SelectFormat(const std::vector<std::string>& entries, std::string_view value,
                             std::string_view what) {
  FormatSelection selection;
  if (entries.empty()) return selection;
  const auto exact = std::find(entries.begin(), entries.end(), value);
  const auto prefix = std::find_if(entries.begin(), entries.end(), [value](const std::string& e) {
    return StartsWithIgnoringCase(e, value);
  });
  const auto found = exact != entries.end() ? exact : prefix;
  if (found != entries.end()) {
    selection.index = static_cast<int>(found - entries.begin());
    return selection;
  }
  selection.index = 0;
  std::string text = "对不起，";
  text += what;
  text += "的颜色格式（";
  text += value;
  text += "）不存在，\n使用第一个颜色格式代替！";
  selection.message = ErrorBox(std::move(text));
  return selection;
}

}  // namespace tintara
