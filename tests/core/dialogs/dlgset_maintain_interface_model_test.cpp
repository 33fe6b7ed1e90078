#include "core/dialogs/dlgset_maintain_interface_model.h"

#include <gtest/gtest.h>

#include "core/color/format_template.h"

namespace tintara {
namespace {

using Rows = std::vector<std::string>;

UserMessage Warning(std::string_view text) {
  return {std::string(text), messages::kWarningTitle, MessageIcon::kExclamation};
}
UserMessage Error(std::string_view text) {
  return {std::string(text), messages::kErrorTitle, MessageIcon::kError};
}
const UserMessage kNoSelection = Warning("对不起，请选中某个颜色格式进行该操作！");
const UserMessage kEmpty = Warning("对不起，颜色格式不能为空！");

enum class Op { kAdd, kModify, kDelete, kUp, kDown };

struct Step {
  Op op;
  std::optional<std::size_t> selected;
  std::string_view text;
  Rows rows;  // after the step
  std::optional<std::size_t> selected_after;
  std::optional<UserMessage> box;
};

std::optional<UserMessage> RunStep(FormatListPage& page, const Step& step,
                                   const Settings& settings) {
  page.Select(step.selected);
  switch (step.op) {
    case Op::kAdd: return page.Add(step.text);
    case Op::kModify: return page.Modify(step.text);
    case Op::kDelete: return page.Delete(settings);
    case Op::kUp: return page.MoveUp();
    case Op::kDown: return page.MoveDown();
  }
  return std::nullopt;
}

TEST(FormatListPageTest, OperationsChangeTheRowsOrSayWhyNot) {
  Settings settings;
  settings.TooltipColorFormat = "B";
  settings.ZoomHintColorFormat = "C";
  const Step steps[] = {
      {Op::kAdd, std::nullopt, "", {"A", "B", "C"}, std::nullopt, kEmpty},
      {Op::kAdd,
       std::nullopt,
       "B",
       {"A", "B", "C"},
       std::nullopt,
       Error("对不起，该颜色格式已经存在！")},
      {Op::kAdd, 1, "b", {"A", "B", "C", "b"}, 1, std::nullopt},  // letter case differs
      {Op::kModify, std::nullopt, "x", {"A", "B", "C", "b"}, std::nullopt, kNoSelection},
      {Op::kModify, 3, "", {"A", "B", "C", "b"}, 3, kEmpty},
      {Op::kModify, 3, "A", {"A", "B", "C", "A"}, 3, std::nullopt},  // no duplicate check
      {Op::kDelete, std::nullopt, "", {"A", "B", "C", "A"}, std::nullopt, kNoSelection},
      {Op::kDelete,
       1,
       "",
       {"A", "B", "C", "A"},
       1,
       Error("对不起，当前颜色格式正在被使用，不能删除！")},
      {Op::kDelete, 2, "", {"A", "B", "A"}, std::nullopt, std::nullopt},  // the magnifier's
      {Op::kUp, std::nullopt, "", {"A", "B", "A"}, std::nullopt, kNoSelection},
      {Op::kUp, 0, "", {"A", "B", "A"}, 0, std::nullopt},
      {Op::kUp, 1, "", {"B", "A", "A"}, 0, std::nullopt},
      {Op::kDown, std::nullopt, "", {"B", "A", "A"}, std::nullopt, kNoSelection},
      {Op::kDown, 2, "", {"B", "A", "A"}, 2, std::nullopt},
      {Op::kDown, 0, "", {"A", "B", "A"}, 1, std::nullopt},
  };
  FormatListPage page("A@B@C");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    EXPECT_EQ(RunStep(page, step, settings), step.box) << "step " << i;
    EXPECT_EQ(page.Rows(), step.rows) << "step " << i;
    EXPECT_EQ(page.Selected(), step.selected_after) << "step " << i;
  }
}

TEST(FormatListPageTest, OnlyAChangeMarksThePage) {
  Settings settings;
  const std::pair<Op, std::optional<std::size_t>> refused[] = {
      {Op::kModify, std::nullopt}, {Op::kDelete, std::nullopt}, {Op::kUp, 0}, {Op::kDown, 1}};
  for (const auto& [op, selected] : refused) {
    FormatListPage page("A@B");
    RunStep(page, {op, selected, "x", {}, {}, {}}, settings);
    EXPECT_FALSE(page.Changed()) << static_cast<int>(op);
  }
  FormatListPage page("A@B");
  RunStep(page, {Op::kDown, 0, "", {}, {}, {}}, settings);
  EXPECT_TRUE(page.Changed());
}

TEST(FormatListPageTest, InUseMeansTheFourFormatsThatReadOrShowColours) {
  for (std::string Settings::*in_use :
       {&Settings::ClipboardColorFormat, &Settings::InputColorFormat, &Settings::PasteColorFormat,
        &Settings::TooltipColorFormat}) {
    Settings settings;
    settings.*in_use = "%R";
    FormatListPage page("%R@%G");
    page.Select(0);
    EXPECT_TRUE(page.Delete(settings).has_value());
  }
  Settings settings;
  settings.ColorAroundTitleColorFormat = "%R";
  FormatListPage page("%R@%G");
  page.Select(0);
  EXPECT_EQ(page.Delete(settings), std::nullopt);
}

TEST(FormatListPageTest, RestoreGivesTheBuiltInListAndEmptiesTheFormatsInUse) {
  Settings settings;
  settings.ClipboardColorFormat = settings.TooltipColorFormat = settings.PasteColorFormat =
      settings.InputColorFormat = settings.ZoomHintColorFormat = "%R";
  FormatListPage page("%R");
  EXPECT_EQ(FormatListPage::RestoreQuestion().title, messages::kQuestionTitle);
  page.RestoreDefaults(settings);
  EXPECT_EQ(page.Rows(), SplitFormatList(kDefaultColorFormats));
  EXPECT_EQ(page.Rows().size(), 8u);
  EXPECT_TRUE(page.Changed());
  EXPECT_EQ(settings.ClipboardColorFormat + settings.TooltipColorFormat +
                settings.PasteColorFormat + settings.InputColorFormat,
            "");
  EXPECT_EQ(settings.ZoomHintColorFormat, "%R");
  EXPECT_EQ(page.StoredList(), kDefaultColorFormats);
}

TEST(FormatListPageTest, ApplyStoresEveryRowSoThatItReadsBack) {
  const Rows cases[] = {
      {"a@b", "%R@@%G", "x@"},
      {"@first", "mail@x", "丂"},  // "丂" ends in the byte '@'
      {"JustDigital"},
      {},
  };
  for (const Rows& rows : cases) {
    FormatListPage page("");
    for (const std::string& row : rows) ASSERT_EQ(page.Add(row), std::nullopt) << row;
    Settings settings;
    ASSERT_EQ(page.Apply(settings), std::nullopt);
    EXPECT_EQ(FormatListPage(settings.ColorFormats).Rows(), rows) << settings.ColorFormats;
  }
  FormatListPage page("%R");
  page.Add("a@b");
  Settings settings;
  page.Apply(settings);
  EXPECT_EQ(settings.ColorFormats, "%R@a@@b");
}

TEST(FormatListPageTest, RowsTheStoredListCannotHoldWhereTheyStandAreRefused) {
  struct Case {
    std::string_view stored;  // read, then its first row moved down
    std::optional<UserMessage> box;
  };
  const Case cases[] = {
      {"@@x@a", Error("对不起，颜色格式（@x）以@开头，只能放在第一行！")},
      {"@a", kEmpty},  // an empty first row
      {"@", kEmpty},   // the only row, empty: it would store as no row at all
      // A cut double-byte character at the end would take the separator after it.
      {"a@\xC6", Error("对不起，颜色格式（\xC6）的最后一个字符不完整，只能放在最后一行！")},
      {"x@a", std::nullopt},
  };
  for (const Case& c : cases) {
    FormatListPage page(c.stored);
    page.Select(0);
    page.MoveDown();
    Settings settings;
    const std::string before = settings.ColorFormats;
    EXPECT_EQ(page.Apply(settings), c.box) << c.stored;
    if (c.box) {
      EXPECT_EQ(settings.ColorFormats, before);
    }
  }
}

}  // namespace
}  // namespace tintara
