#include "core/dialogs/dlgset_maintain_interface_model.h"

#include <algorithm>
#include <utility>

#include "core/color/format_template.h"
#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr char kSeparator = '@';

UserMessage Warning(std::string_view text) {
  return {std::string(text), messages::kWarningTitle, MessageIcon::kExclamation};
}

UserMessage Error(std::string text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}

UserMessage NoSelection() { return Warning("对不起，请选中某个颜色格式进行该操作！"); }

constexpr std::string_view kEmptyFormat = "对不起，颜色格式不能为空！";

bool EndsInCutCharacter(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += gbk::CharLength(text, pos)) last = pos;
  return !text.empty() && gbk::CharLength(text, last) == 1 &&
         gbk::IsLeadByte(static_cast<unsigned char>(text[last]));
}

// Why a row cannot stand at `index` of `count` rows in the stored form, if it cannot: after a
// separator the reader takes "@@" as an escaped '@', so a row there may neither start with '@'
// nor be empty (its separator would pair with the next one); a lone empty row stores as no row
// at all; and a row ending in a cut double-byte character takes the separator after it as that
// character's second byte.
std::optional<UserMessage> UnstorableRow(const std::string& row, std::size_t index,
                                         std::size_t count) {
  if (row.empty()) {
    if (index > 0 || count == 1) return Warning(kEmptyFormat);
    return std::nullopt;
  }
  if (index > 0 && row.front() == kSeparator) {
    return Error("对不起，颜色格式（" + row + "）以@开头，只能放在第一行！");
  }
  if (index + 1 < count && EndsInCutCharacter(row)) {
    return Error("对不起，颜色格式（" + row + "）的最后一个字符不完整，只能放在最后一行！");
  }
  return std::nullopt;
}

}  // namespace

FormatListPage::FormatListPage(std::string_view stored_list)
    : rows_(SplitFormatList(stored_list)) {}

void FormatListPage::Select(std::optional<std::size_t> row) {
  selected_ = (row && *row < rows_.size()) ? row : std::nullopt;
}

std::optional<UserMessage> FormatListPage::Add(std::string_view text) {
  if (text.empty()) return Warning(kEmptyFormat);
  if (std::find(rows_.begin(), rows_.end(), text) != rows_.end()) {
    return Error("对不起，该颜色格式已经存在！");
  }
  rows_.emplace_back(text);
  changed_ = true;
  return std::nullopt;
}

std::optional<UserMessage> FormatListPage::Modify(std::string_view text) {
  if (!selected_) return NoSelection();
  if (text.empty()) return Warning(kEmptyFormat);
  rows_[*selected_] = std::string(text);
  changed_ = true;
  return std::nullopt;
}

std::optional<UserMessage> FormatListPage::Delete(const Settings& settings) {
  if (!selected_) return NoSelection();
  const std::string& row = rows_[*selected_];
  for (const std::string* in_use : {&settings.ClipboardColorFormat, &settings.InputColorFormat,
                                    &settings.PasteColorFormat, &settings.TooltipColorFormat}) {
    if (*in_use == row) return Error("对不起，当前颜色格式正在被使用，不能删除！");
  }
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*selected_));
  selected_.reset();
  changed_ = true;
  return std::nullopt;
}

std::optional<UserMessage> FormatListPage::MoveUp() {
  if (!selected_) return NoSelection();
  if (*selected_ == 0) return std::nullopt;
  return Swap(*selected_ - 1);
}

std::optional<UserMessage> FormatListPage::MoveDown() {
  if (!selected_) return NoSelection();
  if (*selected_ + 1 >= rows_.size()) return std::nullopt;
  return Swap(*selected_);
}

std::optional<UserMessage> FormatListPage::Swap(std::size_t upper) {
  std::swap(rows_[upper], rows_[upper + 1]);
  selected_ = *selected_ == upper ? upper + 1 : upper;
  changed_ = true;
  return std::nullopt;
}

UserMessage FormatListPage::RestoreQuestion() {
  return {
      "删除所有的自定义颜色格式并恢复默认的颜色格式吗？\n（所有的颜色显示都将恢复为使用默认的颜色格式）",
      messages::kQuestionTitle, MessageIcon::kQuestion};
}

void FormatListPage::RestoreDefaults(Settings& settings) {
  rows_ = SplitFormatList(kDefaultColorFormats);
  selected_.reset();
  settings.ClipboardColorFormat.clear();
  settings.TooltipColorFormat.clear();
  settings.PasteColorFormat.clear();
  settings.InputColorFormat.clear();
  changed_ = true;
}

std::string FormatListPage::StoredList() const {
  std::string list;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i > 0) list += kSeparator;
    list += EscapeAt(rows_[i]);
  }
  return list;
}

std::optional<UserMessage> FormatListPage::Apply(Settings& settings) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (auto refusal = UnstorableRow(rows_[i], i, rows_.size())) return refusal;
  }
  settings.ColorFormats = StoredList();
  return std::nullopt;
}

}  // namespace tintara
