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
#include <vector>

namespace tintara {

class IniFile {
 public:
  IniFile() = default;
  // Parses GBK bytes; any bytes at all are accepted.
  explicit IniFile(std::string_view bytes);

  // Loads the file at `path`. A missing file gives an empty IniFile. A file that exists but
  // cannot be read also gives an empty one, marked so that WriteTo refuses to replace it.
  static IniFile ReadFrom(const std::string& path);

  // Serialises and replaces the file in one step (temporary file, then a move). False when the
  // write failed, or when this IniFile stands for a file that could not be read: writing would
  // replace the user's file by one that holds only what this program knows.
  bool WriteTo(const std::string& path) const;

  bool ReadFailed() const { return read_failed_; }

  // The value of the first matching key in the first matching section, trimmed of spaces and
  // tabs; nullopt when there is none.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // Reads an optional sign and the leading decimal digits, ignoring any text after them; a value
  // beyond the int range gives the nearest bound. `fallback` when the key is missing or its value
  // starts with no number.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;

  // Replaces the value of the first matching key in place; a missing key is added after the last
  // line of its section, a missing section at the end of the file. New lines end in CR LF.
  // Line breaks in `value` are dropped: a value is one line.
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

  static Line ParseLine(std::string text, std::string_view end, bool first);
  // Index of the first header of `section`, or npos.
  std::size_t FindSection(std::string_view section) const;
  // Index of the first key line named `key` in the section whose header is at `header`, or npos.
  std::size_t FindKey(std::size_t header, std::string_view key) const;
  void InsertLine(std::size_t index, std::string text);

  std::vector<Line> lines_;
  bool read_failed_ = false;
};

}  // namespace tintara
