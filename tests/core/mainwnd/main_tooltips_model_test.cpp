#include "core/mainwnd/main_tooltips_model.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

class MainWindowTooltipsTest : public ::testing::Test {
 protected:
  MainWindowModel& Start() {
    model_.SetUp();
    return model_;
  }
  std::optional<std::string> Tip(int id, ValueListFocus focus = {}) const {
    return CurrentTooltip(model_, id, focus);
  }

  Settings settings_;
  SavedColorList saved_{testing::TempDir() + "mw-no-such-dir/SavedColors.dat", true};
  ColorCollection collection_;
  MainWindowModel model_{settings_, saved_, collection_};
};

TEST_F(MainWindowTooltipsTest, SetUpTextsByControl) {
  const std::pair<int, std::string_view> cases[] = {
      {1000, "第一取色按钮"},
      {1028, "第六取色按钮"},
      {1058, "第一颜色收藏按钮"},
      {1052, "第六颜色收藏按钮"},
      {1006, "RGB模式红色（R）分量值，选中修改，取值范围：0~255。"},
      {1099, "预叠加的上层颜色透明度，取值范围（百分比）：0~100。"},
      {1001, "选中某个颜色分值的编辑框，然后拖动改变该颜色分值。"},
      {1179, "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板。"},
      {1045, "输入指定格式的颜色值，以查看颜色效果。"},
      {1059, "颜色测试区，单击切换改变颜色的目标，双击互换文字和背景的颜色。"},
      {1095, "预叠加的上层颜色"},
      {1096, "预叠加的下层颜色"},
      {1097, "叠加后的颜色"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(SetUpTooltip(id), text) << id;
  EXPECT_EQ(SetUpTooltip(4242), std::nullopt);
}

TEST_F(MainWindowTooltipsTest, GetColourButtonsTellHowToPickAndTheirColour) {
  Start();
  EXPECT_EQ(Tip(1000), "按下左键取色，当前颜色：51,157,102");
  EXPECT_EQ(Tip(1012), "按下左键取色，当前颜色：204,204,153");  // 10079436
  settings_.ButtonDownWhenGetColor = false;
  EXPECT_EQ(Tip(1000), "点击开始取色，当前颜色：51,157,102");
  settings_.ButtonDownWhenGetColor = true;
  settings_.HideWindowWhenGetColor = true;
  settings_.TooltipColorFormat = "#%HR%HG%HB";
  EXPECT_EQ(Tip(1000), "点击开始取色，当前颜色：#339D66");
}

TEST_F(MainWindowTooltipsTest, ColourButtonsOfferTheDoubleClick) {
  Start();
  EXPECT_EQ(Tip(1058), "双击提取颜色：255,255,255");
  EXPECT_EQ(Tip(1095), "预叠加的上层颜色，双击提取颜色：51,157,102");
  EXPECT_EQ(Tip(1096), "预叠加的下层颜色，双击提取颜色：102,51,102");
  model_.ApplyNewColor(MakeColorValue(9, 8, 7));
  model_.SetUpperFromCurrent();
  model_.SetLowerFromCurrent();
  EXPECT_EQ(Tip(1097), "叠加后的颜色，双击提取颜色：9,8,7");
}

TEST_F(MainWindowTooltipsTest, InputBoxNamesItsFormat) {
  Start();
  EXPECT_EQ(Tip(1045), "输入指定格式的颜色值，以查看颜色效果，当前格式：默认格式（#%HR%HG%HB）");
  settings_.InputColorFormat = "JustDigital";
  EXPECT_EQ(Tip(1045), "输入指定格式的颜色值，以查看颜色效果，当前格式：JustDigital");
}

TEST_F(MainWindowTooltipsTest, ValueListShowsWhatCopyWouldTakeWhileFocused) {
  Start();
  EXPECT_EQ(Tip(1179), "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板。");
  EXPECT_EQ(Tip(1179, {true, std::nullopt}),
            "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板，当前内容：#339D66。");
  EXPECT_EQ(Tip(1179, {true, 2}),
            "选中一项颜色值后使用[复制颜色]功能复制到系统剪切板，当前内容：[%R,%G,%B]51,157,102。");
}

TEST_F(MainWindowTooltipsTest, TestAreaAddsTheContrastOfItsTwoColours) {
  Start();
  // The background follows the current colour by default; the text colour is TestColor.
  settings_.ChangingTestTextColor = false;
  model_.ApplyNewColor(0xFFFFFF);
  model_.SwapTestColors();
  model_.ApplyNewColor(0x777777);
  ASSERT_EQ(model_.TestBackground(), 0x777777u);
  const ColorValue text = model_.TestTextColor();
  ASSERT_EQ(text, 0xFFFFFFu);
  EXPECT_EQ(Tip(1059),
            "颜色测试区，单击切换改变颜色的目标，双击互换文字和背景的颜色。\n"
            "对比度：4.48:1（普通文字 AA 未通过，大号文字 AA 通过）");
  model_.ApplyNewColor(0x000000);
  EXPECT_EQ(Tip(1059),
            "颜色测试区，单击切换改变颜色的目标，双击互换文字和背景的颜色。\n"
            "对比度：21.00:1（普通文字 AA 通过，大号文字 AA 通过）");
}

TEST_F(MainWindowTooltipsTest, SliderFollowsTheSelectedComponent) {
  Start();
  EXPECT_EQ(Tip(1001), "拖动改变RGB模式红色（R）分量值，取值范围：0~255。");
  model_.SelectComponent(1021);
  EXPECT_EQ(Tip(1001), "拖动改变HSV模式亮度（B）分量值，取值范围（百分比）：0~100。");
  EXPECT_EQ(Tip(1006), std::nullopt);  // the edits keep their set-up texts
}

}  // namespace
}  // namespace tintara
