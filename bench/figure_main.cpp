// main() of the native benchmarks: Google Benchmark's console output as usual, then the figure
// lines of the pairs the benchmarks registered.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "bench/figure_main.h"

namespace tintara::bench {
namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double SecondsPer(const char* unit) {
  if (std::strcmp(unit, "ns") == 0) return 1e9;
  if (std::strcmp(unit, "us") == 0) return 1e6;
  if (std::strcmp(unit, "ms") == 0) return 1e3;
  return 1;
}

// Prints as the console reporter does and keeps every repetition's seconds per iteration, by
// run name and by "name:counter".
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only: a reporter of one's own is not told --benchmark_color.
  FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      seconds_[name].push_back(run.GetAdjustedRealTime() /
                               benchmark::GetTimeUnitMultiplier(run.time_unit));
      for (const auto& [counter, value] : run.counters) {
        seconds_[name + ":" + counter].push_back(value.value);
      }
    }
  }

  void PrintFigures() const {
    for (const Figures* list = Figures::First(); list != nullptr; list = list->Next()) {
      for (const FigurePair& pair : list->Pairs()) Print(pair);
    }
  }

 private:
  // Nothing for a pair with a side not run (filtered out, or skipped on this processor).
  void Print(const FigurePair& pair) const {
    const auto ours = seconds_.find(pair.ours);
    const auto theirs = seconds_.find(pair.comparator);
    if (ours == seconds_.end() || theirs == seconds_.end()) return;
    const double scale = SecondsPer(pair.figure.unit);
    PrintFigure(pair.figure, Median(ours->second) * scale, Median(theirs->second) * scale);
  }

  std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace
}  // namespace tintara::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tintara::bench::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintFigures();
  return 0;
}
