// The per-command costs of the small stores: history steps and adding to a full saved-colour
// list, which must stay flat however long the program runs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "core/collection/color_history.h"
#include "core/collection/saved_color_list.h"

namespace tintara {
namespace {

void BM_HistoryPushAtNewest(benchmark::State& state) {
  ColorHistory history;
  history.SetCapacity(ColorHistory::kMaxCapacity);
  ColorValue color = 0;
  for (auto _ : state) history.Push(++color & kMaxColorValue);
  benchmark::DoNotOptimize(history.Current());
}

void BM_HistoryBackAndForward(benchmark::State& state) {
  ColorHistory history;
  history.SetCapacity(ColorHistory::kMaxCapacity);
  for (ColorValue c = 0; c < 100; ++c) history.Push(c);
  for (auto _ : state) {
    for (int i = 0; i < 32; ++i) benchmark::DoNotOptimize(history.Back());
    for (int i = 0; i < 32; ++i) benchmark::DoNotOptimize(history.Forward());
  }
  state.SetItemsProcessed(state.iterations() * 64);
}

void BM_SavedColorAddToFullList(benchmark::State& state) {
  const std::string path = "/tmp/tintara_stores_bench_" + std::to_string(::getpid()) + ".dat";
  SavedColorList list(path, /*dontSaveColor=*/true);
  ColorValue color = 0;
  while (list.Length() < SavedColorList::kCapacity) list.Add(color++);
  for (auto _ : state) list.Add(color++ & kMaxColorValue);
  benchmark::DoNotOptimize(list.Length());
}

BENCHMARK(BM_HistoryPushAtNewest);
BENCHMARK(BM_HistoryBackAndForward);
BENCHMARK(BM_SavedColorAddToFullList);

}  // namespace
}  // namespace tintara
