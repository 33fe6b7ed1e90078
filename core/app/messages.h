#pragma once
// The string-table entries the core names, by their resource ids: the core hands an id to the
// windows, which load the text from the program's string table and show it. The texts live
// only there.

namespace tintara {

using MessageId = int;

namespace messages {

inline constexpr MessageId kMainWindowTitle = 104;
inline constexpr MessageId kErrorTitle = 106;
inline constexpr MessageId kHelpNotFound = 107;  // followed by a line break and the path
inline constexpr MessageId kInformationTitle = 108;
inline constexpr MessageId kConfirmExit = 109;
inline constexpr MessageId kSettingsWriteFailed = 110;
inline constexpr MessageId kBadTestColor = 32812;
inline constexpr MessageId kBadOverlayRate = 32816;
inline constexpr MessageId kBadOverlayColor = 32817;
inline constexpr MessageId kBadGetColor = 32818;
inline constexpr MessageId kTimerFailed = 32821;
inline constexpr MessageId kFirstRunHint = 32826;
inline constexpr MessageId kQuestionTitle = 32829;
inline constexpr MessageId kWarningTitle = 32839;

}  // namespace messages

}  // namespace tintara
