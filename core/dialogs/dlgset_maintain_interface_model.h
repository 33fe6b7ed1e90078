#pragma once
// The format maintenance page without its window: the rows of the format list as the user
// edits them, with the boxes each operation may answer. Nothing reaches the settings before
// Apply, except the built-in list's reset, which also empties the four formats it replaces.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/settings.h"
#include "core/app/user_message.h"

namespace tintara {

class FormatListPage {
 public:
  // The rows of a stored format list ('@'-separated, "@@" for a literal '@').
  explicit FormatListPage(std::string_view stored_list);

  const std::vector<std::string>& Rows() const { return rows_; }
  // The selected row, as the list shows it; nullopt for none or a row that does not exist.
  std::optional<std::size_t> Selected() const { return selected_; }
  void Select(std::optional<std::size_t> row);
  bool Changed() const { return changed_; }

  // Each operation gives the box to show when it is refused (nothing changes then).
  std::optional<UserMessage> Add(std::string_view text);
  std::optional<UserMessage> Modify(std::string_view text);
  // A format one of the clipboard, input, paste or tooltip settings names cannot go.
  std::optional<UserMessage> Delete(const Settings& settings);
  std::optional<UserMessage> MoveUp();
  std::optional<UserMessage> MoveDown();

  // The question "默认(&F)" asks first.
  static UserMessage RestoreQuestion();
  // On Yes: the built-in list, and the clipboard, tooltip, paste and input formats emptied
  // (they fall back to the web form).
  void RestoreDefaults(Settings& settings);

  // The rows as a stored format list.
  std::string StoredList() const;
  // Writes the list into ColorFormats. A row that the stored form cannot hold where it stands
  // (from a hand-edited file: empty or starting with '@' after the first row, ending in a cut
  // double-byte character before the last) is refused with its box, and nothing is written.
  std::optional<UserMessage> Apply(Settings& settings) const;

 private:
  std::optional<UserMessage> Swap(std::size_t upper);

  std::vector<std::string> rows_;
  std::optional<std::size_t> selected_;
  bool changed_ = false;
};

}  // namespace tintara
