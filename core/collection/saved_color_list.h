#pragma once
// The main window's strip of saved colours: at most 100 distinct colours, oldest first, kept in
// "SavedColors.dat" as decimal values each followed by one space. Every operation takes the
// list's own mutex, so any thread may use it.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/file_system.h"
#include "core/color/color_value.h"

namespace tintara {

inline constexpr std::string_view kSavedColorsFileName = "SavedColors.dat";

struct SavedColorEntry {
  int position;  // 0-based, oldest first
  ColorValue color;
};

class SavedColorList {
 public:
  static constexpr size_t kCapacity = 100;

  // The name is trimmed of white space; an empty one means "SavedColors.dat". Loads the file.
  // With dontSaveColor the list is not written back when it is destroyed.
  SavedColorList(const fs::Path& fileName, bool dontSaveColor);
  ~SavedColorList();
  SavedColorList(const SavedColorList&) = delete;
  SavedColorList& operator=(const SavedColorList&) = delete;

  // The DontSaveColor setting may change while the list lives; its value at the end counts.
  void SetDontSaveColor(bool dontSaveColor);

  // A colour already in the list changes nothing, not even its place; otherwise the oldest
  // colours are dropped until there is room and the colour goes to the end.
  void Add(ColorValue color);
  // Removes the first entry equal to the colour; false when there is none.
  bool Remove(ColorValue color);
  // Up to n entries from start (a negative start counts as 0); the whole list when n is not
  // below the length.
  std::vector<SavedColorEntry> Page(int start, int n) const;
  size_t Length() const;
  const fs::Path& FileName() const { return fileName_; }

  // Writes the file. False when it could not be written, or when an existing file could not be
  // read at construction: replacing it would lose the colours it holds. A file that was read
  // only up to an item that is no number (another encoding, binary bytes, a hand-edited word)
  // holds more than the list: before the first save replaces it, its bytes are kept in a file
  // of their own beside it, "<file>.unread" (see kept_copy.h). Without that copy nothing is
  // written.
  bool Save();

  struct Parsed {
    std::deque<ColorValue> colors;
    bool toTheEnd = true;  // false: reading stopped at an item that is no number
  };
  // The add rule applied to the file's numbers up to the first item that is not one. Values
  // above the largest colour are skipped: they are no colour, but the number still counts.
  static Parsed Parse(std::string_view text);

 private:
  static void AddTo(std::deque<ColorValue>& colors, ColorValue color);

  mutable std::mutex mutex_;
  fs::Path fileName_;
  bool dontSaveColor_;
  bool keepFile_ = false;
  // The file holds bytes past those read, not yet kept in a copy.
  bool keepUnreadBytes_ = false;
  std::deque<ColorValue> colors_;
};

}  // namespace tintara
