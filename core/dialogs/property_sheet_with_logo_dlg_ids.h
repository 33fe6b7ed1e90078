#pragma once
// Control ids of the settings pages' templates that the core decides about; the resource
// header holds the same numbers and the pages check that they agree.

namespace tintara::settings_sheet_ids {

// General page.
inline constexpr int kLetMultipleRun = 1100;
inline constexpr int kAutoBackup = 1101;
inline constexpr int kCloseToolTip = 1102;
inline constexpr int kShowAdvancedOption = 1103;
inline constexpr int kAutoSimplifyWindow = 1104;
inline constexpr int kConfirmBeforeExit = 1105;
inline constexpr int kDontSaveColor = 1106;
inline constexpr int kBeepWhenError = 1107;
inline constexpr int kShowTrayWhenMinimized = 1108;
inline constexpr int kIsTopMost = 1109;

// Get-colour page.
inline constexpr int kButtonDownWhenGetColor = 1120;
inline constexpr int kHideWindowWhenGetColor = 1121;
inline constexpr int kExchangeEnterAndEsc = 1122;
inline constexpr int kAutoMoveCursor = 1123;
inline constexpr int kAutoCopyWhileHidden = 1124;
inline constexpr int kAutoCopyOnDoubleClick = 1125;
inline constexpr int kFreezeScreenOnHotKey = 1137;

// Colour-format page, in the order of its drop-downs.
inline constexpr int kClipboardFormat = 1140;
inline constexpr int kPasteFormat = 1141;
inline constexpr int kTooltipFormat = 1142;
inline constexpr int kInputFormat = 1143;
inline constexpr int kZoomHintFormat = 1144;
inline constexpr int kAroundTitleFormat = 1145;

}  // namespace tintara::settings_sheet_ids
