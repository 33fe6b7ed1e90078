// The settings file's load and save against reading and writing the same bytes, in two views:
// a plain read and write in place (the bare file access), and a plain read with the atomic
// write the program uses (temporary file, flush, move), which is what the INI handling adds to.
// A third view is an independent INI implementation doing the same: GLib's GKeyFile. All take
// turns in one benchmark, so the disk's state falls on all of them alike.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glib.h>

#include "bench/figure_main.h"
#include "bench/plain_file.h"
#include "core/app/file_system.h"
#include "core/app/settings.h"

namespace tintara {
namespace {

constexpr int kUnknownKeys = 1000;

// Every key of the program, with a thousand it does not know at the head of its busiest
// section, so each lookup walks past them.
std::string SettingsFileBytes() {
  std::string unknown = "[Setting]\r\n";
  for (int i = 0; i < kUnknownKeys; ++i) {
    unknown +=
        "UnknownKey" + std::to_string(i) + "=some value of plugin " + std::to_string(i) + "\r\n";
  }
  IniFile ini(unknown);
  StoreSettings(Settings{}, ini);
  return ini.Serialize();
}

// The program's own keys as (section, key), in the order its store writes them.
std::vector<std::pair<std::string, std::string>> ProgramKeys() {
  IniFile ini("");
  StoreSettings(Settings{}, ini);
  std::vector<std::pair<std::string, std::string>> keys;
  std::istringstream lines(ini.Serialize());
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
      keys.emplace_back(section, line.substr(0, equals));
    }
  }
  return keys;
}

class SettingsFileFixture {
 public:
  explicit SettingsFileFixture(const std::string& name)
      : path_((std::filesystem::temp_directory_path() /
               ("tintara-bench-" + std::to_string(::getpid()) + "-" + name + ".ini"))
                  .string()) {
    fs::WriteFileReplacing(path_, SettingsFileBytes());
  }
  ~SettingsFileFixture() { fs::RemoveFile(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// <chrono> does not build with the GBK execution character set.
double Seconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The sides take turns within every iteration, each first in its turn: run one after the
// other, each side's writes would meet the disk's flushes of the side before. GLib's key file
// gets a copy of its own, which it writes back in its own form.
void BM_SettingsFileInTurns(benchmark::State& state) {
  const SettingsFileFixture file("ours");
  const SettingsFileFixture glib_file("glib");
  const std::vector<std::pair<std::string, std::string>> keys = ProgramKeys();
  const auto load_and_save = [&] {
    Settings settings;
    SettingsFileLoadResult loaded = LoadSettingsFile(file.Path(), settings);
    benchmark::DoNotOptimize(SaveSettingsFile(file.Path(), settings, loaded.ini));
  };
  const auto read_and_write = [&] {
    const std::string bytes = bench::PlainRead(file.Path());
    benchmark::DoNotOptimize(bench::PlainWrite(file.Path(), bytes));
  };
  const auto read_and_atomic_write = [&] {
    const std::string bytes = bench::PlainRead(file.Path());
    benchmark::DoNotOptimize(static_cast<bool>(fs::WriteFileReplacing(file.Path(), bytes)));
  };
  // Every key of the program read and set again, the rest kept, and the file saved, as the
  // program's load and save do.
  bool key_file_read = true;
  const auto key_file_load_and_save = [&] {
    GKeyFile* key_file = g_key_file_new();
    key_file_read = g_key_file_load_from_file(key_file, glib_file.Path().c_str(),
                                              G_KEY_FILE_KEEP_COMMENTS, nullptr);
    if (key_file_read) {
      for (const auto& [section, key] : keys) {
        gchar* value = g_key_file_get_value(key_file, section.c_str(), key.c_str(), nullptr);
        g_key_file_set_value(key_file, section.c_str(), key.c_str(), value ? value : "");
        g_free(value);
      }
      benchmark::DoNotOptimize(
          g_key_file_save_to_file(key_file, glib_file.Path().c_str(), nullptr));
    }
    g_key_file_free(key_file);
  };
  const std::function<void()> sides[] = {load_and_save, read_and_write, read_and_atomic_write,
                                         key_file_load_and_save};
  double seconds[std::size(sides)] = {};
  std::size_t turn = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(sides); ++i) {
      const std::size_t side = (turn + i) % std::size(sides);
      const double start = Seconds();
      sides[side]();
      seconds[side] += Seconds() - start;
    }
    ++turn;
  }
  if (!key_file_read) state.SkipWithError("GLib could not read the settings file");
  const char* const names[] = {"ours", "read_write", "read_atomic_write", "glib_key_file"};
  for (std::size_t side = 0; side < std::size(sides); ++side) {
    state.counters[names[side]] =
        benchmark::Counter(seconds[side], benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_SettingsFileInTurns)->Unit(benchmark::kMicrosecond);

const bench::Figures kFigures{
    {{"settings load+save", "plain read + write in place", bench::ComparatorKind::kFloor, "us",
      "ratio<=3"},
     "BM_SettingsFileInTurns:ours",
     "BM_SettingsFileInTurns:read_write"},
    {{"settings load+save", "plain read + atomic write (temp, flush, move)",
      bench::ComparatorKind::kFloor, "us", "-"},
     "BM_SettingsFileInTurns:ours",
     "BM_SettingsFileInTurns:read_atomic_write"},
    {{"settings load+save", "GLib GKeyFile: load, every key got and set, save",
      bench::ComparatorKind::kIndependent, "us", "-"},
     "BM_SettingsFileInTurns:ours",
     "BM_SettingsFileInTurns:glib_key_file"},
};

// The same work without the disk: what the INI handling itself costs.
void BM_ParseLoadStoreSerialize(benchmark::State& state) {
  const std::string bytes = SettingsFileBytes();
  for (auto _ : state) {
    IniFile ini(bytes);
    Settings settings;
    LoadSettings(ini, settings);
    StoreSettings(settings, ini);
    benchmark::DoNotOptimize(ini.Serialize());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseLoadStoreSerialize);

}  // namespace
}  // namespace tintara
