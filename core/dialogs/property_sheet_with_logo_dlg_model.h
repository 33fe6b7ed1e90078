#pragma once
// The settings sheet without its windows: what the pages read from the settings when they
// start, how their number fields are corrected, and what their apply writes back. The pages
// edit the process-wide settings in memory; the main window applies them afterwards.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/settings.h"
#include "core/app/user_message.h"
#include "core/mainwnd/color_scheme_list.h"

namespace tintara {

// Whether a file exists at a path held as GBK text (BackgroundPath, UserCursorFile).
using FileExists = std::function<bool(std::string_view path)>;

// ---- Number fields ----

enum class NumberField { kUndoSteps, kZoomSize, kZoomWidth, kBackupCount };

struct NumberRange {
  int minimum;
  int maximum;
};
NumberRange RangeOf(NumberField field);

struct NumberCorrection {
  int value = 0;
  std::optional<UserMessage> message;  // set when the value was replaced by a bound

  friend bool operator==(const NumberCorrection&, const NumberCorrection&) = default;
};

// An edit's text read as an unsigned number: the leading digits, 0 when there are none; a value
// too large for an int reads as the largest one, which every range then corrects.
std::int64_t ReadFieldNumber(std::string_view text);

// A value in range stays; one outside is replaced by the nearest bound, with the box that says so.
NumberCorrection CorrectNumber(NumberField field, std::int64_t typed);

// The backup count's spin button: the new value is the edit's value minus the spin's step,
// corrected like the field.
NumberCorrection SpinBackupCount(std::int64_t edit_value, int step);

// ---- General page ----

// The check boxes of the general page, each one boolean setting.
struct CheckSetting {
  int control_id;
  bool Settings::*setting;
};
extern const std::array<CheckSetting, 9> kGeneralPageChecks;
// The check boxes of the get-colour page.
extern const std::array<CheckSetting, 7> kGetColorPageChecks;

// The scheme selected at start: ColorStyleSetting, or "无" when it numbers no scheme.
int InitialSchemeIndex(const std::vector<ColorScheme>& schemes, int stored);
// Only the last scheme, the user's own, takes other colours; "无" alone is nobody's own.
bool IsOwnScheme(const std::vector<ColorScheme>& schemes, int index);

// The general page's own values besides its check boxes.
struct GeneralPageValues {
  bool auto_backup = false;
  int backup_times = 0;
  std::string background_path;
  int scheme = 0;
  ColorValue own_first = 0;  // the two colour buttons
  ColorValue own_second = 0;
};

// Copies the values into the settings (and the own scheme's colours into its entry when it is
// the one selected). A background path naming no file fails the apply: the box to show, and
// BackgroundPath emptied.
std::optional<UserMessage> ApplyGeneralPage(const GeneralPageValues& values, Settings& settings,
                                            std::vector<ColorScheme>& schemes,
                                            const FileExists& exists);

// ---- Get-colour page ----

struct PickCursor {
  std::string_view name;
  int style;  // the cursor resource number; 0 for the user's cursor file
};
inline constexpr int kCustomCursorStyle = 0;
inline constexpr int kDefaultCursorStyle = 131;
inline constexpr std::array<PickCursor, 7> kPickCursors = {{
    {"自定义", kCustomCursorStyle},
    {"十字", kDefaultCursorStyle},
    {"取色笔", 245},
    {"手型", 140},
    {"圆圈", 233},
    {"船舵", 260},
    {"钢笔", 261},
}};

// Around-colour modes in list order; the index is the mode.
extern const std::array<std::string_view, 4> kAroundColorModes;

struct CursorChoice {
  int index = 0;                       // into kPickCursors
  bool browse_enabled = false;         // only for the user's cursor file
  bool changed = false;                // the page starts changed (the choice had to be replaced)
  std::optional<UserMessage> message;  // a cursor file that is gone; UserCursorFile emptied
};

// The cursor the page selects at start. The user's cursor file counts only while it exists; a
// set path to a missing file is told and emptied. Whatever does not resolve becomes "十字".
CursorChoice ChooseStartCursor(Settings& settings, const FileExists& exists);

// The list index of a style, or nullopt for a number the list does not hold.
std::optional<int> CursorIndexOf(int style);

// The hot-key field's modifier flags (1 Shift, 2 Ctrl, 4 Alt, 8 extended) and the settings'
// registration flags (1 Alt, 2 Ctrl, 4 Shift, 8 Win), both ways.
std::uint16_t HotKeyFieldToModifiers(std::uint8_t field_flags);
std::uint8_t ModifiersToHotKeyField(std::uint16_t modifiers);

struct GetColorPageValues {
  std::array<std::string, 3> numbers;  // undo steps, magnification, magnifier side, as typed
  int around_mode = 0;
  int cursor_index = 0;
  std::string cursor_file;
  std::uint16_t hot_key_code = 0;
  std::uint8_t hot_key_field_flags = 0;
};
// The number fields in the page's order.
inline constexpr std::array<NumberField, 3> kGetColorPageNumbers = {
    NumberField::kUndoSteps, NumberField::kZoomSize, NumberField::kZoomWidth};

// Copies the values into the settings (numbers corrected silently: a box was shown when the
// field lost the focus). The user's cursor chosen with a missing file fails the apply: the box
// to show, and UserCursorFile emptied. The hot key is registered by the caller afterwards.
std::optional<UserMessage> ApplyGetColorPage(const GetColorPageValues& values, Settings& settings,
                                             const FileExists& exists);

// ---- Colour-format page ----

struct FormatChoice {
  int control_id;
  std::string Settings::*setting;
  bool readable_only;     // paste and input: only the formats that can be read back
  std::string_view what;  // names the setting in the missing-format box
};
extern const std::array<FormatChoice, 6> kFormatChoices;

// The entries of a drop-down: every format of the list, or the two readable ones.
std::vector<std::string> FormatEntries(const Settings& settings, bool readable_only);

struct FormatSelection {
  int index = -1;  // -1: the drop-down has no entries
  std::optional<UserMessage> message;
};
// The entry a setting selects: its own text where the list holds it, else the first entry that
// starts with it in any letter case (an empty setting selects the first entry). A setting no
// entry starts with selects the first entry, with the box that says so.
FormatSelection SelectFormat(const std::vector<std::string>& entries, std::string_view value,
                             std::string_view what);

}  // namespace tintara
