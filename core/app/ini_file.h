#pragma once
// The settings file's reader and writer. It reads a hand-edited file the way the Windows
// private-profile functions do (see IniFile::Find), but keeps the whole file: every line it does
// not change is written back byte for byte, so comments, unknown keys and hand-made lines
// survive a save. A file in UTF-16 with a byte-order mark is read through code page 936 and
// written back in UTF-16 of the same byte order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/app/file_system.h"

namespace tintara {

// What the settings load reads keys through, with the profile functions' meaning: the
// fallback when the key is missing or has no value.
class IniReader {
 public:
  virtual ~IniReader() = default;
  virtual std::string GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const = 0;
  virtual int GetInt(std::string_view section, std::string_view key, int fallback) const = 0;
};

class IniFile : public IniReader {
 public:
  // The form the file's text is held in; a file is written in the form it was read in.
  enum class Encoding { kGbk, kUtf16Le, kUtf16Be };

  IniFile() = default;
  // Parses a file's bytes: UTF-16 after its byte-order mark, GBK otherwise; any bytes at all
  // are accepted.
  explicit IniFile(std::string_view bytes);

  // Loads the file at `path`. A missing file gives an empty IniFile. A file that exists but
  // cannot be read also gives an empty one, marked so that WriteTo refuses to replace it.
  static IniFile ReadFrom(const fs::Path& path);

  // Serialises and replaces the file in one step (temporary file, then a move). False when the
  // write failed, or when this IniFile stands for a file that could not be read: writing would
  // replace the user's file by one that holds only what this program knows.
  bool WriteTo(const fs::Path& path) const;

  bool ReadFailed() const { return read_failed_; }
  Encoding GetEncoding() const { return encoding_; }

  // The value (GBK) of the first key of that name in the first section of that name, names
  // compared without regard to ASCII letter case. A section header's name runs to the last ']'
  // on its line; a line ends at LF, CR LF or a lone CR; a line holding no '=' is a key without
  // a value. The value is trimmed of spaces and tabs, then loses one pair of matching quotes
  // around it (double or single). nullopt when there is no such key or it has no value.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const override;
  // Reads the value as decimal: blanks, an optional sign, the leading digits, the rest ignored;
  // a value without leading digits reads 0, one beyond the int range the nearest bound (not
  // the wrapped number the platform gives, which would pass a huge stored colour as a small
  // one). `fallback` when Find has no value or the value is empty.
  int GetInt(std::string_view section, std::string_view key, int fallback) const override;

  // Sets the value of the first matching key in place (a key without a value gets one); a
  // missing key is added after the last line of its section that is not blank, a missing
  // section at the end of the file. Added lines end as the file's first line does (CR LF in a
  // file without line ends). Line ends in `value` are dropped: a value is one line. A value
  // that would not read back as it is (blanks at its ends, or quotes around it) is written in
  // quotes. Section and key are plain names, without brackets, '=' or surrounding blanks.
  void SetString(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int value);

  std::string Serialize() const;

 private:
  enum class LineKind { kOther, kSection, kKey };

  struct Line {
    std::string text;      // GBK, without its line end
    std::string_view end;  // "", "\n", "\r\n" or "\r"
    // A file that is not GBK: the line's text as the file holds it, written back as it is
    // while `text` is unchanged, so characters GBK cannot hold survive. Empty otherwise.
    std::optional<std::string> original;
    LineKind kind = LineKind::kOther;
    // kSection: the name; kKey: the key name. Offsets into `text`.
    std::size_t name_begin = 0;
    std::size_t name_end = 0;
    // kKey with a value: the trimmed value with its quotes (`quote` is the quote character,
    // or 0), and the value as read, inside them.
    bool has_value = false;
    char quote = 0;
    std::size_t raw_value_begin = 0;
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

  void ParseGbk(std::string_view bytes);
  void ParseUtf16(std::string_view units);
  static Line ParseLine(std::string text, std::string_view end, bool first);
  // Appends a parsed line and indexes it. `section` is the section it belongs to, null before
  // the first header and in a repeated section, whose lines are never read; a header updates it.
  void AddLine(Line line, SectionIndex*& section);
  // The line end of lines this program adds.
  std::string_view NewLineEnd() const;
  // Only a GBK file's first line can start with a UTF-8 byte-order mark.
  bool MayStartWithUtf8Bom(std::size_t index) const;
  // Inserts a key line into `section` at its append position (a new line, so every later line
  // number moves up by one).
  void InsertKeyLine(SectionIndex& section, std::string_view key, std::string text);
  // The last line needs a line end before anything follows it.
  void EndLineBefore(std::size_t at);
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  void AppendEncoded(std::string_view gbk, std::string& out) const;

  std::vector<Line> lines_;
  std::unordered_map<std::string, SectionIndex> sections_;
  Encoding encoding_ = Encoding::kGbk;
  std::string_view line_end_;  // the file's first line end; empty while it has none
  std::string odd_byte_;       // UTF-16 only: a last byte that makes no whole unit, kept
  bool read_failed_ = false;
};

}  // namespace tintara
