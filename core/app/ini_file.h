#pragma once
// The settings file's reader and writer. It reads the way the Windows private-profile functions
// do (section and key names compared without regard to ASCII letter case, the first matching
// section and the first matching key win, values trimmed of surrounding blanks), but keeps the
// whole file: every line it does not change is written back byte for byte, so comments, unknown
// keys and hand-made lines survive a save.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/app/file_system.h"

namespace tintara {

class IniFile {
 public:
  IniFile() = default;
  // Parses GBK bytes; any bytes at all are accepted.
  explicit IniFile(std::string_view bytes);

  // Loads the file at `path`. A missing file gives an empty IniFile. A file that exists but
  // cannot be read also gives an empty one, marked so that WriteTo refuses to replace it.
  static IniFile ReadFrom(const fs::Path& path);

  // Serialises and replaces the file in one step (temporary file, then a move). False when the
  // write failed, or when this IniFile stands for a file that could not be read: writing would
  // replace the user's file by one that holds only what this program knows.
  bool WriteTo(const fs::Path& path) const;

  bool ReadFailed() const { return read_failed_; }

  // The value of the first matching key in the first matching section, trimmed of spaces, tabs
  // and carriage returns; nullopt when there is none.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // Reads an optional sign and the leading decimal digits, ignoring any text after them; a value
  // beyond the int range gives the nearest bound. `fallback` when the key is missing or its value
  // starts with no number.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;

  // Replaces the value of the first matching key in place; a missing key is added after the last
  // line of its section that is not blank, a missing section at the end of the file. New lines
  // end in CR LF. Line feeds in `value` are dropped: a value is one line. Section and key are
  // plain names, without brackets, '=' or surrounding blanks.
  void SetString(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int value);

  std::string Serialize() const;

 private:
  enum class LineKind { kOther, kSection, kKey };

  struct Line {
    std::string text;     // without its line end
    std::string_view end; // "", "\n" or "\r\n"
    LineKind kind = LineKind::kOther;
    // kSection: the name; kKey: the key name. Offsets into `text`.
    std::size_t name_begin = 0;
    std::size_t name_end = 0;
    // kKey: the trimmed value.
    std::size_t value_begin = 0;
    std::size_t value_end = 0;

    std::string_view Name() const;
    std::string_view Value() const;
  };

  // Where the reads and the writes go: the first section of each name and, in it, the first key
  // of each name, by their case-folded names. Line numbers into lines_.
  struct SectionIndex {
    std::size_t header = 0;
    std::size_t append_at = 0;  // one past the section's last line that is not blank
    std::unordered_map<std::string, std::size_t> keys;
  };

  static Line ParseLine(std::string text, std::string_view end, bool first);
  // Appends a parsed line and indexes it. `section` is the section it belongs to, null before
  // the first header and in a repeated section, whose lines are never read; a header updates it.
  void AddLine(std::string text, std::string_view end, SectionIndex*& section);
  // Inserts a key line into `section` at its append position (a new line, so every later line
  // number moves up by one).
  void InsertKeyLine(SectionIndex& section, std::string_view key, std::string text);
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
  std::unordered_map<std::string, SectionIndex> sections_;
  bool read_failed_ = false;
};

}  // namespace tintara
