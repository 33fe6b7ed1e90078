#include "core/collection/color_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/collection/reference_order.h"

namespace tintara {
namespace {

using reference::SameBucketNames;

ColorCollection WithGroups(const std::vector<std::string>& names) {
  ColorCollection collection;
  for (const std::string& name : names) collection.CreateGroup(name);
  return collection;
}

TEST(ColorCollectionOrder, FollowsTheBucketRuleNotCreationOrder) {
  const std::vector<std::string> created = {std::string(kDefaultGroupName),
                                            std::string(kNewGroupName), "常用色"};
  const std::vector<std::string> expected = reference::Order(created);
  ASSERT_NE(expected, created) << "pick names whose order differs from creation order";
  EXPECT_EQ(WithGroups(created).Names(), expected);
}

TEST(ColorCollectionOrder, NewestFirstInsideABucket) {
  const std::vector<std::string> sameBucket = SameBucketNames("g", 3);
  const ColorCollection collection = WithGroups(sameBucket);
  EXPECT_EQ(collection.Names(), std::vector<std::string>(sameBucket.rbegin(), sameBucket.rend()));
}

TEST(ColorCollectionOrder, AgreesWithTheReferenceForManyNames) {
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) {
    // High bytes exercise the signed-byte rule and the 32-bit wrap.
    names.push_back(std::string("\xC4\xAC") + std::to_string(i * 7919) + "\xFE\x80\xFF");
  }
  EXPECT_EQ(WithGroups(names).Names(), reference::Order(names));
}

TEST(ColorCollectionOrder, RenameReinsertsUnderTheNewName) {
  std::vector<std::string> names = {std::string(kDefaultGroupName), std::string(kNewGroupName),
                                    "常用色"};
  ColorCollection collection = WithGroups(names);
  collection.AppendColor(kNewGroupName, 0x123456);
  ASSERT_TRUE(collection.RenameGroup(kNewGroupName, "网页色"));
  names.erase(names.begin() + 1);
  names.push_back("网页色");
  EXPECT_EQ(collection.Names(), reference::Order(names));
  EXPECT_FALSE(collection.Contains(kNewGroupName));
  ASSERT_TRUE(collection.Contains("网页色"));
  EXPECT_EQ(collection.FindGroup("网页色")->Colors(), std::vector<ColorValue>{0x123456});
  EXPECT_EQ(collection.FindGroup("网页色")->Name(), "网页色");
}

TEST(ColorCollectionOrder, RenameMovesToTheFrontOfItsBucket) {
  const std::vector<std::string> sameBucket = SameBucketNames("g", 3);
  ColorCollection collection = WithGroups({sameBucket[0], sameBucket[1]});
  ASSERT_TRUE(collection.RenameGroup(sameBucket[0], sameBucket[2]));
  EXPECT_EQ(collection.Names(), (std::vector<std::string>{sameBucket[2], sameBucket[1]}));
}

TEST(ColorCollection, GroupsKeepDuplicatesAndRemoveByPosition) {
  ColorCollection collection = WithGroups({"a"});
  collection.AppendColor("a", 1);
  collection.AppendColor("a", 1);
  collection.AppendColor("a", 2);
  collection.AppendColor("missing", 3);
  EXPECT_EQ(collection.FindGroup("a")->Colors(), (std::vector<ColorValue>{1, 1, 2}));
  EXPECT_FALSE(collection.RemoveColorAt("a", 3));
  EXPECT_FALSE(collection.RemoveColorAt("missing", 0));
  EXPECT_TRUE(collection.RemoveColorAt("a", 1));
  EXPECT_EQ(collection.FindGroup("a")->Colors(), (std::vector<ColorValue>{1, 2}));
  EXPECT_EQ(collection.FindGroup("missing"), nullptr);
}

TEST(ColorCollection, NamesAreComparedByteForByte) {
  ColorCollection collection = WithGroups({"Red"});
  EXPECT_TRUE(collection.CreateGroup("red"));
  EXPECT_FALSE(collection.CreateGroup("Red"));
  EXPECT_EQ(collection.GroupCount(), 2u);
}

TEST(ColorCollection, CreatingAnExistingGroupKeepsItsColours) {
  ColorCollection collection = WithGroups({"a"});
  collection.AppendColor("a", 7);
  EXPECT_FALSE(collection.CreateGroup("a"));
  EXPECT_EQ(collection.FindGroup("a")->Count(), 1u);
}

TEST(ColorCollection, RenameRefusals) {
  ColorCollection collection = WithGroups({"a", "b"});
  EXPECT_FALSE(collection.RenameGroup("missing", "c"));
  EXPECT_FALSE(collection.RenameGroup("a", "b"));
  EXPECT_FALSE(collection.RenameGroup("a", "a"));
  EXPECT_EQ(collection.Names(), WithGroups({"a", "b"}).Names());
}

TEST(ColorCollection, MergeAppendsInOrderAndKeepsTheSource) {
  struct Case {
    const char* label;
    std::string source;
    std::string target;
    bool merged;
    std::vector<ColorValue> targetAfter;
  };
  const std::vector<Case> cases = {
      {"into other", "src", "dst", true, {9, 1, 2, 1}},
      {"into itself", "src", "src", true, {1, 2, 1, 1, 2, 1}},
      {"empty source", "empty", "dst", false, {9}},
      {"missing source", "missing", "dst", false, {9}},
      {"missing target", "src", "missing", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ColorCollection collection = WithGroups({"src", "dst", "empty"});
    for (const ColorValue color : {1u, 2u, 1u}) collection.AppendColor("src", color);
    collection.AppendColor("dst", 9);
    EXPECT_EQ(collection.MergeGroupInto(c.source, c.target), c.merged);
    if (const ColorGroup* target = collection.FindGroup(c.target)) {
      EXPECT_EQ(target->Colors(), c.targetAfter);
    }
    if (c.source != c.target) {
      if (const ColorGroup* source = collection.FindGroup(c.source)) {
        EXPECT_EQ(source->Count(), c.source == "src" ? 3u : 0u);
      }
    }
  }
}

TEST(ColorCollection, RemoveGroupDropsItFromLookupAndOrder) {
  ColorCollection collection = WithGroups({"a", "b", "c"});
  EXPECT_TRUE(collection.RemoveGroup("b"));
  EXPECT_FALSE(collection.RemoveGroup("b"));
  EXPECT_EQ(collection.Names(), WithGroups({"a", "c"}).Names());
  EXPECT_TRUE(collection.CreateGroup("b"));
  EXPECT_EQ(collection.FindGroup("b")->Count(), 0u);
}

TEST(ColorCollection, OtherNamesJoinsTheRestInOrder) {
  const std::vector<std::string> names = {std::string(kDefaultGroupName),
                                          std::string(kNewGroupName), "常用色"};
  const ColorCollection collection = WithGroups(names);
  const std::vector<std::string> order = collection.Names();
  EXPECT_EQ(collection.OtherNames(order[1]), order[0] + ":" + order[2]);
  EXPECT_EQ(collection.OtherNames("not there"), order[0] + ":" + order[1] + ":" + order[2]);
  EXPECT_EQ(WithGroups({"only"}).OtherNames("only"), "");
  EXPECT_EQ(ColorCollection().OtherNames("x"), "");
}

}  // namespace
}  // namespace tintara
