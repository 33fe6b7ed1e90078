// The settings file's load and save against reading and writing the same bytes, in two views:
// a plain read and write in place (the bare file access), and a plain read with the atomic
// write the program uses (temporary file, flush, move), which is what the INI handling adds to.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

void BM_LoadAndSaveSettingsFile(benchmark::State& state) {
  const SettingsFileFixture file;
  for (auto _ : state) {
    Settings settings;
    SettingsFileLoadResult loaded = LoadSettingsFile(file.Path(), settings);
    benchmark::DoNotOptimize(SaveSettingsFile(file.Path(), settings, loaded.ini));
  }
}
BENCHMARK(BM_LoadAndSaveSettingsFile);

// Reads the file plainly and writes its bytes back with `write`.
template <typename Write>
void TimeReadAndWrite(benchmark::State& state, Write write) {
  const SettingsFileFixture file;
  for (auto _ : state) {
    const std::string bytes = bench::PlainRead(file.Path());
    benchmark::DoNotOptimize(write(file.Path(), bytes));
  }
}

void BM_PlainReadAndWrite(benchmark::State& state) { TimeReadAndWrite(state, bench::PlainWrite); }
BENCHMARK(BM_PlainReadAndWrite);

void BM_PlainReadAndAtomicWrite(benchmark::State& state) {
  TimeReadAndWrite(state, [](const std::string& path, std::string_view bytes) {
    return static_cast<bool>(fs::WriteFileReplacing(path, bytes));
  });
}
BENCHMARK(BM_PlainReadAndAtomicWrite);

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
