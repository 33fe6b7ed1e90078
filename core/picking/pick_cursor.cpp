#include "core/picking/pick_cursor.h"

#include <algorithm>

namespace tintara {

PickCursorChoice ChoosePickCursor(int style, std::string_view userFile, bool fileExists) {
  PickCursorChoice choice;
  if (style != kUserPickCursor) {
    const bool builtIn =
        std::any_of(kPickCursorStyles.begin(), kPickCursorStyles.end(),
                    [style](const PickCursorStyle& s) { return s.value == style; });
    if (builtIn) choice.resource = style;
    return choice;
  }
  if (userFile.empty()) return choice;
  if (fileExists) {
    choice.file = userFile;
    return choice;
  }
  choice.message =
      "对不起，下列自定义鼠标样式文件不存在，使用默认样式代替。\n" + std::string(userFile);
  choice.clearUserFile = true;
  return choice;
}

}  // namespace tintara
