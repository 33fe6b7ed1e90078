#include "core/app/backup.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>

#include "core/app/file_system.h"

namespace tintara {
namespace {

constexpr std::string_view kOpenFailedHead = "对不起，打开文件（";
constexpr std::string_view kCopyFailedHead = "对不起，复制文件时出错（";
constexpr std::string_view kFailedTail = "）失败！\n错误原因：";
constexpr std::string_view kOutOfMemory = "对不起，内存分配失败！";
constexpr std::string_view kSaveFailed = "对不起，在保存程序设置时出现错误！";
constexpr std::string_view kBackupDone = "成功备份程序设置和颜色信息！";

PathMessage FailureText(std::string_view head, const fs::Path& path, fs::ErrorCode cause) {
  PathMessage text{std::string(head), path, std::string(kFailedTail)};
  text.tail += std::to_string(cause);
  return text;
}

// The live pair of one application and the names of its backups, all in one directory.
class BackupSet {
 public:
  BackupSet(const fs::Path& directory, const fs::Path& applicationName)
      : directory_(directory), name_(applicationName) {}

  fs::Path Live(std::string_view extension) const {
    return directory_ / WithExtension(name_, extension);
  }
  fs::Path Slot(unsigned slot, std::string_view extension) const {
    return directory_ / BackupSlotName(name_, slot, extension);
  }
  fs::Path Dated(const LocalDate& date, std::string_view extension) const {
    return directory_ / DatedBackupName(name_, date, extension);
  }
  bool SlotComplete(unsigned slot) const {
    return fs::Exists(Slot(slot, kSettingsExtension)) &&
           fs::Exists(Slot(slot, kCollectionExtension));
  }
  // The settings file first; the collection only when that worked.
  PathMessage CopyLiveTo(unsigned slot) const {
    PathMessage error =
        CopyFileWithMessage(Live(kSettingsExtension), Slot(slot, kSettingsExtension));
    if (error.empty()) {
      error = CopyFileWithMessage(Live(kCollectionExtension), Slot(slot, kCollectionExtension));
    }
    return error;
  }
  // Drops slot 0 and moves every other slot down by one. False when a file could not be moved:
  // the ring is then left as it is and the next start fills the gap.
  bool Rotate(unsigned slots) const {
    for (const std::string_view extension : {kSettingsExtension, kCollectionExtension}) {
      fs::RemoveFile(Slot(0, extension));
    }
    for (unsigned slot = 1; slot < slots; ++slot) {
      for (const std::string_view extension : {kSettingsExtension, kCollectionExtension}) {
        if (!fs::RenameFile(Slot(slot, extension), Slot(slot - 1, extension))) return false;
      }
    }
    return true;
  }

 private:
  fs::Path directory_;
  fs::Path name_;
};

}  // namespace

fs::Path BackupSlotName(const fs::Path& applicationName, unsigned slot,
                        std::string_view extension) {
  fs::Path name = applicationName;
  name += "_bak";
  name += std::to_string(slot);
  name += extension;
  return name;
}

fs::Path DatedBackupName(const fs::Path& applicationName, const LocalDate& date,
                         std::string_view extension) {
  // Room for "_" and three ints whatever the date holds.
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, "_%d%02d%02d", date.year, date.month, date.day);
  fs::Path name = applicationName;
  name += suffix;
  name += extension;
  return name;
}

PathMessage CopyFileWithMessage(const fs::Path& source, const fs::Path& destination) {
  // The whole source is held in one buffer: a file too large for this process's memory fails
  // to allocate it.
  try {
    fs::ErrorCode cause = 0;
    bool opened = false;
    const std::optional<std::string> bytes = fs::ReadFile(source, &cause, &opened);
    // A source that opened but failed while it was read fails the copy itself, which names the
    // destination, as a failed write does.
    if (!bytes && opened) return FailureText(kCopyFailedHead, destination, cause);
    if (!bytes) return FailureText(kOpenFailedHead, source, cause);
    const fs::WriteResult written = fs::WriteFileReplacing(destination, *bytes);
    switch (written.failed) {
      case fs::WriteStage::kNone: return {};
      case fs::WriteStage::kWrite: return FailureText(kCopyFailedHead, destination, written.error);
      case fs::WriteStage::kCreate:
      case fs::WriteStage::kMove:
        // The copy is written beside the destination and then put in its place: a
        // destination that cannot take it cannot be created.
        break;
    }
    return FailureText(kOpenFailedHead, destination, written.error);
  } catch (const std::bad_alloc&) {
    return {std::string(kOutOfMemory)};
  }
}

PathMessage RunAutomaticBackup(const fs::Path& directory, const fs::Path& applicationName,
                               const Settings& settings) {
  if (!settings.AutoBackupData || settings.AutoBackupDataTimes <= 0) return {};
  const BackupSet backups(directory, applicationName);
  if (!fs::Exists(backups.Live(kSettingsExtension)) ||
      !fs::Exists(backups.Live(kCollectionExtension))) {
    return {};
  }
  const unsigned slots =
      std::min(static_cast<unsigned>(settings.AutoBackupDataTimes), kMaxBackupSlots);
  for (unsigned slot = 0; slot < slots; ++slot) {
    if (!backups.SlotComplete(slot)) return backups.CopyLiveTo(slot);
  }
  if (!backups.Rotate(slots)) return {};
  return backups.CopyLiveTo(slots - 1);
}

MessageId BackupReport::Title() const {
  return kind == Kind::kError ? messages::kErrorTitle : messages::kInformationTitle;
}

BackupReport RunManualBackup(const fs::Path& directory, const fs::Path& applicationName,
                             const LocalDate& today, const std::function<bool()>& saveSettingsNow) {
  if (!saveSettingsNow()) return {BackupReport::Kind::kError, {std::string(kSaveFailed)}};
  const BackupSet backups(directory, applicationName);
  for (const std::string_view extension : {kSettingsExtension, kCollectionExtension}) {
    PathMessage error =
        CopyFileWithMessage(backups.Live(extension), backups.Dated(today, extension));
    if (!error.empty()) return {BackupReport::Kind::kError, std::move(error)};
  }
  return {BackupReport::Kind::kInformation, {std::string(kBackupDone)}};
}

}  // namespace tintara
