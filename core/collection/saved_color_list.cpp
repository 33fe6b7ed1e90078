#include "core/collection/saved_color_list.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <type_traits>

#include "core/app/file_system.h"
#include "core/app/kept_copy.h"
#include "core/collection/group_name.h"

namespace tintara {
namespace {

// The blanks are ASCII, compared in the system's own characters (char natively, wchar_t on
// Windows): as an unsigned code, so that a signed char past ASCII is no blank either.
bool IsBlank(fs::Path::value_type c) {
  const auto code = static_cast<std::make_unsigned_t<fs::Path::value_type>>(c);
  return code > 0 && code < 0x80 &&
         kWordSpaces.find(static_cast<char>(code)) != std::string_view::npos;
}

fs::Path TrimmedFileName(const fs::Path& name) {
  const fs::Path::string_type& text = name.native();
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  if (first == last) return fs::Path(kSavedColorsFileName);
  return fs::Path(text.substr(first, last - first));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

SavedColorList::SavedColorList(const fs::Path& fileName, bool dontSaveColor)
    : fileName_(TrimmedFileName(fileName)), dontSaveColor_(dontSaveColor) {
  try {
    if (const std::optional<std::string> text = fs::ReadFile(fileName_)) {
      Parsed parsed = Parse(*text);
      colors_ = std::move(parsed.colors);
      keepUnreadBytes_ = !parsed.toTheEnd;
      return;
    }
  } catch (const std::bad_alloc&) {
    // Too big to hold: treated like any other file that cannot be read.
  }
  keepFile_ = fs::Exists(fileName_);
}

SavedColorList::~SavedColorList() {
  bool dontSave;
  {
    const std::lock_guard lock(mutex_);
    dontSave = dontSaveColor_;
  }
  if (!dontSave) Save();
}

void SavedColorList::SetDontSaveColor(bool dontSaveColor) {
  const std::lock_guard lock(mutex_);
  dontSaveColor_ = dontSaveColor;
}

void SavedColorList::AddTo(std::deque<ColorValue>& colors, ColorValue color) {
  if (std::find(colors.begin(), colors.end(), color) != colors.end()) return;
  while (colors.size() >= kCapacity) colors.pop_front();
  colors.push_back(color);
}

void SavedColorList::Add(ColorValue color) {
  const std::lock_guard lock(mutex_);
  AddTo(colors_, color);
}

bool SavedColorList::Remove(ColorValue color) {
  const std::lock_guard lock(mutex_);
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  if (found == colors_.end()) return false;
  colors_.erase(found);
  return true;
}

std::vector<SavedColorEntry> SavedColorList::Page(int start, int n) const {
  const std::lock_guard lock(mutex_);
  const int length = static_cast<int>(colors_.size());
  int first = std::max(start, 0);
  int count = std::min(n, length - first);
  if (n >= length) {
    first = 0;
    count = length;
  }
  std::vector<SavedColorEntry> page;
  for (int i = 0; i < count; ++i) {
    page.push_back({first + i, colors_[static_cast<size_t>(first + i)]});
  }
  return page;
}

size_t SavedColorList::Length() const {
  const std::lock_guard lock(mutex_);
  return colors_.size();
}

bool SavedColorList::Save() {
  // Held throughout, so that two saves never both keep a copy.
  const std::lock_guard lock(mutex_);
  if (keepFile_) return false;
  if (keepUnreadBytes_) {
    if (!KeepUnreadCopy(fileName_)) return false;
    keepUnreadBytes_ = false;
  }
  std::string text;
  for (const ColorValue color : colors_) {
    text += std::to_string(color);
    text += ' ';
  }
  return static_cast<bool>(fs::WriteFileReplacing(fileName_, text));
}

SavedColorList::Parsed SavedColorList::Parse(std::string_view text) {
  Parsed parsed;
  std::deque<ColorValue>& colors = parsed.colors;
  size_t pos = 0;
  for (;;) {
    while (pos < text.size() && IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == text.size()) break;
    if (!IsDigit(text[pos])) {
      parsed.toTheEnd = false;
      break;
    }
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    // A number too long for the value type is no colour either; from_chars reports it.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + pos, value);
    if (error == std::errc() && value <= kMaxColorValue) {
      AddTo(colors, static_cast<ColorValue>(value));
    }
  }
  return parsed;
}

}  // namespace tintara
