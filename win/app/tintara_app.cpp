#include "win/app/tintara_app.h"

#include <commctrl.h>

#include <string_view>
#include <vector>

#include "core/app/backup.h"
#include "core/app/file_system.h"
#include "core/app/messages.h"
#include "core/app/temporary_files.h"
#include "core/collection/saved_color_list.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/mainwnd/tintara_dlg.h"

namespace tintara {
namespace {

// The program's own files in the working directory, after which the start-up also removes the
// temporary files an earlier version's interrupted saves left.
std::vector<fs::Path> OwnFileNames(const fs::Path& application_name) {
  std::vector<fs::Path> names;
  for (const std::string_view extension : {kSettingsExtension, kCollectionExtension}) {
    fs::Path live = application_name;
    live += extension;
    names.push_back(live);
    for (unsigned slot = 0; slot < kMaxBackupSlots; ++slot) {
      names.push_back(BackupSlotName(application_name, slot, extension));
    }
  }
  names.emplace_back(kSavedColorsFileName);
  return names;
}

// The core names string-table entries by id; the ids are the resources' own.
static_assert(messages::kMainWindowTitle == IDS_MAIN_TITLE &&
              messages::kErrorTitle == IDS_ERROR_TITLE &&
              messages::kHelpNotFound == IDS_HELP_NOT_FOUND &&
              messages::kInformationTitle == IDS_INFORMATION_TITLE &&
              messages::kConfirmExit == IDS_CONFIRM_EXIT &&
              messages::kSettingsWriteFailed == IDS_SETTINGS_WRITE_FAILED &&
              messages::kBadTestColor == IDS_BAD_TEST_COLOR &&
              messages::kBadOverlayRate == IDS_BAD_OVERLAY_RATE &&
              messages::kBadOverlayColor == IDS_BAD_OVERLAY_COLOR &&
              messages::kBadGetColor == IDS_BAD_GET_COLOR &&
              messages::kTimerFailed == IDS_TIMER_FAILED &&
              messages::kFirstRunHint == IDS_FIRST_RUN_HINT &&
              messages::kQuestionTitle == IDS_QUESTION_TITLE &&
              messages::kWarningTitle == IDS_WARNING_TITLE);

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

void InitialiseCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls,
                                ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace

int CTintaraApp::Run() {
  InitialiseCommonControls();
  executable_path_ = ExecutablePath();
  application_name_ = ApplicationName(executable_path_);
  splash_.Start();
  LoadSettingsAndCollection();
  if (EndsAsSecondCopy()) return 0;

  // Only the copy that goes on touches the working directory.
  RemoveStaleTemporaryFiles(directory_, OwnFileNames(application_name_));
  const PathMessage backup_error = RunAutomaticBackup(directory_, application_name_, settings_);
  if (!backup_error.empty()) ShowPlainMessage(ToWide(backup_error), MB_ICONSTOP);
  color_schemes_ = ParseColorSchemes(settings_.OptionColorStyleSetting);

  {
    CTintaraDlg main_window(*this);
    main_window.DoModal(nullptr);
  }

  settings_.OptionColorStyleSetting = FormatColorSchemes(color_schemes_);

  if (!SaveSettingsAndCollection()) {
    ErrorBeep();
    ShowPlainMessage(LoadWideString(IDS_SETTINGS_WRITE_FAILED), MB_ICONSTOP);
  }
  hot_key_.Release();
  return 0;
}

void CTintaraApp::LoadSettingsAndCollection() {
  // The working directory, not the executable's: each directory has settings of its own.
  directory_ = fs::CurrentDirectory();
  settings_path_ = SettingsPath(directory_, application_name_);
  collection_path_ = CollectionPath(directory_, application_name_);
  loaded_ = LoadAppData(settings_path_, collection_path_, settings_, collection_);
  for (const MessageId id : loaded_.messages) {
    ShowPlainMessage(LoadWideString(static_cast<UINT>(id)), 0);
  }
}

bool CTintaraApp::EndsAsSecondCopy() {
  if (settings_.LetMultipleRun) return false;
  HWND running = nullptr;
  if (!single_instance_.FindRunningCopy(LoadWideString(IDS_MAIN_TITLE), running)) return false;
  if (settings_.BeepWhenError) ErrorBeep();
  // Closing the splash activates whatever window comes next, so it goes before the raise,
  // which would otherwise lose the foreground to that window.
  splash_.Finish();
  if (running) CSingleInstance::Raise(running);
  return true;
}

bool CTintaraApp::SaveSettingsAndCollection() {
  PathMessage collection_message;
  PathMessage kept_copy_message;
  const bool settings_saved = SaveAppData(settings_path_, collection_path_, settings_, collection_,
                                          loaded_, &collection_message, &kept_copy_message);
  // Said once, by the save that made the copy.
  if (!kept_copy_message.empty()) {
    ShowMessage(nullptr, ToWide(kept_copy_message), LoadWideString(IDS_INFORMATION_TITLE),
                MB_OK | MB_TOPMOST | MB_ICONEXCLAMATION);
  }
  // The collection names its own file when it fails; string 110 is the settings file's.
  if (!collection_message.empty()) ShowPlainMessage(ToWide(collection_message), 0);
  return settings_saved;
}

bool CTintaraApp::RegisterPickHotKey(HWND main_window) {
  return hot_key_.Register(main_window, settings_.GetColorModifiers,
                           settings_.GetColorVirtualKeyCode);
}

bool CTintaraApp::OpenHelp() {
  const fs::Path path = HelpPath(ProgramDirectory(executable_path_));
  const HWND owner = GetActiveWindow();
  if (!fs::Exists(path)) {
    ShowMessage(owner, LoadWideString(IDS_HELP_NOT_FOUND) + L"\n" + path.native(),
                LoadWideString(IDS_ERROR_TITLE), MB_OK | MB_ICONERROR);
    return false;
  }
  shell_.Open(owner, path.native());
  return true;
}

void CTintaraApp::ShowPlainMessage(std::wstring_view text, UINT icon) const {
  // Top-most like the splash window, which is centred on the screen just as these boxes are and
  // would otherwise hide them.
  ShowMessage(nullptr, text, application_name_.native(), MB_OK | MB_TOPMOST | icon);
}

}  // namespace tintara
