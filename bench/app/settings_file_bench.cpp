// The settings file's load and save against reading and writing the same bytes, in two views:
// a plain read and write in place (the bare file access), and a plain read with the atomic
// write the program uses (temporary file, flush, move), which is what the INI handling adds to.
// The three take turns in one benchmark, so the disk's state falls on all of them alike.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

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
    unknown += "UnknownKey" + std::to_string(i) + "=some value of plugin " + std::to_string(i) +
               "\r\n";
  }
  IniFile ini(unknown);
  StoreSettings(Settings{}, ini);
  return ini.Serialize();
}

class SettingsFileFixture {
 public:
  SettingsFileFixture()
      : path_((std::filesystem::temp_directory_path() /
               ("tintara-bench-" + std::to_string(::getpid()) + ".ini"))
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

// The three sides take turns within every iteration, each first in its turn: run one after
// the other, each side's writes would meet the disk's flushes of the side before.
void BM_SettingsFileInTurns(benchmark::State& state) {
  const SettingsFileFixture file;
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
  const std::function<void()> sides[] = {load_and_save, read_and_write, read_and_atomic_write};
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
  const char* const names[] = {"ours", "read_write", "read_atomic_write"};
  for (std::size_t side = 0; side < std::size(sides); ++side) {
    state.counters[names[side]] = benchmark::Counter(seconds[side], benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_SettingsFileInTurns)->Unit(benchmark::kMicrosecond);

const bench::Figures kFigures{
    {{"settings load+save", "plain read + write in place", bench::ComparatorKind::kFloor, "us",
      "ratio<=3"},
     "BM_SettingsFileInTurns:ours", "BM_SettingsFileInTurns:read_write"},
    {{"settings load+save", "plain read + atomic write (temp, flush, move)",
      bench::ComparatorKind::kFloor, "us", "-"},
     "BM_SettingsFileInTurns:ours", "BM_SettingsFileInTurns:read_atomic_write"},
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
