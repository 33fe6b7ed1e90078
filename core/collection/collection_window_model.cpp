#include "core/collection/collection_window_model.h"

#include <algorithm>

#include "core/collection/color_item_grid.h"

namespace tintara {
namespace {

// The value of a run of digits, held at one above the range once it passes it (so a long run
// cannot overflow); -1 for anything else.
int CellSideValue(std::string_view text) {
  if (text.empty()) return -1;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = std::min(value * 10 + (c - '0'), ColorItemGrid::kMaxCellSide + 1);
  }
  return value;
}

bool InRange(int side) {
  return side >= ColorItemGrid::kMinCellSide && side <= ColorItemGrid::kMaxCellSide;
}

int NearestBound(int side) {
  return side < ColorItemGrid::kMinCellSide ? ColorItemGrid::kMinCellSide
                                            : ColorItemGrid::kMaxCellSide;
}

UserMessage Error(std::string text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}

}  // namespace

CellSizeCheck CheckCellSize(std::string_view widthText, std::string_view heightText) {
  CellSizeCheck check;
  check.width = CellSideValue(widthText);
  check.height = CellSideValue(heightText);
  if (!InRange(check.width)) {
    check.refusal = Error("对不起，按钮的宽度只能在10-100之间，请输入合理的值！");
    check.field = CellSizeField::kWidth;
    check.corrected = NearestBound(check.width);
  } else if (!InRange(check.height)) {
    check.refusal = Error("对不起，按钮的高度只能在10-100之间，请输入合理的值！");
    check.field = CellSizeField::kHeight;
    check.corrected = NearestBound(check.height);
  }
  return check;
}

std::vector<std::string> SplitGroupNames(std::string_view otherNames) {
  // ':' is below every trail byte of a double-byte GBK character, so a plain split is safe.
  std::vector<std::string> names;
  for (;;) {
    const size_t colon = otherNames.find(kGroupNameSeparator);
    names.emplace_back(otherNames.substr(0, colon));
    if (colon == std::string_view::npos) return names;
    otherNames.remove_prefix(colon + 1);
  }
}

std::string GroupAfterDeletion(const ColorCollection& collection) {
  if (collection.Contains(kDefaultGroupName)) return std::string(kDefaultGroupName);
  const std::vector<std::string> names = collection.Names();
  return names.empty() ? std::string() : names.front();
}

bool CanSetDefaultGroup(std::string_view clickedGroup, std::string_view defaultAddTo) {
  return clickedGroup != defaultAddTo;
}

}  // namespace tintara
