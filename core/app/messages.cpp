#include "core/app/messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tintara {
namespace {

constexpr std::array<std::pair<MessageId, std::string_view>, 14> kTexts = {{
    {messages::kMainWindowTitle, "Vexamor！ - Huemira"},
    {messages::kErrorTitle, "错误 - Huemira"},
    {messages::kHelpNotFound, "对不起，没有找到帮助索引文件："},
    {messages::kInformationTitle, "提示 - Huemira"},
    {messages::kConfirmExit, "确认退出程序吗？"},
    {messages::kSettingsWriteFailed, "对不起，程序配置文件写入出错！"},
    {messages::kBadTestColor, "对不起，测试区按钮保存的颜色非法！\n\n已经使用默认颜色代替。"},
    {messages::kBadOverlayRate,
     "对不起，叠加颜色之上层颜色透明度只能在0-100之间！\n\n已经使用默认透明度代替。"},
    {messages::kBadOverlayColor, "对不起，叠加区颜色值非法。\n\n已经使用默认颜色代替。"},
    {messages::kBadGetColor, "对不起，一个取色按钮保存的颜色非法！\n\n已经使用默认颜色代替。"},
    {messages::kTimerFailed, "对不起，申请定时器资源失败！"},
    {messages::kFirstRunHint,
     "为了最大限度的减少屏幕占用空间，\n我们尽可能不直接使用文字来描述功能。\n\n"
     "如果这是您第一次使用Huemira，\n我们建议您仔细阅读帮助文档（按F1调出）！"},
    {messages::kQuestionTitle, "询问 - Huemira"},
    {messages::kWarningTitle, "警告 - Huemira"},
}};

}  // namespace

std::string_view MessageText(MessageId id) {
  const auto found = std::find_if(kTexts.begin(), kTexts.end(),
                                  [id](const auto& entry) { return entry.first == id; });
  return found == kTexts.end() ? std::string_view() : found->second;
}

}  // namespace tintara
