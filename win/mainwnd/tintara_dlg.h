#pragma once
// The main window (dialog 191). It lives as long as the program runs: the start-up routine
// runs it modally, and closing it ends the program. Its handlers are grouped as its controls
// are: set-up and lifetime here, each control group's behaviour beside it.

#include "core/app/settings.h"
#include "win/controls/dialog_base.h"

namespace tintara {

class CTintaraApp;

class CTintaraDlg : public CDialogBase {
 public:
  explicit CTintaraDlg(CTintaraApp& app);

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  bool PreTranslateMessage(MSG& message) override;

  // Set-up and lifetime.
  INT_PTR OnInitDialog();
  void AddSystemMenuItems();
  void MoveToStoredPosition();
  void ShowFirstRunHint();
  INT_PTR OnClose();
  INT_PTR OnQueryEndSession();
  INT_PTR OnEndSession(bool ending);
  // Asks (when the settings say so), saves the window's state and ends the dialog.
  void RunExitSequence();
  // The window's state into the settings values, for the save that follows.
  void SaveState();

  // Commands from the menus, the accelerators and the system menu.
  INT_PTR OnCommand(UINT id, UINT code, HWND control);
  INT_PTR OnSysCommand(WPARAM command);

  CTintaraApp& app_;
  Settings& settings_;
  HACCEL accelerators_ = nullptr;
  bool asking_to_exit_ = false;  // the exit question is open
  bool session_saved_ = false;   // saved once for the end of the Windows session
};

}  // namespace tintara
