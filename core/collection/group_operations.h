#pragma once
// The group-level commands of the collection window, as logic the window drives: each either
// returns the refusal to show or asks the window through GroupDialogs. The window keeps its own
// state (current group, the grid's copy of the colours) in line afterwards.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/color_collection.h"
#include "core/collection/color_undo_list.h"
#include "core/app/user_message.h"

namespace tintara {

// What the commands need from the window besides the collection.
class GroupDialogs {
 public:
  virtual void Tell(const UserMessage& message) = 0;
  // A Yes/No question with No as the default; true only for Yes.
  virtual bool Ask(const UserMessage& message) = 0;
  // The select-group dialog filled from an other-names string; nullopt when cancelled.
  virtual std::optional<std::string> ChooseGroup(const std::string& otherNames) = 0;

 protected:
  ~GroupDialogs() = default;
};

class GroupOperations {
 public:
  // Group names must survive the collection file: a header word holds at most 255 bytes.
  static constexpr size_t kMaxGroupNameLength = 253;

  // `defaultAddTo` is the DefaultAddToColorType setting, which deletion and renaming keep
  // pointing at an existing group.
  GroupOperations(ColorCollection& collection, std::string& defaultAddTo, GroupDialogs& dialogs)
      : collection_(collection), defaultAddTo_(defaultAddTo), dialogs_(dialogs) {}

  // Creates the empty group "新颜色组" unless it exists.
  std::optional<UserMessage> AddNewGroup();

  // Checked before an in-place edit of the name starts: the default group keeps its name.
  static std::optional<UserMessage> CheckRenameAllowed(std::string_view name);
  // On success the group is re-keyed and DefaultAddToColorType follows it.
  std::optional<UserMessage> RenameGroup(std::string_view oldName, std::string_view newName);

  // Asks, offers to merge the colours into another group, and removes the group. True when it
  // is gone (the window then shows the default group).
  bool DeleteGroup(std::string_view name);

  bool IsDefaultAddTarget(std::string_view name) const { return defaultAddTo_ == name; }
  void SetDefaultAddTarget(std::string_view name) { defaultAddTo_ = name; }

  // Asks, then removes the colours at the selected positions (any order, duplicates allowed),
  // recording them from the highest position down. Returns how many were removed.
  size_t DeleteSelectedColors(std::string_view group, std::vector<size_t> selected,
                              ColorUndoList& undo);
  // Appends the recorded colours to the end of the group, in the list's order, and empties the
  // list. Returns how many came back.
  size_t UndoDeletedColors(std::string_view group, ColorUndoList& undo);
  // Appends the selected colours, lowest position first, to a group the user chooses and removes
  // them here without recording them. Returns how many moved.
  size_t MoveSelectedColors(std::string_view group, std::vector<size_t> selected,
                            ColorUndoList& undo);

 private:
  size_t RemoveColors(std::string_view group, std::vector<size_t> selected, ColorUndoList* record);
  // The other group the user picks, or nullopt when cancelled or naming no such group.
  std::optional<std::string> ChooseOtherGroup(std::string_view group);

  ColorCollection& collection_;
  std::string& defaultAddTo_;
  GroupDialogs& dialogs_;
};

}  // namespace tintara
