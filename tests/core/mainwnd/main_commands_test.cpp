#include "core/mainwnd/main_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
// gcc 12 warns inside libstdc++'s regex compiler that a std::function may be used
// uninitialized; it is not (a known false positive of the optimiser), and the code is not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>

#include "core/text/gbk_unicode.h"
#include "tests/core/collection/reference_order.h"

namespace tintara {
namespace {

using namespace main_commands;

// ---- The table against the resource scripts the program is built from ----

std::string ResourceScript(std::string_view name) {
  std::ifstream file(std::string(TINTARA_RESOURCES_DIR) + "/" + std::string(name),
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The numbers resource.h gives the ID_ names.
std::map<std::string, unsigned> ResourceIds() {
  std::map<std::string, unsigned> ids;
  const std::string header = ResourceScript("resource.h");
  const std::regex define(R"(#define (ID\w+) (\d+))");
  for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it) {
    ids[(*it)[1]] = static_cast<unsigned>(std::stoul((*it)[2]));
  }
  return ids;
}

// Every MENUITEM of the scripts: command id to the captions it is shown with (UTF-8).
std::multimap<unsigned, std::string> MenuItems() {
  const std::map<std::string, unsigned> ids = ResourceIds();
  std::multimap<unsigned, std::string> items;
  const std::string script = ResourceScript("menus.rc");
  const std::regex item(R"re(MENUITEM "([^"]*)", (ID\w+))re");
  for (std::sregex_iterator it(script.begin(), script.end(), item), end; it != end; ++it) {
    EXPECT_TRUE(ids.contains((*it)[2])) << (*it)[2];
    items.emplace(ids.at((*it)[2]), (*it)[1]);
  }
  return items;
}

// The scripts are UTF-8; the program's texts are GBK.
std::string Utf8(std::string_view gbk_text) { return gbk::ToUtf8(gbk_text); }

TEST(MainCommands, EveryMenuItemShowsItsCommandsCaption) {
  const std::multimap<unsigned, std::string> items = MenuItems();
  ASSERT_FALSE(items.empty());
  for (const auto& [id, caption] : items) {
    SCOPED_TRACE(caption);
    const Command* command = FindCommand(id);
    ASSERT_NE(command, nullptr) << id;
    EXPECT_EQ(caption, Utf8(command->caption));
  }
  // Every command of the table is in a menu (the system menu's two come from the string table).
  for (const Command& command : Commands()) {
    EXPECT_TRUE(items.contains(command.id)) << Utf8(command.caption);
  }
}

TEST(MainCommands, TheKeyInACaptionIsItsAcceleratorAndTheTableHasEveryKey) {
  const std::map<std::string, unsigned> ids = ResourceIds();
  const std::string script = ResourceScript("tintara_dlg.rc");
  std::map<unsigned, Key> table;
  const std::regex entry(R"re(\n\s*(?:"(\w)"|(VK_F1)), (ID\w+), VIRTKEY(?:, (CONTROL|ALT))?)re");
  for (std::sregex_iterator it(script.begin(), script.end(), entry), end; it != end; ++it) {
    const std::string letter = (*it)[1];
    const std::string modifier = (*it)[4];
    const Key key{letter.empty() ? '\0' : letter[0], modifier == "CONTROL", modifier == "ALT",
                  (*it)[2].matched};
    EXPECT_TRUE(table.emplace(ids.at((*it)[3]), key).second) << "twice: " << (*it)[3];
  }
  std::set<std::string> texts;
  for (const Command& command : Commands()) {
    SCOPED_TRACE(Utf8(command.caption));
    const std::string text = KeyText(command.key);
    if (text.empty()) {
      EXPECT_FALSE(table.contains(command.id));
      EXPECT_EQ(std::string_view(command.caption).find("  "), std::string_view::npos);
      continue;
    }
    EXPECT_TRUE(std::string_view(command.caption).ends_with("  " + text));
    ASSERT_TRUE(table.contains(command.id));
    EXPECT_EQ(table.at(command.id), command.key);
    EXPECT_TRUE(texts.insert(text).second) << "one key for two commands: " << text;
  }
  EXPECT_EQ(texts.size(), table.size());
}

TEST(MainCommands, KeyTexts) {
  struct Case {
    Key key;
    std::string_view text;
  };
  for (const Case& row :
       {Case{{'G', true, false, false}, "Ctrl+G"}, Case{{'W', false, true, false}, "Alt+W"},
        Case{{0, false, false, true}, "F1"}, Case{{}, ""}}) {
    EXPECT_EQ(KeyText(row.key), row.text);
  }
}

TEST(MainCommands, CheckMarksFollowTheirModesOnly) {
  struct Case {
    unsigned id;
    bool Settings::*flag;
  };
  for (const Case& row :
       {Case{kAdvancedInterface, &Settings::ShowAdvancedOption},
        Case{kAlwaysOnTop, &Settings::IsTopMost}, Case{kShowMainMenu, &Settings::ShowMainMenu}}) {
    Settings settings;
    settings.*(row.flag) = true;
    EXPECT_TRUE(IsChecked(row.id, settings)) << row.id;
    settings.*(row.flag) = false;
    EXPECT_FALSE(IsChecked(row.id, settings)) << row.id;
  }
  Settings all_on;
  all_on.ShowAdvancedOption = all_on.IsTopMost = all_on.ShowMainMenu = true;
  all_on.ShowTrayWhenMinimized = all_on.AutoSimplifyWindow = true;
  for (const Command& command : Commands()) {
    if (command.id == kAdvancedInterface || command.id == kAlwaysOnTop ||
        command.id == kShowMainMenu) {
      continue;
    }
    EXPECT_FALSE(IsChecked(command.id, all_on)) << command.id;
  }
}

TEST(MainCommands, LinksOpenOurAddresses) {
  EXPECT_EQ(LinkOf(kMailAuthor), "mailto:feedback@tintara.org?subject=Tintara用户反馈！");
  EXPECT_EQ(
      LinkOf(kRecommend),
      "mailto:输入朋友的电子邮件地址?subject=你好，向你推荐一个好用的取色软件（HuemiraTintara），试试看？！");
  EXPECT_EQ(LinkOf(kUpgrade), "https://tintara.org/product/tintara/");
  EXPECT_EQ(LinkOf(kCopyColor), "");
}

// ---- The group menu ----

TEST(GroupMenu, ListsTheGroupsInTheCollectionsOrderWithTheDefaultChecked) {
  const std::vector<std::string> created = {"默认颜色组", "新颜色组", "网页", "b", "a"};
  ColorCollection collection;
  for (const std::string& name : created) collection.CreateGroup(name);
  const std::vector<std::string> order = reference::Order(created);
  const std::vector<GroupMenuItem> items = GroupMenuItems(collection, "网页");
  ASSERT_EQ(items.size(), order.size());
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k], (GroupMenuItem{kFirstGroupCommand + static_cast<unsigned>(k), order[k],
                                       order[k] == "网页"}));
  }
  // A default group that no longer exists leaves every item unchecked.
  for (const GroupMenuItem& item : GroupMenuItems(collection, "gone")) EXPECT_FALSE(item.checked);
}

TEST(GroupMenu, ChoosingAnItemNamesItsGroupUnlessItIsTheDefaultAlready) {
  ColorCollection collection;
  for (const char* name : {"默认颜色组", "x", "y"}) collection.CreateGroup(name);
  const std::vector<GroupMenuItem> items = GroupMenuItems(collection, "默认颜色组");
  for (const GroupMenuItem& item : items) {
    const std::optional<std::string> chosen = ChosenGroup(item.id, items);
    if (item.checked) {
      EXPECT_FALSE(chosen);
    } else {
      EXPECT_EQ(chosen, item.name);
    }
  }
  EXPECT_FALSE(ChosenGroup(kFirstGroupCommand + 3, items));
  EXPECT_FALSE(ChosenGroup(kCopyColor, items));
  for (const auto& [id, group] :
       {std::pair{kFirstGroupCommand - 1, false}, std::pair{kFirstGroupCommand, true},
        std::pair{kLastGroupCommand, true}, std::pair{kLastGroupCommand + 1, false}}) {
    EXPECT_EQ(IsGroupCommand(id), group) << id;
  }
  for (const Command& command : Commands()) EXPECT_FALSE(IsGroupCommand(command.id));
}

TEST(GroupMenu, HoldsAtMostTheGroupIdsThereAre) {
  ColorCollection collection;
  for (int i = 0; i < 150; ++i) collection.CreateGroup("g" + std::to_string(i));
  const std::vector<GroupMenuItem> items = GroupMenuItems(collection, "");
  ASSERT_EQ(items.size(), kLastGroupCommand - kFirstGroupCommand + 1);
  EXPECT_EQ(items.back().id, kLastGroupCommand);
}

}  // namespace
}  // namespace tintara
