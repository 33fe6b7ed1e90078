#pragma once
// The program's own texts that the UI tests look for (GBK at run time, as the program's).

#include <string_view>

namespace tintara::ui {

inline constexpr std::string_view kMainWindowTitle = "Vexamor！ - Huemira";  // string 104
inline constexpr std::string_view kErrorCaption = "错误 - Huemira";          // string 106
inline constexpr std::string_view kHintCaption = "提示 - Huemira";           // string 108
inline constexpr std::string_view kCompactTitle = "取色窗口 - Huemira";      // string 33020
inline constexpr std::string_view kConfirmExitText = "确认退出程序吗？";     // string 109
inline constexpr std::string_view kSettingsWriteFailedText =
    "对不起，程序配置文件写入出错！";                                                    // 110
inline constexpr std::string_view kHelpNotFoundText = "对不起，没有找到帮助索引文件：";  // 107
inline constexpr std::string_view kFirstRunHint =  // string 32826
    "为了最大限度的减少屏幕占用空间，\n我们尽可能不直接使用文字来描述功能。\n\n"
    "如果这是您第一次使用Huemira，\n我们建议您仔细阅读帮助文档（按F1调出）！";
inline constexpr std::string_view kBadTestColorText =  // string 32812
    "对不起，测试区按钮保存的颜色非法！\n\n已经使用默认颜色代替。";
inline constexpr std::string_view kBadOverlayRateText =  // string 32816
    "对不起，叠加颜色之上层颜色透明度只能在0-100之间！\n\n已经使用默认透明度代替。";
inline constexpr std::string_view kBadOverlayColorText =  // string 32817
    "对不起，叠加区颜色值非法。\n\n已经使用默认颜色代替。";
inline constexpr std::string_view kBadGetColorText =  // string 32818
    "对不起，一个取色按钮保存的颜色非法！\n\n已经使用默认颜色代替。";

}  // namespace tintara::ui
