#include "win/mainwnd/main_menus.h"

#include "resources/resource.h"
#include "win/platform/text.h"

namespace tintara {
namespace {

HMENU LoadMenuResource(UINT id) {
  return LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
}

UINT CheckFlag(bool checked) { return MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED); }

}  // namespace

CMainMenus::~CMainMenus() { DestroyMenuBar(); }

std::vector<main_commands::GroupMenuItem> CMainMenus::Prepare(HMENU menu,
                                                              const ColorCollection& collection,
                                                              const Settings& settings) {
  std::vector<main_commands::GroupMenuItem> groups =
      main_commands::GroupMenuItems(collection, settings.DefaultAddToColorType);
  if (!groups.empty()) {
    const HMENU group_menu = CreatePopupMenu();
    for (const main_commands::GroupMenuItem& item : groups) {
      AppendMenuW(group_menu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), item.id,
                  ToShownWide(item.name).c_str());
    }
    // Searched for through the sub-menus; the item keeps its caption and becomes the group menu.
    const std::wstring caption =
        ToWide(main_commands::FindCommand(main_commands::kDefaultGroup)->caption);
    ModifyMenuW(menu, ID_DEFAULT_GROUP, MF_BYCOMMAND | MF_POPUP | MF_STRING,
                reinterpret_cast<UINT_PTR>(group_menu), caption.c_str());
  } else {
    // No group to choose from (no collection file could be read).
    EnableMenuItem(menu, ID_DEFAULT_GROUP, MF_BYCOMMAND | MF_GRAYED);
  }
  for (const UINT id : {ID_ADVANCED_INTERFACE, ID_ALWAYS_ON_TOP, ID_SHOW_MAIN_MENU}) {
    CheckMenuItem(menu, id, CheckFlag(main_commands::IsChecked(id, settings)));
  }
  return groups;
}

void CMainMenus::BuildMenuBar(const ColorCollection& collection, const Settings& settings,
                              ColorValue highlight) {
  DestroyMenuBar();
  bar_ = LoadMenuResource(IDR_MENU_BAR);
  if (!bar_) return;
  bar_groups_ = Prepare(bar_, collection, settings);
  bar_drawing_ = std::make_unique<CSchemeMenu>(bar_, highlight, true);
}

void CMainMenus::DestroyMenuBar() {
  if (bar_) DestroyMenu(bar_);
  bar_ = nullptr;
  bar_drawing_.reset();
}

void CMainMenus::CheckInMenuBar(UINT id, bool checked) const {
  if (bar_) CheckMenuItem(bar_, id, CheckFlag(checked));
}

CMainMenus::Choice CMainMenus::TrackContextMenu(HWND owner, POINT screen, bool left_of_point,
                                                const ColorCollection& collection,
                                                const Settings& settings, ColorValue highlight) {
  const HMENU loaded = LoadMenuResource(IDR_CONTEXT_MENU);
  if (!loaded) return {};
  const HMENU popup = GetSubMenu(loaded, 0);
  const std::vector<main_commands::GroupMenuItem> groups = Prepare(popup, collection, settings);
  UINT command = 0;
  {
    // Drawn while it is shown; the records go with the menu.
    const CSchemeMenu drawing(popup, highlight, false);
    const UINT align = left_of_point ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    command = static_cast<UINT>(
        TrackPopupMenu(popup, align | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                       screen.x, screen.y, 0, owner, nullptr));
  }
  DestroyMenu(loaded);
  return {command, main_commands::ChosenGroup(command, groups)};
}

std::optional<std::string> CMainMenus::MenuBarGroup(UINT id) const {
  return main_commands::ChosenGroup(id, bar_groups_);
}

void CMainMenus::CheckGroupInMenuBar(const std::string& name) {
  for (main_commands::GroupMenuItem& item : bar_groups_) {
    item.checked = item.name == name;
    CheckInMenuBar(item.id, item.checked);
  }
}

}  // namespace tintara
