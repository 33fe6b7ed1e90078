#include "core/collection/group_operations.h"

#include <algorithm>

#include "core/collection/group_name.h"

namespace tintara {
namespace {

// Names are written as "[name]" into a file of white-space separated words and joined by ':'
// for the select-group list, so none of these may occur in a name.
constexpr std::string_view kBracketChars = "[]";

constexpr std::string_view kKeepColoursQuestion =
    "保存该被删除的颜色组的所有颜色到其他颜色分组吗？\n（是 - 选择新一个颜色组合并；否 - 放弃保存）";

UserMessage Error(std::string text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}
UserMessage Question(std::string text) {
  return {std::move(text), messages::kQuestionTitle, MessageIcon::kQuestion};
}

std::optional<UserMessage> CheckNewName(const ColorCollection& collection, std::string_view name) {
  if (name.empty()) return Error("对不起，颜色分组名称不能为空！");
  if (ContainsAsciiChar(name, kBracketChars)) {
    return Error("对不起，颜色分组名称不能包含[和]字符！");
  }
  if (ContainsAsciiChar(name, std::string(kWordSpaces) + kGroupNameSeparator)) {
    return Error("对不起，颜色分组名称不能包含空白和:字符！");
  }
  if (name.size() > GroupOperations::kMaxGroupNameLength) {
    return Error("对不起，颜色分组名称不能超过253个字节！");
  }
  if (collection.Contains(name)) return Error("对不起，已经存在同名称的颜色分组！");
  return std::nullopt;
}

// Each position once, lowest first.
void SortPositions(std::vector<size_t>& positions) {
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

}  // namespace

std::optional<UserMessage> GroupOperations::AddNewGroup() {
  if (!collection_.CreateGroup(kNewGroupName)) {
    return Error("对不起，已经存在同名称（新颜色组）的颜色分组，请先改名！");
  }
  return std::nullopt;
}

std::optional<UserMessage> GroupOperations::CheckRenameAllowed(std::string_view name) {
  if (name != kDefaultGroupName) return std::nullopt;
  return Error("对不起，不允许修改默认颜色分组的名称（" + std::string(name) + "）！");
}

std::optional<UserMessage> GroupOperations::RenameGroup(std::string_view oldName,
                                                        std::string_view newName) {
  if (std::optional<UserMessage> refusal = CheckRenameAllowed(oldName)) return refusal;
  if (std::optional<UserMessage> refusal = CheckNewName(collection_, newName)) return refusal;
  // Without following, "添加到收藏夹" would add to a group that no longer exists.
  const bool wasDefaultAddTarget = IsDefaultAddTarget(oldName);
  if (!collection_.RenameGroup(oldName, newName)) return std::nullopt;
  if (wasDefaultAddTarget) defaultAddTo_ = newName;
  return std::nullopt;
}

bool GroupOperations::DeleteGroup(std::string_view name) {
  if (!collection_.Contains(name)) return false;
  const std::string shownName(name);
  if (name == kDefaultGroupName) {
    dialogs_.Tell(Error("对不起，不能删除颜色组（" + shownName + "）！"));
    return false;
  }
  if (!dialogs_.Ask(Question("确认删除选定的颜色组（" + shownName + "）吗？"))) return false;
  const bool wasDefaultAddTarget = IsDefaultAddTarget(name);
  if (wasDefaultAddTarget) {
    dialogs_.Tell({"当前默认颜色分组就是即将被删除的颜色分组，使用默认的默认颜色分组替换！",
                   messages::kInformationTitle, MessageIcon::kExclamation});
  }
  if (collection_.FindGroup(name)->Count() > 0 &&
      dialogs_.Ask(Question(std::string(kKeepColoursQuestion)))) {
    // The user asked to keep the colours: without a group to take them the group stays.
    const std::optional<std::string> target = ChooseOtherGroup(name);
    if (!target) return false;
    collection_.MergeGroupInto(name, *target);
  }
  if (wasDefaultAddTarget) defaultAddTo_ = kDefaultGroupName;
  collection_.RemoveGroup(name);
  return true;
}

size_t GroupOperations::DeleteSelectedColors(std::string_view group, std::vector<size_t> selected,
                                             ColorUndoList& undo) {
  if (!dialogs_.Ask(Question("确认删除全部选中的颜色项吗？"))) return 0;
  return RemoveColors(group, std::move(selected), &undo);
}

size_t GroupOperations::UndoDeletedColors(std::string_view group, ColorUndoList& undo) {
  ColorGroup* target = collection_.FindGroup(group);
  if (!target) return 0;
  const size_t restored = undo.Colors().size();
  target->Append(undo.Colors());
  undo.Clear();
  return restored;
}

size_t GroupOperations::MoveSelectedColors(std::string_view group, std::vector<size_t> selected,
                                           ColorUndoList& undo) {
  if (collection_.GroupCount() < 2) {
    dialogs_.Tell({"当前没有其他颜色分组！", messages::kWarningTitle, MessageIcon::kExclamation});
    return 0;
  }
  const ColorGroup* source = collection_.FindGroup(group);
  if (!source) return 0;
  // Checked before anything is removed: colours appended to a missing group would be lost.
  const std::optional<std::string> target = ChooseOtherGroup(group);
  if (!target) return 0;
  SortPositions(selected);
  for (const size_t position : selected) {
    if (position < source->Count()) collection_.AppendColor(*target, source->Colors()[position]);
  }
  undo.Clear();
  return RemoveColors(group, std::move(selected), nullptr);
}

size_t GroupOperations::RemoveColors(std::string_view group, std::vector<size_t> selected,
                                     ColorUndoList* record) {
  if (record) record->Clear();
  ColorGroup* source = collection_.FindGroup(group);
  if (!source) return 0;
  SortPositions(selected);
  size_t removed = 0;
  // Highest first, so that each removal keeps the positions below it valid.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const size_t position = *it;
    if (position >= source->Count()) continue;
    if (record) record->Record(source->Colors()[position]);
    source->RemoveAt(position);
    ++removed;
  }
  return removed;
}

std::optional<std::string> GroupOperations::ChooseOtherGroup(std::string_view group) {
  std::optional<std::string> chosen = dialogs_.ChooseGroup(collection_.OtherNames(group));
  if (!chosen || *chosen == group || !collection_.Contains(*chosen)) return std::nullopt;
  return chosen;
}

}  // namespace tintara
