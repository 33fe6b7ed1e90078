#pragma once
// The main window's commands: one table shared by the context menu (138), the menu bar (259),
// the accelerator table (144), the system menu and the notification-area menu. Each command
// has its id, its caption as the menus show it (the key after two spaces) and its key. The
// resource scripts hold the same captions and keys; a test holds them to this table.
//
// Also the rules the menus are shown by: which items carry a check mark, the group menu that
// stands in for "默认颜色分组", and on which side of the pointer the context menu opens.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/settings.h"
#include "core/collection/color_collection.h"

namespace tintara::main_commands {

inline constexpr unsigned kUpgrade = 32771;
inline constexpr unsigned kExit = 32772;
inline constexpr unsigned kChooseColor = 32773;
inline constexpr unsigned kAbout = 32774;
inline constexpr unsigned kUndoColor = 32775;
inline constexpr unsigned kRedoColor = 32776;
inline constexpr unsigned kAlwaysOnTop = 32779;
inline constexpr unsigned kUserGuide = 32780;
inline constexpr unsigned kSettings = 32781;
inline constexpr unsigned kAdvancedInterface = 32782;
inline constexpr unsigned kTrayShowMainWindow = 32784;
inline constexpr unsigned kRecommend = 32785;
inline constexpr unsigned kTrayExit = 32786;
inline constexpr unsigned kMailAuthor = 32787;
inline constexpr unsigned kSaveColor = 32788;
inline constexpr unsigned kCopyColor = 32789;
inline constexpr unsigned kPasteColor = 32790;
inline constexpr unsigned kTraySettings = 32792;
inline constexpr unsigned kWebSafeColor = 32794;
inline constexpr unsigned kPrintColor = 32795;
inline constexpr unsigned kPalette = 32797;
inline constexpr unsigned kSetUpperColor = 32798;
inline constexpr unsigned kSetLowerColor = 32799;
inline constexpr unsigned kInverseOverlay = 32801;
inline constexpr unsigned kExportCollection = 32805;
inline constexpr unsigned kImportCollection = 32806;
inline constexpr unsigned kInvertColor = 32807;
inline constexpr unsigned kCollectionWindow = 32809;
inline constexpr unsigned kCommonColors = 32829;
inline constexpr unsigned kAddToCollection = 32830;
inline constexpr unsigned kShowMainMenu = 32839;
inline constexpr unsigned kDefaultGroup = 32843;
inline constexpr unsigned kBackup = 32847;
inline constexpr unsigned kRegionPick = 32857;
inline constexpr unsigned kShowAroundWindow = 32860;
inline constexpr unsigned kMinimize = 32863;
inline constexpr unsigned kContrastChecker = 33110;
// The system menu's "关于 Huemira(&A)", below the system's own command range.
inline constexpr unsigned kSystemAbout = 16;

// The group menu: one item per group from this id up, at most 101 of them.
inline constexpr unsigned kFirstGroupCommand = 10001;
inline constexpr unsigned kLastGroupCommand = 10101;
constexpr bool IsGroupCommand(unsigned id) {
  return id >= kFirstGroupCommand && id <= kLastGroupCommand;
}

// A key of the accelerator table: a letter ('A'..'Z') or F1, with Ctrl or Alt held.
struct Key {
  char letter = 0;  // 0: no key
  bool control = false;
  bool alt = false;
  bool f1 = false;

  friend bool operator==(const Key&, const Key&) = default;
};

struct Command {
  unsigned id;
  std::string_view caption;  // GBK, as the menu shows it
  Key key;
};

// Every command of the menus, the accelerator table and the system menu, in menu order.
std::span<const Command> Commands();
const Command* FindCommand(unsigned id);

// "Ctrl+G", "Alt+W", "F1"; empty for no key.
std::string KeyText(const Key& key);

// What "给作者发邮件", "推荐给朋友" and "升级程序" open (GBK, for the shell's "open"); empty for
// every other command.
std::string LinkOf(unsigned id);

// Whether the item of this command carries a check mark with these settings: "高级界面",
// "始终在前" and "显示菜单" follow their modes; every other command has none.
bool IsChecked(unsigned id, const Settings& settings);

struct GroupMenuItem {
  unsigned id;
  std::string name;
  bool checked;

  friend bool operator==(const GroupMenuItem&, const GroupMenuItem&) = default;
};

// The groups in the collection's order, ids from kFirstGroupCommand, the default group of
// "添加到收藏夹" checked. Groups past the last id are left out.
std::vector<GroupMenuItem> GroupMenuItems(const ColorCollection& collection,
                                          std::string_view defaultGroup);

// The name the group item `id` makes the default group; nullopt for an id that is not one of
// the items, or whose group is the default already (choosing it changes nothing).
std::optional<std::string> ChosenGroup(unsigned id, std::span<const GroupMenuItem> items);

}  // namespace tintara::main_commands
