// The settings reader of the core against GetPrivateProfileStringA and GetPrivateProfileIntA, on
// a generated corpus of hand-edited files: every value the corpus writes, and every setting the
// load makes of it under the same reading rules, must come out the same; so must the settings
// the platform reads back from the file the save writes. Only the reader's deliberate
// departures from the platform are let through, each counted and named in the output.

#include <windows.h>

#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "core/app/ini_file.h"
#include "core/app/settings.h"
#include "core/text/gbk.h"
#include "driver/files.h"
#include "profile/hand_edited_corpus.h"

namespace tintara {
namespace {

constexpr std::size_t kCorpusSize = 300;
constexpr std::uint32_t kCorpusSeed = 20100815;
constexpr int kShownDifferences = 12;
constexpr char kAbsent[] = "<absent>";
constexpr int kIntFallback = -7777;
constexpr DWORD kValueBuffer = 1 << 16;
// Wine reads a number through a buffer of 30 characters, so it sees only the first 29 of a
// longer value; Windows reads it whole. A number whose digits run past them is no reference.
constexpr std::size_t kWineNumberLength = 29;

// The reader's documented departures from the platform.
enum class Departure {
  kOverflow,    // a number beyond the int range gives the nearest bound; the platform wraps
  kInvalidGbk,  // bytes that are no GBK character are kept; the platform makes them '?'
  kLongNumber,  // see kWineNumberLength
  // Wine reads "0x10" as 16; what Windows does is not shown here, so the reader stays decimal
  // (0), as the settings file is written.
  kHexPrefix,
};
constexpr const char* kDepartureNames[] = {
    "number beyond the int range", "bytes that are no GBK character",
    "number longer than wine reads", "number with a 0x prefix"};

using DepartureCounts = std::array<int, std::size(kDepartureNames)>;

bool HasInvalidGbk(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    const std::size_t length = gbk::CharLength(text, pos);
    if (length == 1 && c > 0x80 && c < 0xFF) return true;
    pos += length;
  }
  return false;
}

// Whether the platform's integer reading of `text` departs from ours by design.
std::optional<Departure> IntDeparture(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  if (text.substr(pos, 2) == "0x" || text.substr(pos, 2) == "0X") return Departure::kHexPrefix;
  long long magnitude = 0;
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kLimit + 1);
  }
  if (magnitude > (negative ? kLimit : kLimit - 1)) return Departure::kOverflow;
  if (pos > kWineNumberLength) return Departure::kLongNumber;
  return std::nullopt;
}

std::string Escaped(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (u < 0x20 || u >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      shown += hex;
    } else {
      shown += c;
    }
  }
  return shown;
}

// The platform's profile functions on one file, as a reader the settings load can use. Where a
// value is one of the documented departures, our own reading of it stands in (and is counted).
class PlatformProfile final : public IniReader {
 public:
  PlatformProfile(std::string path, const IniFile& ours, DepartureCounts& departures)
      : path_(std::move(path)), ours_(ours), departures_(departures) {}

  std::string String(std::string_view section, std::string_view key,
                     std::string_view fallback) const {
    std::string value(kValueBuffer, '\0');
    const DWORD length = GetPrivateProfileStringA(
        std::string(section).c_str(), std::string(key).c_str(), std::string(fallback).c_str(),
        value.data(), kValueBuffer, path_.c_str());
    value.resize(length);
    return value;
  }

  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const override {
    if (HasInvalidGbk(ours_.GetString(section, key, fallback))) {
      ++departures_[static_cast<int>(Departure::kInvalidGbk)];
      return ours_.GetString(section, key, fallback);
    }
    return String(section, key, fallback);
  }

  int GetInt(std::string_view section, std::string_view key, int fallback) const override {
    if (const std::optional<Departure> departure = IntDeparture(String(section, key, ""))) {
      ++departures_[static_cast<int>(*departure)];
      return ours_.GetInt(section, key, fallback);
    }
    return static_cast<int>(GetPrivateProfileIntA(
        std::string(section).c_str(), std::string(key).c_str(), fallback, path_.c_str()));
  }

 private:
  std::string path_;
  const IniFile& ours_;
  DepartureCounts& departures_;
};

// The settings as the lines the save writes, to show which keys differ.
std::string SettingsLines(const Settings& settings, const SettingsLoadResult& result) {
  IniFile written;
  StoreSettings(settings, written);
  std::string lines = written.Serialize();
  for (const MessageId message : result.messages) {
    lines += "message " + std::to_string(message) + "\r\n";
  }
  return lines;
}

std::string LinesThatDiffer(const std::string& ours, const std::string& theirs) {
  std::istringstream a(ours), b(theirs);
  std::string shown;
  for (;;) {
    std::string line_a, line_b;
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return shown;
    if (line_a != line_b) {
      shown += "  ours: " + Escaped(line_a) + "\n  platform: " + Escaped(line_b) + "\n";
    }
  }
}

class ProfileFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The corpus is GBK, which the A functions read in the system's code page.
    ASSERT_EQ(GetACP(), 936u) << "run with a Chinese locale (LANG=zh_CN.UTF-8)";
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    directory_ = ui::JoinPath(temp, L"tintara-profile-" + std::to_wstring(GetCurrentProcessId()));
    ui::RemoveTree(directory_);
    ASSERT_TRUE(ui::MakeDirectories(directory_));
  }
  void TearDown() override { ui::RemoveTree(directory_); }

  // Writes the bytes as a file of its own name and gives its path for the A functions.
  std::string Place(std::string_view name, std::string_view bytes) {
    const std::wstring path = ui::JoinPath(directory_, std::wstring(name.begin(), name.end()));
    EXPECT_TRUE(ui::WriteFileBytes(path, bytes));
    return std::string(path.begin(), path.end());  // the temporary folder's path is ASCII
  }

  void Differ(const ui::CorpusFile& file, const std::string& what) {
    if (++differences_ <= kShownDifferences) {
      ADD_FAILURE() << file.description << ": " << what << "\n--- file:\n" << Escaped(file.bytes);
    }
  }

  std::wstring directory_;
  int differences_ = 0;
  DepartureCounts departures_{};
};

TEST_F(ProfileFunctionsTest, HandEditedFilesReadAsThePlatformReadsThem) {
  const std::vector<ui::CorpusFile> corpus = ui::MakeHandEditedCorpus(kCorpusSize, kCorpusSeed);
  int values = 0;
  int present = 0;
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    const ui::CorpusFile& file = corpus[i];
    const std::string path = Place("hand" + std::to_string(i) + ".ini", file.bytes);
    IniFile ours(file.bytes);
    const PlatformProfile platform(path, ours, departures_);

    for (const ui::CorpusKey& key : ui::CorpusKeys()) {
      ++values;
      const std::string our_text = ours.GetString(key.section, key.key, kAbsent);
      const std::string their_text = platform.String(key.section, key.key, kAbsent);
      if (our_text != kAbsent) ++present;
      const std::string where = std::string("[") + key.section + "] " + key.key + ": ";
      if (HasInvalidGbk(our_text)) {
        ++departures_[static_cast<int>(Departure::kInvalidGbk)];
      } else if (our_text != their_text) {
        Differ(file, where + "text ours \"" + Escaped(our_text) + "\", platform \"" +
                         Escaped(their_text) + "\"");
      }
      const int our_number = ours.GetInt(key.section, key.key, kIntFallback);
      const int their_number = platform.GetInt(key.section, key.key, kIntFallback);
      if (our_number != their_number) {
        Differ(file, where + "number ours " + std::to_string(our_number) + ", platform " +
                         std::to_string(their_number));
      }
    }

    Settings our_settings, their_settings;
    const SettingsLoadResult our_result = LoadSettings(ours, our_settings);
    const SettingsLoadResult their_result = LoadSettings(platform, their_settings);
    const std::string our_lines = SettingsLines(our_settings, our_result);
    const std::string their_lines = SettingsLines(their_settings, their_result);
    if (our_lines != their_lines) {
      Differ(file, "settings differ:\n" + LinesThatDiffer(our_lines, their_lines));
    }

    // What the save writes, read by the platform, is the settings that were saved.
    StoreSettings(our_settings, ours);
    const std::string saved = ours.Serialize();
    const IniFile saved_ours(saved);
    const PlatformProfile saved_platform(Place("saved" + std::to_string(i) + ".ini", saved),
                                         saved_ours, departures_);
    Settings reread;
    const SettingsLoadResult reread_result = LoadSettings(saved_platform, reread);
    const std::string reread_lines = SettingsLines(reread, reread_result);
    const std::string saved_lines = SettingsLines(our_settings, {});
    if (reread_lines != saved_lines) {
      Differ(file, "the saved file reads back otherwise:\n" +
                       LinesThatDiffer(saved_lines, reread_lines) + "--- saved:\n" +
                       Escaped(saved));
    }
  }
  std::printf("%zu files, %d values compared (%d present in their file), %d differences\n",
              corpus.size(), values, present, differences_);
  for (std::size_t i = 0; i < departures_.size(); ++i) {
    std::printf("  let through as a deliberate departure: %d x %s\n", departures_[i],
                kDepartureNames[i]);
  }
  EXPECT_EQ(differences_, 0);
}

}  // namespace
}  // namespace tintara
