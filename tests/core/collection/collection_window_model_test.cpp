#include "core/collection/collection_window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintara {
namespace {

TEST(CollectionWindowRulesTest, CellSizeCheck) {
  const std::string kWidth = "对不起，按钮的宽度只能在10-100之间，请输入合理的值！";
  const std::string kHeight = "对不起，按钮的高度只能在10-100之间，请输入合理的值！";
  struct Case {
    std::string width, height;
    std::string refusal;  // empty: accepted
    CellSizeField field;
    int corrected;
  };
  const std::vector<Case> cases = {
      {"24", "48", "", CellSizeField::kWidth, 0},
      {"10", "100", "", CellSizeField::kWidth, 0},
      {"5", "48", kWidth, CellSizeField::kWidth, 10},
      {"150", "48", kWidth, CellSizeField::kWidth, 100},
      {"9", "500", kWidth, CellSizeField::kWidth, 10},  // the width is looked at first
      {"24", "9", kHeight, CellSizeField::kHeight, 10},
      {"24", "101", kHeight, CellSizeField::kHeight, 100},
      {"", "48", kWidth, CellSizeField::kWidth, 10},
      {"2a", "48", kWidth, CellSizeField::kWidth, 10},
      {"-20", "48", kWidth, CellSizeField::kWidth, 10},
      {"24", "99999999999999999999", kHeight, CellSizeField::kHeight, 100},
      {"0024", "048", "", CellSizeField::kWidth, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width + " x " + c.height);
    const CellSizeCheck check = CheckCellSize(c.width, c.height);
    if (c.refusal.empty()) {
      EXPECT_EQ(check.refusal, std::nullopt);
      EXPECT_EQ(check.width, std::stoi(c.width));
      EXPECT_EQ(check.height, std::stoi(c.height));
    } else {
      ASSERT_TRUE(check.refusal);
      EXPECT_EQ(*check.refusal,
                (UserMessage{c.refusal, messages::kErrorTitle, MessageIcon::kError}));
      EXPECT_EQ(check.field, c.field);
      EXPECT_EQ(check.corrected, c.corrected);
    }
  }
}

TEST(CollectionWindowRulesTest, SplitGroupNames) {
  struct Case {
    std::string joined;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"", {""}},
      {"默认颜色组", {"默认颜色组"}},
      {"默认颜色组:新颜色组:网页色", {"默认颜色组", "新颜色组", "网页色"}},
      {"a::b:", {"a", "", "b", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined);
    EXPECT_EQ(SplitGroupNames(c.joined), c.names);
  }
  // What the collection offers comes back as its names.
  ColorCollection collection;
  for (const char* name : {"默认颜色组", "新颜色组", "网页色", "常用"})
    collection.CreateGroup(name);
  std::vector<std::string> others = collection.Names();
  std::erase(others, "网页色");
  EXPECT_EQ(SplitGroupNames(collection.OtherNames("网页色")), others);
}

TEST(CollectionWindowRulesTest, GroupAfterDeletion) {
  ColorCollection collection;
  EXPECT_EQ(GroupAfterDeletion(collection), "");
  collection.CreateGroup("网页色");
  collection.CreateGroup("常用");
  EXPECT_EQ(GroupAfterDeletion(collection), collection.Names().front());
  collection.CreateGroup(kDefaultGroupName);
  EXPECT_EQ(GroupAfterDeletion(collection), kDefaultGroupName);
}

TEST(CollectionWindowRulesTest, SetDefaultGroupIsGreyedOnItsOwnRow) {
  EXPECT_FALSE(CanSetDefaultGroup("默认颜色组", "默认颜色组"));
  EXPECT_TRUE(CanSetDefaultGroup("网页色", "默认颜色组"));
  EXPECT_TRUE(CanSetDefaultGroup("默认颜色组", "网页色"));
}

}  // namespace
}  // namespace tintara
