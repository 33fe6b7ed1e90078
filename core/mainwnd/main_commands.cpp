#include "core/mainwnd/main_commands.h"

#include <algorithm>
#include <array>

#include "core/app/product_info.h"

namespace tintara::main_commands {
namespace {

constexpr Key Ctrl(char letter) { return {letter, true, false, false}; }
constexpr Key Alt(char letter) { return {letter, false, true, false}; }
constexpr Key kF1{0, false, false, true};
constexpr Key kNoKey{};

constexpr std::array kCommands = {
    Command{kChooseColor, "获取颜色  Ctrl+G", Ctrl('G')},
    Command{kRegionPick, "区域取色  Ctrl+P", Ctrl('P')},
    Command{kPalette, "调配颜色  Ctrl+M", Ctrl('M')},
    Command{kCommonColors, "常用颜色  Ctrl+N", Ctrl('N')},
    Command{kSaveColor, "收藏颜色  Ctrl+S", Ctrl('S')},
    Command{kCopyColor, "复制颜色  Ctrl+C", Ctrl('C')},
    Command{kPasteColor, "粘贴颜色  Ctrl+V", Ctrl('V')},
    Command{kUndoColor, "恢复颜色  Ctrl+Z", Ctrl('Z')},
    Command{kRedoColor, "撤销恢复  Ctrl+Y", Ctrl('Y')},
    Command{kInvertColor, "取反颜色  Ctrl+R", Ctrl('R')},
    Command{kWebSafeColor, "取安全色  Alt+W", Alt('W')},
    Command{kPrintColor, "取打印色  Alt+P", Alt('P')},
    Command{kContrastChecker, "对比度检查", kNoKey},
    Command{kSetUpperColor, "置上层色  Ctrl+U", Ctrl('U')},
    Command{kSetLowerColor, "置下层色  Ctrl+D", Ctrl('D')},
    Command{kInverseOverlay, "置叠加色  Ctrl+X", Ctrl('X')},
    Command{kAddToCollection, "添加到收藏夹  Ctrl+A", Ctrl('A')},
    Command{kDefaultGroup, "默认颜色分组", kNoKey},
    Command{kCollectionWindow, "收藏夹管理  Ctrl+F", Ctrl('F')},
    Command{kExportCollection, "导出收藏夹", kNoKey},
    Command{kImportCollection, "导入收藏夹", kNoKey},
    Command{kAdvancedInterface, "高级界面  Ctrl+W", Ctrl('W')},
    Command{kAlwaysOnTop, "始终在前  Ctrl+T", Ctrl('T')},
    Command{kShowMainMenu, "显示菜单", kNoKey},
    Command{kMinimize, "最小化显示  Ctrl+H", Ctrl('H')},
    Command{kShowAroundWindow, "显示周围颜色窗口", kNoKey},
    Command{kSettings, "设置程序  Ctrl+O", Ctrl('O')},
    Command{kMailAuthor, "给作者发邮件", kNoKey},
    Command{kRecommend, "推荐给朋友", kNoKey},
    Command{kUpgrade, "升级程序", kNoKey},
    Command{kBackup, "备份程序", kNoKey},
    Command{kAbout, "关于程序", kNoKey},
    Command{kUserGuide, "用户指南  F1", kF1},
    Command{kExit, "退出程序  Ctrl+Q", Ctrl('Q')},
    Command{kTrayShowMainWindow, "显示主窗口", kNoKey},
    Command{kTraySettings, "设置程序", kNoKey},
    Command{kTrayExit, "退出程序", kNoKey},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(unsigned id) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [id](const Command& command) { return command.id == id; });
  return found == kCommands.end() ? nullptr : &*found;
}

std::string KeyText(const Key& key) {
  if (key.f1) return "F1";
  if (!key.letter) return {};
  return std::string(key.control ? "Ctrl+" : "Alt+") + key.letter;
}

std::string LinkOf(unsigned id) {
  switch (id) {
    case kMailAuthor:
      return "mailto:" + std::string(product::kFeedbackMail) + "?subject=Tintara用户反馈！";
    case kRecommend:
      return "mailto:输入朋友的电子邮件地址?subject=你好，向你推荐一个好用的取色软件（HuemiraTintara），试试看？！";
    case kUpgrade: {
      // The site's address ends in '/', the path begins with one.
      std::string_view site = product::kWebSite;
      if (site.ends_with('/')) site.remove_suffix(1);
      return std::string(site) + "/product/tintara/";
    }
  }
  return {};
}

bool IsChecked(unsigned id, const Settings& settings) {
  switch (id) {
    case kAdvancedInterface: return settings.ShowAdvancedOption;
    case kAlwaysOnTop: return settings.IsTopMost;
    case kShowMainMenu: return settings.ShowMainMenu;
  }
  return false;
}

std::vector<GroupMenuItem> GroupMenuItems(const ColorCollection& collection,
                                          std::string_view defaultGroup) {
  std::vector<GroupMenuItem> items;
  unsigned id = kFirstGroupCommand;
  collection.ForEachGroup([&](const ColorGroup& group) {
    if (id > kLastGroupCommand) return;
    items.push_back({id++, group.Name(), group.Name() == defaultGroup});
  });
  return items;
}

std::optional<std::string> ChosenGroup(unsigned id, std::span<const GroupMenuItem> items) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [id](const GroupMenuItem& item) { return item.id == id; });
  if (found == items.end() || found->checked) return std::nullopt;
  return found->name;
}

}  // namespace tintara::main_commands
