#pragma once
// The collection window's decisions that need no window: the cell size typed into its two
// edits, the select-group list, which group becomes current after a deletion and whether the
// group menu may set the default group.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/color_collection.h"
#include "core/app/user_message.h"

namespace tintara {

enum class CellSizeField { kWidth, kHeight };

// What "应用&P" does with the two edit texts: either both sizes, or the refusal to show with
// the edit that gets `corrected` (the nearer bound of 10..100).
struct CellSizeCheck {
  int width = 0;
  int height = 0;
  std::optional<UserMessage> refusal;
  CellSizeField field = CellSizeField::kWidth;
  int corrected = 0;

  friend bool operator==(const CellSizeCheck&, const CellSizeCheck&) = default;
};

// A text that is not a plain run of digits (an empty one included) counts as below the range.
CellSizeCheck CheckCellSize(std::string_view widthText, std::string_view heightText);

// The entries of the select-group list: the other-names string split at every ':'. A string
// without ':' is one entry, an empty string one empty entry.
std::vector<std::string> SplitGroupNames(std::string_view otherNames);

// The group the window shows once its current group is deleted: the default group, or the
// first one when a hand-edited collection has none; empty without any group.
std::string GroupAfterDeletion(const ColorCollection& collection);

// "设为默认颜色组" on the group menu, opened on the row of `clickedGroup`: greyed when that
// group is the one "添加到收藏夹" adds to already.
bool CanSetDefaultGroup(std::string_view clickedGroup, std::string_view defaultAddTo);

}  // namespace tintara
