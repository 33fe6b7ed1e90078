#pragma once
// Every option and remembered colour of the program, one member per key of the settings file,
// named like the key and initialised to its built-in default.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/ini_file.h"
#include "core/app/messages.h"
#include "core/color/color_value.h"
#include "core/color/format_template.h"

namespace tintara {

// TestColor's default follows ChangingTestTextColor: this green when on, white when off.
inline constexpr ColorValue kChangingTestColor = 6724915;
inline constexpr ColorValue kPlainTestColor = 16777215;

// The sides a pick's sampled square may have (SampleSize), smallest first: 1 is the pointer's
// pixel alone.
inline constexpr std::array<int, 8> kSampleSizes = {1, 3, 5, 7, 9, 11, 15, 21};
// SampleMode: how the sampled square's pixels make one colour.
inline constexpr int kSampleMean = 0;    // the mean in linear light
inline constexpr int kSampleMedian = 1;  // the median of each channel

struct Settings {
  // Section Setting, in file order.
  bool IsFirstRun = true;
  bool IsTopMost = true;
  bool CloseToolTip = false;
  bool ButtonDownWhenGetColor = true;
  bool LetMultipleRun = false;
  bool ConfirmBeforeExit = true;
  bool ShowTrayWhenMinimized = true;
  bool HideWindowWhenGetColor = false;
  bool DontSaveColor = false;
  bool BeepWhenError = true;
  bool AutoSimplifyWindow = false;
  bool ShowAdvancedOption = true;
  bool ShowMainMenu = true;
  bool AutoBackupData = true;
  int AutoBackupDataTimes = 5;
  int GetAroundColor = 1;
  bool ExchangeEnterAndESCWhenGetColor = false;
  bool AutoCopyWhenDBClkCA = false;
  bool AutoCopyAfterGetColorWhileMainWndHide = false;
  bool AutoMvCursorAfterGettingColor = true;
  int ColorStyleSetting = 6;
  std::string BackgroundPath;
  std::string ClipboardColorFormat;
  std::string TooltipColorFormat;
  std::string PasteColorFormat;
  std::string InputColorFormat;
  std::string ZoomHintColorFormat;
  std::string ColorAroundTitleColorFormat;
  std::string ColorFormats = std::string(kDefaultColorFormats);
  int TotalUndoNum = 16;
  int ZoomSize = 4;
  int ZoomWidth = 100;
  int CursorStyleOfGettingColor = 131;
  std::uint16_t GetColorVirtualKeyCode = 87;  // W
  std::uint16_t GetColorModifiers = 3;        // Alt and Ctrl
  std::string UserCursorFile;
  std::string DefaultAddToColorType = "默认颜色组";
  std::string OptionColorStyleSetting =
      "红色:222:15990779|橙色:52987:15990779|黄色:65535:15990779|绿色:5177236:15990779|"
      "青色:15509504:15990779|蓝色:15496960:15990779|紫色:6696294:15990779|"
      "自定义:6724710:15990779";
  int SampleSize = 1;
  int SampleMode = kSampleMean;
  bool FreezeScreenOnHotKey = false;

  // Section Other.
  int WindowLeft = 0;
  int WindowTop = 0;
  int ColorWindowLeft = 0;
  int ColorWindowTop = 0;
  int ColorWindowWidth = 385;
  int ColorWindowHeight = 289;
  bool ChangingTestTextColor = false;
  int ColorCollectorBtnWidth = 24;
  int ColorCollectorBtnHeight = 48;
  ColorValue TestColor = kPlainTestColor;
  ColorValue CommixUpColor = 6724915;
  ColorValue CommixDownColor = 6697830;
  int CommixUpColorRate = 48;

  // Section GotColor; GetColor[0] is key GetColor1.
  int CurActiveGetColorButton = 1;
  std::array<ColorValue, 6> GetColor = {6724915, 10079436, 10066329, 6724044, 10066329, 6724044};

  // Section SavedColor.
  int CurSavePos = 0;

  bool operator==(const Settings&) const = default;
};

struct SettingsLoadResult {
  // One string id per key whose stored colour or rate was out of range, in reading order; the
  // caller shows each in a plain message box.
  std::vector<MessageId> messages;
};

// Replaces every value in `settings` by the file's, or by the built-in default where the file
// has none or an unusable one.
SettingsLoadResult LoadSettings(const IniReader& ini, Settings& settings);

// Writes the options of Setting and Other; unless DontSaveColor is on, also the colours, the
// overlay rate, the get-colour buttons and CurSavePos.
void StoreSettings(const Settings& settings, IniFile& ini);

struct SettingsFileLoadResult {
  std::vector<MessageId> messages;
  // Kept for the save, so that lines this program does not know are written back.
  IniFile ini;
};

// A missing or unreadable file gives the defaults without a message (an unreadable one is then
// never replaced: see IniFile::ReadFrom).
SettingsFileLoadResult LoadSettingsFile(const fs::Path& path, Settings& settings);

// False when the file could not be written (the caller shows string 110).
bool SaveSettingsFile(const fs::Path& path, const Settings& settings, IniFile& ini);

}  // namespace tintara
