#pragma once
// What the main window asks of the application that runs it: the process-wide data it edits
// and the services that outlive the window. The application object (win/app) implements it, so
// the main window needs nothing from the floor above it.

#include <windows.h>

#include <vector>

#include "core/app/file_system.h"
#include "core/app/settings.h"
#include "core/collection/color_collection.h"
#include "core/mainwnd/color_scheme_list.h"

namespace tintara {

class IMainWindowHost {
 public:
  virtual Settings& GetSettings() = 0;
  virtual ColorCollection& GetCollection() = 0;
  // The interface colour schemes, "无" first; ColorStyleSetting numbers the one in use. The
  // settings sheet edits the user's own scheme; written back when the program ends.
  virtual std::vector<ColorScheme>& ColorSchemes() = 0;

  // The working directory the live files are in, and the name they are named after.
  virtual const fs::Path& Directory() const = 0;
  virtual const fs::Path& ApplicationFileName() const = 0;

  // The main window's set-up is done: the splash may close.
  virtual void MarkMainWindowReady() = 0;
  // (Re)registers the pick hot key of the settings on the main window; a failure has been
  // told to the user when this returns false.
  virtual bool RegisterPickHotKey(HWND main_window) = 0;
  // Opens the user guide beside the executable; false, after telling the user, when it is
  // missing.
  virtual bool OpenHelp() = 0;
  // Writes the settings file and the collection file; false when the settings file failed (a
  // failed collection file has shown its own message by then).
  virtual bool SaveSettingsAndCollection() = 0;

 protected:
  ~IMainWindowHost() = default;
};

}  // namespace tintara
