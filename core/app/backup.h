#pragma once
// Backups of the settings file and the collection file: a ring of numbered slots filled at every
// start, and a dated pair made on demand. Both copy the live files whole, without reading them.

#include <functional>
#include <string>
#include <string_view>

#include "core/app/app_paths.h"
#include "core/app/messages.h"
#include "core/app/path_message.h"
#include "core/app/settings.h"

namespace tintara {

// The system limit on backup slots, whatever AutoBackupDataTimes says.
inline constexpr unsigned kMaxBackupSlots = 10;

struct LocalDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// applicationName + "_bak" + slot + extension ("%s_bak%u.ini").
fs::Path BackupSlotName(const fs::Path& applicationName, unsigned slot, std::string_view extension);
// applicationName + "_%d%02d%02d" of the date + extension.
fs::Path DatedBackupName(const fs::Path& applicationName, const LocalDate& date,
                         std::string_view extension);

// Copies the whole file; the destination is replaced in one step. Empty on success, else the
// text to show with the stop icon.
PathMessage CopyFileWithMessage(const fs::Path& source, const fs::Path& destination);

// The automatic backup at start-up, for the live files of `applicationName` in `directory`.
// Returns the error text of a failed copy (shown with the stop icon), empty otherwise.
PathMessage RunAutomaticBackup(const fs::Path& directory, const fs::Path& applicationName,
                               const Settings& settings);

struct BackupReport {
  enum class Kind { kError, kInformation };  // stop icon / information icon
  Kind kind = Kind::kInformation;
  PathMessage text;

  MessageId Title() const;  // 106 for an error, 108 for information
};

// The menu command's backup: `saveSettingsNow` brings the remembered values up to date from the
// windows and saves the settings and the collection, returning false when that failed; then the
// two live files are copied to the dated pair for `today`.
BackupReport RunManualBackup(const fs::Path& directory, const fs::Path& applicationName,
                             const LocalDate& today, const std::function<bool()>& saveSettingsNow);

}  // namespace tintara
