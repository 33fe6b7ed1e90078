#include "core/app/settings.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

namespace tintara {
namespace {

constexpr std::string_view kSetting = "Setting";
constexpr std::string_view kOther = "Other";
constexpr std::string_view kGotColor = "GotColor";
constexpr std::string_view kSavedColor = "SavedColor";
constexpr std::string_view kGetColorKeyPrefix = "GetColor";

constexpr int kMaxRate = 100;

enum class Rule {
  kAsStored,
  kExactlyOne,   // booleans on only when the number is 1
  kNonZero,      // booleans on for any number but 0
  kRange,        // numbers outside low..high give the default
  kNonNegative,  // negative numbers give the default
  kSampleSize,   // a number not in kSampleSizes gives the default
};

using OptionMember = std::variant<bool Settings::*, int Settings::*, std::uint16_t Settings::*,
                                  std::string Settings::*>;

// An option whose unusable value is replaced silently.
struct OptionKey {
  std::string_view section;
  std::string_view name;
  OptionMember member;
  Rule rule = Rule::kAsStored;
  int low = 0;
  int high = 0;
};

using CheckedMember = std::variant<ColorValue Settings::*, int Settings::*>;

// A colour or rate whose out-of-range value keeps the previous one and shows a message.
struct CheckedKey {
  std::string_view section;
  std::string_view name;
  CheckedMember member;
  int high;
  MessageId message;
};

// Setting, then Other up to ColorCollectorBtnHeight: read and written in this order, and always
// written, DontSaveColor or not.
constexpr OptionKey kOptionKeys[] = {
    {kSetting, "IsFirstRun", &Settings::IsFirstRun, Rule::kExactlyOne},
    {kSetting, "IsTopMost", &Settings::IsTopMost, Rule::kExactlyOne},
    {kSetting, "CloseToolTip", &Settings::CloseToolTip, Rule::kNonZero},
    {kSetting, "ButtonDownWhenGetColor", &Settings::ButtonDownWhenGetColor, Rule::kExactlyOne},
    {kSetting, "LetMultipleRun", &Settings::LetMultipleRun, Rule::kNonZero},
    {kSetting, "ConfirmBeforeExit", &Settings::ConfirmBeforeExit, Rule::kNonZero},
    {kSetting, "ShowTrayWhenMinimized", &Settings::ShowTrayWhenMinimized, Rule::kExactlyOne},
    {kSetting, "HideWindowWhenGetColor", &Settings::HideWindowWhenGetColor, Rule::kNonZero},
    {kSetting, "DontSaveColor", &Settings::DontSaveColor, Rule::kNonZero},
    {kSetting, "BeepWhenError", &Settings::BeepWhenError, Rule::kExactlyOne},
    {kSetting, "AutoSimplifyWindow", &Settings::AutoSimplifyWindow, Rule::kExactlyOne},
    {kSetting, "ShowAdvancedOption", &Settings::ShowAdvancedOption, Rule::kExactlyOne},
    {kSetting, "ShowMainMenu", &Settings::ShowMainMenu, Rule::kExactlyOne},
    {kSetting, "AutoBackupData", &Settings::AutoBackupData, Rule::kExactlyOne},
    {kSetting, "AutoBackupDataTimes", &Settings::AutoBackupDataTimes},
    {kSetting, "GetAroundColor", &Settings::GetAroundColor},
    {kSetting, "ExchangeEnterAndESCWhenGetColor", &Settings::ExchangeEnterAndESCWhenGetColor,
     Rule::kExactlyOne},
    {kSetting, "AutoCopyWhenDBClkCA", &Settings::AutoCopyWhenDBClkCA, Rule::kExactlyOne},
    {kSetting, "AutoCopyAfterGetColorWhileMainWndHide",
     &Settings::AutoCopyAfterGetColorWhileMainWndHide, Rule::kExactlyOne},
    {kSetting, "AutoMvCursorAfterGettingColor", &Settings::AutoMvCursorAfterGettingColor,
     Rule::kExactlyOne},
    {kSetting, "ColorStyleSetting", &Settings::ColorStyleSetting},
    {kSetting, "BackgroundPath", &Settings::BackgroundPath},
    {kSetting, "ClipboardColorFormat", &Settings::ClipboardColorFormat},
    {kSetting, "TooltipColorFormat", &Settings::TooltipColorFormat},
    {kSetting, "PasteColorFormat", &Settings::PasteColorFormat},
    {kSetting, "InputColorFormat", &Settings::InputColorFormat},
    {kSetting, "ZoomHintColorFormat", &Settings::ZoomHintColorFormat},
    {kSetting, "ColorAroundTitleColorFormat", &Settings::ColorAroundTitleColorFormat},
    {kSetting, "ColorFormats", &Settings::ColorFormats},
    {kSetting, "TotalUndoNum", &Settings::TotalUndoNum, Rule::kRange, 1, 64},
    {kSetting, "ZoomSize", &Settings::ZoomSize, Rule::kRange, 1, 30},
    {kSetting, "ZoomWidth", &Settings::ZoomWidth, Rule::kRange, 40, 300},
    {kSetting, "CursorStyleOfGettingColor", &Settings::CursorStyleOfGettingColor,
     Rule::kNonNegative},
    {kSetting, "GetColorVirtualKeyCode", &Settings::GetColorVirtualKeyCode, Rule::kNonNegative},
    {kSetting, "GetColorModifiers", &Settings::GetColorModifiers, Rule::kNonNegative},
    {kSetting, "UserCursorFile", &Settings::UserCursorFile},
    {kSetting, "DefaultAddToColorType", &Settings::DefaultAddToColorType},
    {kSetting, "OptionColorStyleSetting", &Settings::OptionColorStyleSetting},
    {kSetting, "SampleSize", &Settings::SampleSize, Rule::kSampleSize},
    {kSetting, "SampleMode", &Settings::SampleMode, Rule::kRange, kSampleMean, kSampleMedian},
    {kSetting, "FreezeScreenOnHotKey", &Settings::FreezeScreenOnHotKey, Rule::kExactlyOne},
    {kOther, "WindowLeft", &Settings::WindowLeft, Rule::kNonNegative},
    {kOther, "WindowTop", &Settings::WindowTop, Rule::kNonNegative},
    {kOther, "ColorWindowLeft", &Settings::ColorWindowLeft, Rule::kNonNegative},
    {kOther, "ColorWindowTop", &Settings::ColorWindowTop, Rule::kNonNegative},
    {kOther, "ColorWindowWidth", &Settings::ColorWindowWidth, Rule::kNonNegative},
    {kOther, "ColorWindowHeight", &Settings::ColorWindowHeight, Rule::kNonNegative},
    {kOther, "ChangingTestTextColor", &Settings::ChangingTestTextColor, Rule::kExactlyOne},
    {kOther, "ColorCollectorBtnWidth", &Settings::ColorCollectorBtnWidth, Rule::kNonNegative},
    {kOther, "ColorCollectorBtnHeight", &Settings::ColorCollectorBtnHeight, Rule::kNonNegative},
};

constexpr CheckedKey kTestColorKey = {kOther, "TestColor", &Settings::TestColor,
                                      static_cast<int>(kMaxColorValue), messages::kBadTestColor};

constexpr CheckedKey kOverlayKeys[] = {
    {kOther, "CommixUpColor", &Settings::CommixUpColor, static_cast<int>(kMaxColorValue),
     messages::kBadOverlayColor},
    {kOther, "CommixDownColor", &Settings::CommixDownColor, static_cast<int>(kMaxColorValue),
     messages::kBadOverlayColor},
    {kOther, "CommixUpColorRate", &Settings::CommixUpColorRate, kMaxRate,
     messages::kBadOverlayRate},
};

constexpr OptionKey kActiveButtonKey = {
    kGotColor,
    "CurActiveGetColorButton",
    &Settings::CurActiveGetColorButton,
    Rule::kRange,
    1,
    static_cast<int>(std::tuple_size_v<decltype(Settings::GetColor)>)};
constexpr OptionKey kSavePosKey = {kSavedColor, "CurSavePos", &Settings::CurSavePos};

std::string GetColorKeyName(std::size_t index) {
  return std::string(kGetColorKeyPrefix) + std::to_string(index + 1);
}

// `lowest` and `highest` bound what the member's type can hold.
bool Accepts(const OptionKey& key, int value, int lowest, int highest) {
  switch (key.rule) {
    case Rule::kRange: return value >= key.low && value <= key.high;
    case Rule::kNonNegative: return value >= 0 && value <= highest;
    case Rule::kSampleSize:
      return std::find(kSampleSizes.begin(), kSampleSizes.end(), value) != kSampleSizes.end();
    default: return value >= lowest && value <= highest;
  }
}

void ReadOption(const IniReader& ini, const OptionKey& key, const Settings& defaults,
                Settings& settings) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(settings.*member)>;
        const Value fallback = defaults.*member;
        if constexpr (std::is_same_v<Value, std::string>) {
          settings.*member = ini.GetString(key.section, key.name, fallback);
        } else if constexpr (std::is_same_v<Value, bool>) {
          const int number = ini.GetInt(key.section, key.name, fallback ? 1 : 0);
          settings.*member = key.rule == Rule::kExactlyOne ? number == 1 : number != 0;
        } else {
          const int number = ini.GetInt(key.section, key.name, fallback);
          settings.*member = Accepts(key, number, std::numeric_limits<Value>::min(),
                                     std::numeric_limits<Value>::max())
                                 ? static_cast<Value>(number)
                                 : fallback;
        }
      },
      key.member);
}

void WriteOption(const OptionKey& key, const Settings& settings, IniFile& ini) {
  std::visit(
      [&](auto member) {
        const auto& value = settings.*member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
          ini.SetString(key.section, key.name, value);
        } else {
          ini.SetInt(key.section, key.name, static_cast<int>(value));
        }
      },
      key.member);
}

// Reads a colour or rate; out of range, the value already in `target` stays.
void ReadChecked(const IniReader& ini, std::string_view section, std::string_view name, int high,
                 MessageId message, auto& target, std::vector<MessageId>& shown) {
  const int number = ini.GetInt(section, name, static_cast<int>(target));
  if (number < 0 || number > high) {
    shown.push_back(message);
    return;
  }
  target = static_cast<std::remove_reference_t<decltype(target)>>(number);
}

void ReadChecked(const IniReader& ini, const CheckedKey& key, Settings& settings,
                 std::vector<MessageId>& shown) {
  std::visit(
      [&](auto member) {
        ReadChecked(ini, key.section, key.name, key.high, key.message, settings.*member, shown);
      },
      key.member);
}

void WriteChecked(const CheckedKey& key, const Settings& settings, IniFile& ini) {
  std::visit(
      [&](auto member) { ini.SetInt(key.section, key.name, static_cast<int>(settings.*member)); },
      key.member);
}

}  // namespace

SettingsLoadResult LoadSettings(const IniReader& ini, Settings& settings) {
  const Settings defaults;
  settings = defaults;
  SettingsLoadResult result;
  for (const OptionKey& key : kOptionKeys) ReadOption(ini, key, defaults, settings);
  settings.TestColor = settings.ChangingTestTextColor ? kChangingTestColor : kPlainTestColor;
  ReadChecked(ini, kTestColorKey, settings, result.messages);
  for (const CheckedKey& key : kOverlayKeys) ReadChecked(ini, key, settings, result.messages);
  ReadOption(ini, kActiveButtonKey, defaults, settings);
  for (std::size_t i = 0; i < settings.GetColor.size(); ++i) {
    ReadChecked(ini, kGotColor, GetColorKeyName(i), static_cast<int>(kMaxColorValue),
                messages::kBadGetColor, settings.GetColor[i], result.messages);
  }
  ReadOption(ini, kSavePosKey, defaults, settings);
  return result;
}

void StoreSettings(const Settings& settings, IniFile& ini) {
  for (const OptionKey& key : kOptionKeys) WriteOption(key, settings, ini);
  // The user asked to keep the colours the file holds, whatever changed while the program ran.
  if (settings.DontSaveColor) return;
  for (const CheckedKey& key : kOverlayKeys) WriteChecked(key, settings, ini);
  WriteChecked(kTestColorKey, settings, ini);
  WriteOption(kActiveButtonKey, settings, ini);
  for (std::size_t i = 0; i < settings.GetColor.size(); ++i) {
    ini.SetInt(kGotColor, GetColorKeyName(i), static_cast<int>(settings.GetColor[i]));
  }
  WriteOption(kSavePosKey, settings, ini);
}

SettingsFileLoadResult LoadSettingsFile(const fs::Path& path, Settings& settings) {
  SettingsFileLoadResult result{{}, IniFile::ReadFrom(path)};
  result.messages = LoadSettings(result.ini, settings).messages;
  return result;
}

bool SaveSettingsFile(const fs::Path& path, const Settings& settings, IniFile& ini) {
  StoreSettings(settings, ini);
  return ini.WriteTo(path);
}

}  // namespace tintara
