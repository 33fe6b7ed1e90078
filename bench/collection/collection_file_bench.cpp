// Loading and saving a large collection against reading and writing the same bytes in the same
// run, at three sizes, so that both the overhead and the growth can be read off. The load is
// set against a plain read; the save against a plain write in place and against the atomic
// write the program uses (temporary file, flush, move). The program
// loads its collection once, at start-up, and saves it once, at the end, with none of it in
// the processor's caches; so before every iteration the caches are filled with other bytes.
// Otherwise the smaller sizes would run from the cache and the larger ones from memory, and
// the growth would measure the cache size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/figure_main.h"
#include "bench/plain_file.h"
#include "core/app/file_system.h"
#include "core/collection/collection_file.h"

namespace tintara {
namespace {

// Three times the last-level cache of the machines this runs on.
constexpr size_t kEvictionBytes = 96u << 20;
std::vector<unsigned char> eviction_bytes(kEvictionBytes);

// Writes and reads back a buffer larger than the caches, untimed, so that the next iteration
// starts with cold caches.
void EvictCaches(benchmark::State& state) {
  state.PauseTiming();
  unsigned sum = 0;
  for (size_t i = 0; i < eviction_bytes.size(); i += 64) {
    eviction_bytes[i] = static_cast<unsigned char>(eviction_bytes[i] + 1);
    sum += eviction_bytes[i];
  }
  benchmark::DoNotOptimize(sum);
  state.ResumeTiming();
}

ColorCollection MakeCollection(int groups, int colorsPerGroup) {
  ColorCollection collection;
  for (int g = 0; g < groups; ++g) {
    const std::string name = "收藏组" + std::to_string(g);
    collection.CreateGroup(name);
    ColorGroup* group = collection.FindGroup(name);
    for (int c = 0; c < colorsPerGroup; ++c) {
      group->Append(static_cast<ColorValue>((g * 7919u + c * 104729u) % (kMaxColorValue + 1)));
    }
  }
  return collection;
}

std::string BenchPath(benchmark::State& state) {
  return "/tmp/tintara_stores_bench_" + std::to_string(::getpid()) + "_" +
         std::to_string(state.range(0)) + ".tcf";
}

// Writes the collection of the benchmark's size and returns its path and size in bytes.
std::string PrepareFile(benchmark::State& state, std::string* bytes = nullptr) {
  const std::string text = SerializeCollection(
      MakeCollection(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  const std::string path = BenchPath(state);
  if (!fs::WriteFileReplacing(path, text)) state.SkipWithError("cannot write the bench file");
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
  if (bytes) *bytes = text;
  return path;
}

void Finish(benchmark::State& state, const std::string& path, size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  fs::RemoveFile(path);
}

// Times `load` into a fresh collection per iteration; freeing the groups is no part of it.
template <typename Load>
void TimeLoads(benchmark::State& state, Load load) {
  std::string text;
  const std::string path = PrepareFile(state, &text);
  for (auto _ : state) {
    EvictCaches(state);
    auto collection = std::make_unique<ColorCollection>();
    load(path, text, *collection);
    benchmark::DoNotOptimize(collection->GroupCount());
    state.PauseTiming();
    collection.reset();
    state.ResumeTiming();
  }
  Finish(state, path, text.size());
}

void BM_LoadCollection(benchmark::State& state) {
  TimeLoads(state, [](const std::string& path, const std::string&, ColorCollection& collection) {
    LoadCollectionFile(path, collection);
  });
}

// The load without the file: how this code alone grows with the collection.
void BM_MergeText(benchmark::State& state) {
  TimeLoads(state, [](const std::string&, const std::string& text, ColorCollection& collection) {
    MergeCollectionText(text, collection);
  });
}

void BM_PlainRead(benchmark::State& state) {
  std::string text;
  const std::string path = PrepareFile(state, &text);
  for (auto _ : state) {
    EvictCaches(state);
    benchmark::DoNotOptimize(bench::PlainRead(path));
  }
  Finish(state, path, text.size());
}

void BM_SaveCollection(benchmark::State& state) {
  const ColorCollection collection =
      MakeCollection(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string path = BenchPath(state);
  for (auto _ : state) {
    EvictCaches(state);
    benchmark::DoNotOptimize(SaveCollectionFile(path, collection));
  }
  Finish(state, path, SerializeCollection(collection).size());
}

// Writes the serialised collection with `write` per iteration.
template <typename Write>
void TimeWrites(benchmark::State& state, Write write) {
  const std::string text = SerializeCollection(
      MakeCollection(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  const std::string path = BenchPath(state);
  for (auto _ : state) {
    EvictCaches(state);
    benchmark::DoNotOptimize(write(path, text));
  }
  Finish(state, path, text.size());
}

void BM_PlainWrite(benchmark::State& state) { TimeWrites(state, bench::PlainWrite); }

void BM_AtomicWrite(benchmark::State& state) {
  TimeWrites(state, [](const std::string& path, std::string_view text) {
    return static_cast<bool>(fs::WriteFileReplacing(path, text));
  });
}

// 1,000 groups of 1,000 colours (about 8 MB) and twice as many groups; half as many as well,
// to tell the growth of this code from that of the caches, which the comparators show.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({500, 1000})
      ->Args({1000, 1000})
      ->Args({2000, 1000})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

BENCHMARK(BM_LoadCollection)->Apply(Sizes);
BENCHMARK(BM_MergeText)->Apply(Sizes);
BENCHMARK(BM_PlainRead)->Apply(Sizes);
BENCHMARK(BM_SaveCollection)->Apply(Sizes);
BENCHMARK(BM_PlainWrite)->Apply(Sizes);
BENCHMARK(BM_AtomicWrite)->Apply(Sizes);

const bench::Figures kFigures{
    {{"collection load, 1M colours", "plain read of the file", bench::ComparatorKind::kFloor, "ms",
      "ratio<=4"},
     "BM_LoadCollection/1000/1000/real_time",
     "BM_PlainRead/1000/1000/real_time"},
    {{"collection save, 1M colours", "plain write in place", bench::ComparatorKind::kFloor, "ms",
      "ratio<=4"},
     "BM_SaveCollection/1000/1000/real_time",
     "BM_PlainWrite/1000/1000/real_time"},
    {{"collection save, 1M colours", "atomic write (temp, flush, move)",
      bench::ComparatorKind::kFloor, "ms", "-"},
     "BM_SaveCollection/1000/1000/real_time",
     "BM_AtomicWrite/1000/1000/real_time"},
    {{"collection load, 2M against 1M colours", "the same load of 1M colours",
      bench::ComparatorKind::kSameProgram, "ms", "ratio<=2.2"},
     "BM_LoadCollection/2000/1000/real_time",
     "BM_LoadCollection/1000/1000/real_time"},
    {{"collection save, 2M against 1M colours", "the same save of 1M colours",
      bench::ComparatorKind::kSameProgram, "ms", "ratio<=2.2"},
     "BM_SaveCollection/2000/1000/real_time",
     "BM_SaveCollection/1000/1000/real_time"},
};

}  // namespace
}  // namespace tintara
