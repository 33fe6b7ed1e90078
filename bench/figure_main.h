// The native benchmarks' figures: pairs of Google Benchmark runs (or counters of one run)
// whose times bench/figure_main.cpp prints as figure lines after the runs, the median of each
// side's repetitions, so that a process run with --benchmark_repetitions and random
// interleaving gives one sample of both sides taken in turns.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "bench/figure_line.h"

namespace tintara::bench {

// A side is a benchmark's full name ("BM_RgbToLab/in_order") for its real time per
// iteration, or a name and one of its counters ("BM_Settings:ours") holding seconds per
// iteration.
struct FigurePair {
  Figure figure;
  std::string ours;
  std::string comparator;
};

// A benchmark file's pairs, declared at namespace scope: `const bench::Figures kFigures{...};`.
// Each list links itself in front of the ones made before it, in static initialisation; the
// head is a constant-initialised pointer, so it is there before any of them.
class Figures {
 public:
  Figures(std::initializer_list<FigurePair> pairs) : pairs_(pairs), next_(first_) { first_ = this; }
  Figures(const Figures&) = delete;
  Figures& operator=(const Figures&) = delete;

  static const Figures* First() { return first_; }
  const Figures* Next() const { return next_; }
  const std::vector<FigurePair>& Pairs() const { return pairs_; }

 private:
  static inline const Figures* first_ = nullptr;
  std::vector<FigurePair> pairs_;
  const Figures* next_;
};

}  // namespace tintara::bench
