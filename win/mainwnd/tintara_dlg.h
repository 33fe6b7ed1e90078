#pragma once
// The main window (dialog 191). It lives as long as the program runs: the start-up routine
// runs it modally, and closing it ends the program. The decisions live in MainWindowModel;
// this class hands every user action to it and then brings the controls in line with it
// (UpdateControls). Each group of controls has a class of its own beside this one.

#include <array>
#include <functional>

#include "core/app/settings.h"
#include "core/collection/saved_color_list.h"
#include "core/mainwnd/tintara_dlg_model.h"
#include "win/collection/collection_window.h"
#include "core/mainwnd/window_modes.h"
#include "win/platform/dialog_base.h"
#include "win/mainwnd/component_edits.h"
#include "win/mainwnd/favourite_buttons.h"
#include "win/mainwnd/get_color_buttons.h"
#include "win/mainwnd/main_background.h"
#include "win/mainwnd/main_menus.h"
#include "win/mainwnd/main_tooltips.h"
#include "win/mainwnd/main_tray.h"
#include "win/mainwnd/main_window_host.h"
#include "win/mainwnd/overlay_buttons.h"
#include "win/mainwnd/picking_mode.h"
#include "win/mainwnd/contrast_window.h"
#include "win/mainwnd/test_area.h"
#include "win/mainwnd/value_list.h"
#include "win/picking/color_around_wnd.h"
#include "win/picking/compact_color_dlg.h"
#include "win/picking/region_pick_dlg.h"
#include "win/platform/common_dialogs.h"
#include "win/dialogs/dlg_colors.h"
#include "win/dialogs/dlg_common_colors.h"

namespace tintara {

class CTintaraDlg : public CDialogBase, private IColorAroundHost, private ICollectionHost {
 public:
  // Posted by the set-up: makes the windows a pick shows.
  static constexpr UINT kMakePickWindowsMessage = WM_APP + 1;

  explicit CTintaraDlg(IMainWindowHost& app);
  ~CTintaraDlg() override;

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  bool PreTranslateMessage(MSG& message) override;

  // Set-up and lifetime (tintara_dlg.cpp).
  INT_PTR OnInitDialog();
  // The timers: automatic compact mode and the picking timers.
  INT_PTR OnTimer(UINT_PTR id);
  void AttachControls();
  void AddSystemMenuItems();
  void MoveToStoredPosition();
  // Applies a stored mode at set-up: the flag is inverted, then its toggle runs once.
  void ApplyStoredModes();
  void ShowFirstRunHint();
  INT_PTR OnClose();
  INT_PTR OnQueryEndSession();
  INT_PTR OnEndSession(bool ending);
  // Asks (when the settings say so), saves the window's state and ends the dialog.
  void RunExitSequence();
  // The window's state into the settings values, for the save that follows.
  void SaveState();
  INT_PTR OnPaint();
  // From the first paint on, the background is painted around the controls only.
  void ClipControls();
  INT_PTR OnEraseBackground();

  // Input: the pre-filter, control notifications, the edits' and the slider's messages
  // (tintara_dlg_input.cpp).
  bool OnKeyDownFiltered(HWND target, WPARAM key);
  bool OnLeftPressFiltered(const MSG& message);
  void OnEnter(HWND focus);
  INT_PTR OnControlNotification(UINT code, HWND control);
  INT_PTR OnButtonClicked(HWND control);
  INT_PTR OnButtonDoubleClicked(HWND control);
  INT_PTR OnEditFocus(HWND edit);
  INT_PTR OnEditChanged(HWND edit);
  INT_PTR OnIntegerEdit(HWND edit);
  INT_PTR OnPercentEdit(HWND edit);
  INT_PTR OnSlider();
  INT_PTR OnLeftButtonDown(LPARAM point);
  INT_PTR OnHotKey(WPARAM id);
  INT_PTR OnDisplayChange();
  INT_PTR OnCaptureChanged(HWND newCapture);
  // Brings the controls the model reports as changed in line with it and repaints what that
  // invalidated at once; nothing at all when nothing changed.
  void UpdateControls();

  // Commands from the menus, the accelerators and the system menu (tintara_dlg_commands.cpp).
  INT_PTR OnCommand(UINT id, UINT code, HWND control);
  INT_PTR OnMenuCommand(UINT id);
  INT_PTR OnSysCommand(WPARAM command);
  void ChooseColorFromSystem();
  void InverseOverlay();
  // "区域取色  Ctrl+P": the colours of the region go to the surrounding-colours window.
  void RunRegionPick();

  // The surrounding-colours window's requests (tintara_dlg_commands.cpp).
  void PreviewAroundColor(ColorValue color) override;
  void EndAroundPreview() override;
  void TakeAroundColor(ColorValue color) override;
  // "返回首选颜色" in the collection window.
  void TakeCollectionColor(ColorValue color) override;
  // The group menu of the menu bar follows the groups as the collection window left them.
  void CollectionWindowHidden() override;

  // The menus and the commands they bring that work on files and links
  // (tintara_dlg_menus.cpp).
  INT_PTR OnContextMenu(LPARAM screen_point);
  // The highlight of the drawn menus, from the interface colour scheme.
  ColorValue MenuHighlight() const override;
  void BuildMenuBar();
  // The same while the window runs: the bar shown, if it is, is replaced.
  void RebuildMenuBar();
  // An item of a group menu: `name` becomes the group "添加到收藏夹" adds to.
  void MakeDefaultGroup(const std::string& name);
  void ExportCollection();
  void ImportCollection();
  void RunBackup();
  void OpenCommandLink(UINT id);

  // The window modes (tintara_dlg_modes.cpp).
  // The template's size, before any mode changes it.
  void RecordFullSize();
  // "始终在前  Ctrl+T": top-most or back in the normal order, position and size unchanged.
  void ToggleAlwaysOnTop();
  // "高级界面  Ctrl+W": the full window or the simplified one.
  void ToggleAdvancedInterface();
  // "显示菜单" and the system menu's "显示主菜单(&S)": caption and menu bar, or neither.
  void ToggleMainMenu();
  // Size and shown controls for the interface and the menu bar, without moving the window.
  void LayOut();
  // A press on the window's own background moves the window as its caption would.
  void MoveByBackground();
  // Timer 200: into or out of the automatic compact mode.
  void OnAutoCompactTick();
  // Starts or stops timer 200 as AutoSimplifyWindow says; a timer refused is told once.
  void FollowAutoSimplifySetting();
  void ApplyCompactAction(AutoCompactMode::Action action);
  // The foreground window is this window or one of its children.
  bool OwnsForegroundWindow() const;

  // The notification area and the about box (tintara_dlg_shell.cpp).
  INT_PTR OnMinimize();
  INT_PTR OnTrayNotify(WPARAM id, LPARAM mouse);
  INT_PTR OnShowWindow(bool shown);
  void ShowFromTray();
  void ShowAbout();

  // The owned windows, made on first use and destroyed by the exit sequence, and the
  // palette's and common colours dialog's commands (tintara_dlg_secondary.cpp).
  // Runs `create`, which makes an owned window; the activation and the focus stay.
  void MakeOwnedWindow(const std::function<void()>& create);
  // Each makes its windows unless they exist.
  // The magnifier and the surroundings, which any pick may show (the compact window is made by
  // the compact pick itself).
  void MakePickWindows();
  void MakePalette();
  void MakeCommonColors();
  void DestroyOwnedWindows();
  // "调配颜色  Ctrl+M" and "常用颜色  Ctrl+N".
  void TogglePalette();
  void ToggleCommonColors();
  // "对比度检查": the contrast window on the test area's colours, created on first use.
  void ShowContrastWindow();
  // A colour handed back by one of the two: the current colour, with a history entry.
  void ApplyColorFromDialog(ColorValue color);

  // The settings sheet (tintara_dlg_settings.cpp); after it, every setting it may have changed
  // applied to the running window (tintara_dlg_reapply.cpp).
  void RunSettingsSheet();
  void ReapplySettings();

  IMainWindowHost& app_;
  Settings& settings_;
  SavedColorList saved_colors_;
  MainWindowModel model_;
  HACCEL accelerators_ = nullptr;

  CGetColorButtons get_color_buttons_;
  CFavouriteButtons favourites_;
  CComponentEdits components_;
  CValueList value_list_;
  CTestArea test_area_;
  COverlayButtons overlay_;
  CMainTooltips tooltips_;
  CMainBackground background_;
  // The owned windows, made on first use and destroyed by the exit sequence; the picking mode
  // hands compact picks to the compact colour window.
  CCompactColorDlg compact_;
  CColorAroundWnd around_;
  CRegionPickDlg region_pick_;
  CPickingMode picking_;
  CMainTray tray_;
  CCollectionWindow collection_window_;  // its window is created on the first 32809
  CContrastWindow contrast_;             // and this one on the first 33110
  CDlgColors palette_;
  CDlgCommonColors common_colors_;
  CMainMenus menus_;
  MainWindowMetrics metrics_;
  AutoCompactMode auto_compact_;
  bool compact_timer_running_ = false;
  // The system colour chooser's sixteen custom colours, kept while the program runs.
  CustomColors custom_colors_{};

  // The settings sheet's page last active, for its next opening in this run.
  int settings_page_ = 0;
  bool settings_open_ = false;  // one sheet at a time (the tray menu stays usable meanwhile)

  bool set_up_ = false;             // the set-up has run to its end
  bool pick_windows_made_ = false;  // MakePickWindows has run
  bool asking_to_exit_ = false;     // the exit question is open
  bool session_saved_ = false;      // saved once for the end of the Windows session
};

}  // namespace tintara
