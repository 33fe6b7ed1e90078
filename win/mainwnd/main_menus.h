#pragma once
// The main window's menus: the menu bar built from menu 259 and the context menu loaded from
// menu 138 at each right click, both drawn by CSchemeMenu, with the group menu in place of
// "默认颜色分组" and the check marks of the window's modes.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/collection/color_collection.h"
#include "core/mainwnd/main_commands.h"
#include "win/controls/scheme_menu.h"

namespace tintara {

class CMainMenus {
 public:
  CMainMenus() = default;
  ~CMainMenus();
  CMainMenus(const CMainMenus&) = delete;
  CMainMenus& operator=(const CMainMenus&) = delete;

  // (Re)builds the menu bar with the groups of the collection as they are now. The window
  // must not show the old bar any more (SetMenu(window, nullptr)) when this is called.
  void BuildMenuBar(const ColorCollection& collection, const Settings& settings,
                    ColorValue highlight);
  HMENU MenuBar() const { return bar_; }
  // Destroys the bar once the window has let it go.
  void DestroyMenuBar();
  // The check mark of a mode's item in the menu bar.
  void CheckInMenuBar(UINT id, bool checked) const;

  // What was chosen in the context menu: a command (0 for none) and, for an item of its group
  // menu, the group it makes the default (none for the group already set).
  struct Choice {
    UINT command = 0;
    std::optional<std::string> group;
  };
  // The context menu at `screen`, left of the point when `left_of_point`.
  Choice TrackContextMenu(HWND owner, POINT screen, bool left_of_point,
                          const ColorCollection& collection, const Settings& settings,
                          ColorValue highlight);

  // The group an item of the menu bar's group menu makes the default; nullopt for another
  // command or the group already set.
  std::optional<std::string> MenuBarGroup(UINT id) const;
  // The check of the menu bar's group menu moves to this group.
  void CheckGroupInMenuBar(const std::string& name);

 private:
  // Puts the group menu in place of "默认颜色分组" and the mode check marks on `menu`; the
  // group items it holds.
  static std::vector<main_commands::GroupMenuItem> Prepare(HMENU menu,
                                                           const ColorCollection& collection,
                                                           const Settings& settings);

  std::vector<main_commands::GroupMenuItem> bar_groups_;
  HMENU bar_ = nullptr;
  std::unique_ptr<CSchemeMenu> bar_drawing_;
};

}  // namespace tintara
