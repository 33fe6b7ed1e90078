#pragma once
// Which cursor a pick shows: CursorStyleOfGettingColor names a built-in cursor resource, or 0
// for the user's own cursor file (UserCursorFile).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tintara {

struct PickCursorStyle {
  std::string_view name;  // as the settings page lists it
  int value;
};

inline constexpr int kDefaultPickCursor = 131;
inline constexpr int kUserPickCursor = 0;
// In the settings page's order.
inline constexpr std::array<PickCursorStyle, 7> kPickCursorStyles = {{
    {"钢笔", 261},
    {"船舵", 260},
    {"圆圈", 233},
    {"手型", 140},
    {"取色笔", 245},
    {"十字", kDefaultPickCursor},
    {"自定义", kUserPickCursor},
}};

struct PickCursorChoice {
  int resource = kDefaultPickCursor;   // the built-in cursor, and the one when the file fails
  std::string file;                    // the user's file to load first, when not empty
  std::optional<std::string> message;  // to show in an error box: the file does not exist
  bool clearUserFile = false;          // UserCursorFile is to be emptied
};

// `fileExists` tells whether `userFile` names an existing file. A style that is no built-in
// cursor gives the default one.
PickCursorChoice ChoosePickCursor(int style, std::string_view userFile, bool fileExists);

}  // namespace tintara
