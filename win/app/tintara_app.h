#pragma once
// The application object. Its start-up routine runs the program's whole life: splash, settings
// and collection load, the single-instance rule, the automatic backup, the main window run
// modally, and once that has closed the save and the release of the pick hot key. It owns what
// is process-wide (settings, collection) and the services the main window asks for
// (IMainWindowHost).

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/app_paths.h"
#include "core/app/settings.h"
#include "core/collection/app_data.h"
#include "core/collection/color_collection.h"
#include "core/mainwnd/color_scheme_list.h"
#include "win/app/pick_hot_key.h"
#include "win/platform/shell_open.h"
#include "win/app/single_instance.h"
#include "win/app/splash_screen.h"
#include "win/mainwnd/main_window_host.h"

namespace tintara {

class CTintaraApp final : public IMainWindowHost {
 public:
  CTintaraApp() = default;
  CTintaraApp(const CTintaraApp&) = delete;
  CTintaraApp& operator=(const CTintaraApp&) = delete;

  // The start-up routine. Returns the process's exit code.
  int Run();

  Settings& GetSettings() override { return settings_; }
  ColorCollection& GetCollection() override { return collection_; }
  const std::vector<ColorScheme>& ColorSchemes() const { return color_schemes_; }
  std::vector<ColorScheme>& ColorSchemes() override { return color_schemes_; }

  const fs::Path& Directory() const override { return directory_; }
  const fs::Path& ApplicationFileName() const override { return application_name_; }

  void MarkMainWindowReady() override { splash_.MarkReady(); }
  bool RegisterPickHotKey(HWND main_window) override;
  bool OpenHelp() override;
  bool SaveSettingsAndCollection() override;

 private:
  // Settings path, collection path, load and its messages.
  void LoadSettingsAndCollection();
  // True when another copy runs and this one must end; that copy's window has been raised.
  bool EndsAsSecondCopy();
  // A message box titled with the application name, as the start-up messages are.
  void ShowPlainMessage(std::wstring_view text, UINT icon) const;

  fs::Path executable_path_;
  fs::Path application_name_ = fs::Path(kDefaultApplicationName);
  fs::Path directory_;
  fs::Path settings_path_;
  fs::Path collection_path_;
  Settings settings_;
  ColorCollection collection_;
  LoadedAppData loaded_;
  std::vector<ColorScheme> color_schemes_;
  CSplashScreen splash_;
  CSingleInstance single_instance_;
  CPickHotKey hot_key_;
  CShellOpener shell_;
};

}  // namespace tintara
