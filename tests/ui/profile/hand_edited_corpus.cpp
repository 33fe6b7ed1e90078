#include "profile/hand_edited_corpus.h"

#include <windows.h>

#include <cctype>
#include <random>
#include <string_view>

#include "support/utf16_file.h"

namespace tintara::ui {
namespace {

constexpr UINT kGbk = 936;

// Keys of every reading rule of the settings file, and keys of double-byte names, some of whose
// trail bytes are '\\' (0x955C), '[' (0x815B) and ']' (0x815D).
constexpr CorpusKey kKeys[] = {
    {"Setting", "IsFirstRun"},
    {"Setting", "IsTopMost"},
    {"Setting", "CloseToolTip"},
    {"Setting", "ConfirmBeforeExit"},
    {"Setting", "AutoBackupDataTimes"},
    {"Setting", "TotalUndoNum"},
    {"Setting", "ZoomSize"},
    {"Setting", "ZoomWidth"},
    {"Setting", "GetColorModifiers"},
    {"Setting", "GetColorVirtualKeyCode"},
    {"Setting", "BackgroundPath"},
    {"Setting", "ClipboardColorFormat"},
    {"Setting", "DefaultAddToColorType"},
    {"Other", "WindowLeft"},
    {"Other", "ChangingTestTextColor"},
    {"Other", "TestColor"},
    {"Other", "CommixUpColor"},
    {"Other", "CommixUpColorRate"},
    {"GotColor", "CurActiveGetColorButton"},
    {"GotColor", "GetColor1"},
    {"GotColor", "GetColor3"},
    {"SavedColor", "CurSavePos"},
    {"Extra\x81\x5D", "\x95\x5C"},
    {"Extra\x81\x5D", "k\x81\x5B"},
    {"\x95\x5C\x81\x5D", "k"},
};

// Headers as people write them, some of which name no section of the program.
constexpr std::string_view kHeaderForms[] = {
    "[%]",  "[%]",  "[%]", "[%]",  " [%]", "\t[%] ", "[ % ]", "[%] ; see [notes]",
    "[%]x", "[%]]", "[%",  "[[%]",
};

constexpr std::string_view kNumbers[] = {
    "0",          "1",          "2",           "3",        "4",          "6",          "7",
    "12",         "16",         "30",          "31",       "39",         "40",         "64",
    "65",         "100",        "101",         "131",      "255",        "300",        "301",
    "65535",      "65536",      "16777215",    "16777216", "2147483647", "2147483648", "4294967295",
    "4294967296", "4294967297", "99999999999",
};
constexpr std::string_view kSigns[] = {"", "", "", "", "-", "+", "--", "+-", "- "};
constexpr std::string_view kLeadingZeros[] = {"", "", "", "0", "00", "0000000000"};
constexpr std::string_view kTrailing[] = {
    "", "", "", "", "abc", " 5", "px", " ; note", ".5", ",1", "\t", "\x95\x5C", "=1", "\"",
};
constexpr std::string_view kWords[] = {
    "false",     "true", "W",   "yes", "0x10", "0X1F", "1e3", "\xA3\xB5" /* full-width 5 */,
    "-\xA3\xB5", "#7",   "$10", "+",   "-",
};
constexpr std::string_view kTexts[] = {
    "C:\\pic\\a b.bmp",
    "%R,%G,%B",
    "#%HR%HG%HB",
    "我的颜色",
    "\x95\x5C\x81\x5B\x81\x5D",
    "a=b",
    "[not a section]",
    "; not a comment",
    "x\\",
    "D:\\图片\\背景.bmp",
    // Bytes that are no GBK character, in the middle of a value: the platform makes a '?' of a
    // lead byte and the byte after it, which before a blank, quote, '=' or line end would
    // change the line around it, not only the value.
    "bad\x81\x30gbk",
};
constexpr std::string_view kCommentMarks[] = {";", "#", "//"};
constexpr std::string_view kBlanks[] = {"", "", "", " ", "  ", "\t", " \t "};
constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r"};

// No byte 0x1A and no UTF-8 byte-order mark: under wine the profile functions end a file at 0x1A
// and decode the file as UTF-8 after such a mark, which Windows does not do, so neither can be
// compared.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : random_(seed) {}

  CorpusFile File(std::size_t index) {
    CorpusFile file;
    const std::size_t ends = Below(std::size(kLineEnds) + 1);  // the last: mixed
    const auto line_end = [&] {
      return ends < std::size(kLineEnds) ? kLineEnds[ends] : Pick(kLineEnds);
    };
    std::string text;
    if (Chance(80)) text += Header(Pick(kKeys).section) + std::string(line_end());
    const std::size_t lines = 8 + Below(32);
    for (std::size_t i = 0; i < lines; ++i) {
      text += Line();
      text += line_end();
    }
    if (Chance(20)) text += Line();  // no end on the last line
    const std::size_t form = Below(10);
    file.description = "file " + std::to_string(index) +
                       (form == 0   ? ", UTF-16LE"
                        : form == 1 ? ", UTF-16BE"
                                    : ", GBK");
    file.bytes = form < 2 ? Utf16(text, form == 1) : text;
    return file;
  }

 private:
  std::size_t Below(std::size_t n) { return random_() % n; }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

  std::string Line() {
    const std::size_t kind = Below(100);
    if (kind < 12) return Header(Pick(kKeys).section);
    if (kind < 16) return std::string(Pick(kBlanks));
    if (kind < 20) return std::string(Pick(kCommentMarks)) + " " + Pick(kKeys).key + "=1";
    return KeyLine(Pick(kKeys).key);
  }

  std::string Header(std::string_view section) {
    std::string header(Pick(kHeaderForms));
    header.replace(header.find('%'), 1, Spelling(section));
    return header;
  }

  // The name with its ASCII letters in a random case now and then.
  std::string Spelling(std::string_view name) {
    std::string spelled(name);
    if (!Chance(25)) return spelled;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(spelled[i]);
      if (c >= 0x80) {
        ++i;  // a double-byte character stays as it is
      } else if (std::isalpha(c) && Chance(50)) {
        spelled[i] = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
      }
    }
    return spelled;
  }

  std::string KeyLine(std::string_view key) {
    std::string line = std::string(Pick(kBlanks)) + Spelling(key) + std::string(Pick(kBlanks));
    if (Chance(6)) return line;  // a key without '='
    return line + "=" + std::string(Pick(kBlanks)) + Value() + std::string(Pick(kBlanks));
  }

  std::string Value() {
    const std::size_t kind = Below(100);
    std::string value;
    if (kind < 45) {
      value = std::string(Pick(kSigns)) + std::string(Pick(kLeadingZeros)) +
              std::string(Pick(kNumbers)) + std::string(Pick(kTrailing));
    } else if (kind < 58) {
      value = Pick(kWords);
    } else if (kind < 72) {
      value = Pick(kTexts);
    } else if (kind < 76) {
      value = std::string(20 + Below(30), '0') + std::string(Pick(kNumbers));
    } else if (kind < 80) {
      for (std::size_t n = 50 + Below(300); n > 0; --n) value += Pick(kTexts);
    } else if (kind < 84) {
      value = "";
    } else {
      const std::string inner =
          Chance(50) ? std::string(Pick(kNumbers)) : std::string(Pick(kTexts));
      constexpr std::string_view kQuotings[] = {"\"%\"",   "'%'",       "\"%'", "\"%", "%\"",
                                                "\" % \"", "\"\"%\"\"", "\"",   "''",  "' %'"};
      value = Pick(kQuotings);
      if (const std::size_t at = value.find('%'); at != std::string::npos) {
        value.replace(at, 1, inner);
      }
    }
    return value;
  }

  // As Notepad saves it "Unicode" (or "Unicode big endian"), with characters GBK cannot hold in
  // a comment and a value now and then.
  std::string Utf16(std::string_view gbk, bool big_endian) {
    std::wstring wide(gbk.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(kGbk, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    if (Chance(40)) {
      wide = L"; 한국어 주석\r\n[Setting]\r\nBackgroundPath=C:\\한\\\U0001F600.bmp\r\n" + wide;
    }
    return testing::Utf16File<wchar_t>(wide, big_endian);
  }

  // Raw output only: the distributions of <random> differ between libraries.
  std::mt19937 random_;
};

}  // namespace

std::vector<CorpusFile> MakeHandEditedCorpus(std::size_t count, std::uint32_t seed) {
  Generator generator(seed);
  std::vector<CorpusFile> corpus;
  corpus.reserve(count);
  for (std::size_t i = 0; i < count; ++i) corpus.push_back(generator.File(i));
  return corpus;
}

std::span<const CorpusKey> CorpusKeys() { return kKeys; }

}  // namespace tintara::ui
