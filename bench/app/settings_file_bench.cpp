// The settings file's load and save against a plain read and write of the same bytes: the INI
// handling may cost at most three times the bare file access.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

void BM_ReadAndWriteSameBytes(benchmark::State& state) {
  const SettingsFileFixture file;
  for (auto _ : state) {
    const std::optional<std::string> bytes = fs::ReadFile(file.Path());
    benchmark::DoNotOptimize(fs::WriteFileReplacing(file.Path(), *bytes));
  }
}
BENCHMARK(BM_ReadAndWriteSameBytes);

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
