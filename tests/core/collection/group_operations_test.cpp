#include "core/collection/group_operations.h"

#include "core/collection/color_item_grid.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tintara {
namespace {

// Answers the questions from a script and remembers everything it was shown.
class ScriptedDialogs : public GroupDialogs {
 public:
  void Tell(const UserMessage& message) override { told.push_back(message); }
  bool Ask(const UserMessage& message) override {
    asked.push_back(message);
    EXPECT_FALSE(answers.empty()) << "unexpected question: " << message.text;
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseGroup(const std::string& otherNames) override {
    offered.push_back(otherNames);
    return choice;
  }

  std::deque<bool> answers;
  std::optional<std::string> choice;
  std::vector<UserMessage> told;
  std::vector<UserMessage> asked;
  std::vector<std::string> offered;
};

const std::string kDefault(kDefaultGroupName);

class GroupOperationsTest : public testing::Test {
 protected:
  GroupOperationsTest() {
    collection.CreateGroup(kDefaultGroupName);
    collection.CreateGroup("常用色");
    for (ColorValue color = 0; color < 5; ++color) collection.AppendColor("常用色", color);
  }

  const std::vector<ColorValue>& ColorsOf(std::string_view name) {
    return collection.FindGroup(name)->Colors();
  }

  ColorCollection collection;
  std::string defaultAddTo = kDefault;
  ScriptedDialogs dialogs;
  GroupOperations operations{collection, defaultAddTo, dialogs};
  ColorUndoList undo;
};

TEST_F(GroupOperationsTest, NewGroupIsCreatedOnceThenRefused) {
  EXPECT_EQ(operations.AddNewGroup(), std::nullopt);
  ASSERT_TRUE(collection.Contains(kNewGroupName));
  EXPECT_EQ(operations.AddNewGroup(),
            (UserMessage{"对不起，已经存在同名称（新颜色组）的颜色分组，请先改名！",
                         messages::kErrorTitle, MessageIcon::kError}));
}

TEST_F(GroupOperationsTest, RenameChecks) {
  struct Case {
    std::string newName;
    std::string refusal;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"网页色", ""},
      {"a[b", "对不起，颜色分组名称不能包含[和]字符！"},
      {"]", "对不起，颜色分组名称不能包含[和]字符！"},
      {"", "对不起，颜色分组名称不能为空！"},
      {"两个 词", "对不起，颜色分组名称不能包含空白和:字符！"},
      {"tab\there", "对不起，颜色分组名称不能包含空白和:字符！"},
      {"a:b", "对不起，颜色分组名称不能包含空白和:字符！"},
      {"常用色", "对不起，已经存在同名称的颜色分组！"},  // its own unchanged name
      {kDefault, "对不起，已经存在同名称的颜色分组！"},
      {std::string(253, 'x'), ""},
      {std::string(254, 'x'), "对不起，颜色分组名称不能超过253个字节！"},
      // Double-byte characters whose trail byte is '[' or ']' are no brackets.
      {"\x81\x5B\x81\x5D", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newName);
    ColorCollection fresh;
    fresh.CreateGroup(kDefaultGroupName);
    fresh.CreateGroup("常用色");
    std::string setting = kDefault;
    GroupOperations ops(fresh, setting, dialogs);
    const std::optional<UserMessage> result = ops.RenameGroup("常用色", c.newName);
    if (c.refusal.empty()) {
      EXPECT_EQ(result, std::nullopt);
      EXPECT_TRUE(fresh.Contains(c.newName));
      EXPECT_FALSE(fresh.Contains("常用色"));
    } else {
      ASSERT_TRUE(result);
      EXPECT_EQ(*result, (UserMessage{c.refusal, messages::kErrorTitle, MessageIcon::kError}));
      EXPECT_TRUE(fresh.Contains("常用色"));
      EXPECT_EQ(fresh.GroupCount(), 2u);
    }
  }
}

TEST_F(GroupOperationsTest, TheDefaultGroupKeepsItsName) {
  const UserMessage refusal{"对不起，不允许修改默认颜色分组的名称（默认颜色组）！",
                            messages::kErrorTitle, MessageIcon::kError};
  EXPECT_EQ(GroupOperations::CheckRenameAllowed(kDefault), refusal);
  EXPECT_EQ(GroupOperations::CheckRenameAllowed("常用色"), std::nullopt);
  EXPECT_EQ(operations.RenameGroup(kDefault, "别的"), refusal);
  EXPECT_TRUE(collection.Contains(kDefault));
}

TEST_F(GroupOperationsTest, RenameCarriesTheDefaultAddTarget) {
  operations.SetDefaultAddTarget("常用色");
  ASSERT_EQ(operations.RenameGroup("常用色", "网页色"), std::nullopt);
  EXPECT_EQ(defaultAddTo, "网页色");
  collection.CreateGroup("其他");
  ASSERT_EQ(operations.RenameGroup("其他", "另外"), std::nullopt);
  EXPECT_EQ(defaultAddTo, "网页色");
}

TEST_F(GroupOperationsTest, DeletingTheDefaultGroupIsRefused) {
  EXPECT_FALSE(operations.DeleteGroup(kDefault));
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], (UserMessage{"对不起，不能删除颜色组（默认颜色组）！",
                                          messages::kErrorTitle, MessageIcon::kError}));
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(collection.Contains(kDefault));
}

TEST_F(GroupOperationsTest, DeleteGroupAnsweredNoAtFirstKeepsEverything) {
  dialogs.answers = {false};
  EXPECT_FALSE(operations.DeleteGroup("常用色"));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], (UserMessage{"确认删除选定的颜色组（常用色）吗？",
                                           messages::kQuestionTitle, MessageIcon::kQuestion}));
  EXPECT_EQ(ColorsOf("常用色").size(), 5u);
}

TEST_F(GroupOperationsTest, DeleteGroupDroppingItsColours) {
  dialogs.answers = {true, false};
  EXPECT_TRUE(operations.DeleteGroup("常用色"));
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(
      dialogs.asked[1].text,
      "保存该被删除的颜色组的所有颜色到其他颜色分组吗？\n（是 - 选择新一个颜色组合并；否 - 放弃保存）");
  EXPECT_TRUE(dialogs.offered.empty());
  EXPECT_FALSE(collection.Contains("常用色"));
  EXPECT_TRUE(ColorsOf(kDefault).empty());
  EXPECT_TRUE(dialogs.told.empty());
  EXPECT_EQ(defaultAddTo, kDefault);
}

TEST_F(GroupOperationsTest, DeleteEmptyGroupAsksOnce) {
  collection.CreateGroup("空");
  dialogs.answers = {true};
  EXPECT_TRUE(operations.DeleteGroup("空"));
  EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(GroupOperationsTest, DeleteGroupMergingIntoTheChosenGroup) {
  collection.AppendColor(kDefault, 9);
  dialogs.answers = {true, true};
  dialogs.choice = kDefault;
  EXPECT_TRUE(operations.DeleteGroup("常用色"));
  ASSERT_EQ(dialogs.offered.size(), 1u);
  EXPECT_EQ(dialogs.offered[0], collection.OtherNames("常用色"));
  EXPECT_EQ(ColorsOf(kDefault), (std::vector<ColorValue>{9, 0, 1, 2, 3, 4}));
  EXPECT_FALSE(collection.Contains("常用色"));
}

TEST_F(GroupOperationsTest, DeletingTheDefaultAddTargetTellsAndResetsIt) {
  operations.SetDefaultAddTarget("常用色");
  dialogs.answers = {true, false};
  EXPECT_TRUE(operations.DeleteGroup("常用色"));
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0],
            (UserMessage{"当前默认颜色分组就是即将被删除的颜色分组，使用默认的默认颜色分组替换！",
                         messages::kInformationTitle, MessageIcon::kExclamation}));
  EXPECT_EQ(defaultAddTo, kDefault);
}

TEST_F(GroupOperationsTest, CancelledOrUnusableChoiceKeepsGroupAndSetting) {
  // A cancel, and answers naming no other existing group: deleting would lose the colours the
  // user asked to keep.
  const std::vector<std::optional<std::string>> choices = {std::nullopt, "", "不存在", "常用色"};
  for (const std::optional<std::string>& choice : choices) {
    SCOPED_TRACE(choice.value_or("(cancel)"));
    operations.SetDefaultAddTarget("常用色");
    dialogs.answers = {true, true};
    dialogs.choice = choice;
    EXPECT_FALSE(operations.DeleteGroup("常用色"));
    EXPECT_EQ(ColorsOf("常用色").size(), 5u);
    EXPECT_EQ(defaultAddTo, "常用色");
  }
}

TEST_F(GroupOperationsTest, DeleteThenUndoRestoresAtTheEndInReverse) {
  dialogs.answers = {true};
  undo.Record(77);  // left from an earlier deletion: emptied first
  EXPECT_EQ(operations.DeleteSelectedColors("常用色", {3, 2}, undo), 2u);
  EXPECT_EQ(ColorsOf("常用色"), (std::vector<ColorValue>{0, 1, 4}));
  EXPECT_EQ(undo.Colors(), (std::vector<ColorValue>{3, 2}));
  EXPECT_EQ(operations.UndoDeletedColors("常用色", undo), 2u);
  EXPECT_EQ(ColorsOf("常用色"), (std::vector<ColorValue>{0, 1, 4, 3, 2}));
  EXPECT_TRUE(undo.Empty());
}

TEST_F(GroupOperationsTest, DeleteSelectedTakesAnyOrderAndIgnoresStalePositions) {
  dialogs.answers = {true};
  EXPECT_EQ(operations.DeleteSelectedColors("常用色", {0, 4, 0, 9}, undo), 2u);
  EXPECT_EQ(ColorsOf("常用色"), (std::vector<ColorValue>{1, 2, 3}));
  EXPECT_EQ(undo.Colors(), (std::vector<ColorValue>{4, 0}));
}

TEST_F(GroupOperationsTest, DeleteSelectedAnsweredNoChangesNothing) {
  dialogs.answers = {false};
  undo.Record(77);
  EXPECT_EQ(operations.DeleteSelectedColors("常用色", {1}, undo), 0u);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0], (UserMessage{"确认删除全部选中的颜色项吗？", messages::kQuestionTitle,
                                           MessageIcon::kQuestion}));
  EXPECT_EQ(ColorsOf("常用色").size(), 5u);
  EXPECT_EQ(undo.Colors(), std::vector<ColorValue>{77});
}

TEST_F(GroupOperationsTest, MoveAppendsLowestFirstAndEmptiesTheUndoList) {
  collection.AppendColor(kDefault, 9);
  undo.Record(77);
  dialogs.choice = kDefault;
  EXPECT_EQ(operations.MoveSelectedColors("常用色", {3, 1}, undo), 2u);
  EXPECT_EQ(ColorsOf(kDefault), (std::vector<ColorValue>{9, 1, 3}));
  EXPECT_EQ(ColorsOf("常用色"), (std::vector<ColorValue>{0, 2, 4}));
  EXPECT_TRUE(undo.Empty());
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(GroupOperationsTest, MoveWithoutAnotherGroupWarns) {
  ColorCollection single;
  single.CreateGroup(kDefaultGroupName);
  single.AppendColor(kDefaultGroupName, 5);
  GroupOperations ops(single, defaultAddTo, dialogs);
  EXPECT_EQ(ops.MoveSelectedColors(kDefault, {0}, undo), 0u);
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], (UserMessage{"当前没有其他颜色分组！", messages::kWarningTitle,
                                          MessageIcon::kExclamation}));
  EXPECT_TRUE(dialogs.offered.empty());
  EXPECT_EQ(single.FindGroup(kDefaultGroupName)->Count(), 1u);
}

TEST_F(GroupOperationsTest, MoveCancelledOrToNoGroupChangesNothing) {
  for (const std::optional<std::string>& choice :
       std::vector<std::optional<std::string>>{std::nullopt, "", "不存在"}) {
    SCOPED_TRACE(choice.value_or("(cancel)"));
    dialogs.choice = choice;
    EXPECT_EQ(operations.MoveSelectedColors("常用色", {0}, undo), 0u);
    EXPECT_EQ(ColorsOf("常用色").size(), 5u);
    EXPECT_TRUE(ColorsOf(kDefault).empty());
  }
}

// The grid's undo list as the collection window hands it to the commands: a deletion makes
// "撤销删除颜色" usable, a move makes it grey again.
TEST_F(GroupOperationsTest, TheGridsUndoItemFollowsDeletionsAndMoves) {
  ColorItemGrid grid;
  grid.SetClientSize(200, 100);
  grid.SetColors(ColorsOf("常用色"));
  const auto select = [&](size_t cell) {
    const PixelRect& rect = grid.Cells().at(cell).rect;
    grid.LeftClick({rect.left + 1, rect.top + 1}, false, false);
  };
  select(2);
  select(3);
  dialogs.answers = {true};
  ASSERT_EQ(operations.DeleteSelectedColors("常用色", grid.SelectedPositions(), grid.UndoList()),
            2u);
  grid.ReplaceColors(ColorsOf("常用色"));
  EXPECT_TRUE(grid.CellMenuState().undo);
  EXPECT_FALSE(grid.CellMenuState().takeColor) << "the deletion laid the grid out afresh";

  select(0);
  dialogs.choice = kDefault;
  ASSERT_EQ(operations.MoveSelectedColors("常用色", grid.SelectedPositions(), grid.UndoList()), 1u);
  grid.ReplaceColors(ColorsOf("常用色"));
  EXPECT_FALSE(grid.CellMenuState().undo);
  EXPECT_EQ(grid.Colors(), (std::vector<ColorValue>{1, 4}));
  EXPECT_EQ(ColorsOf(kDefault), std::vector<ColorValue>{0});
}

}  // namespace
}  // namespace tintara
