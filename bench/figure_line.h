// A benchmark's figures as lines that scripts/bench collects into its summary table, one line
// a sample (a run of a timing driver, or one benchmark process):
//   @figure <TAB> benchmark <TAB> ours <TAB> comparator <TAB> unit <TAB> comparator's kind
//           <TAB> comparator <TAB> goal
// The table shows the median and range of each benchmark's samples. Plain C++ and stdio, so
// the native benchmarks and the timing drivers under wine print the same lines.
#pragma once

#include <cstdio>

namespace tintara::bench {

// What a comparator is, so that a ratio can be read for what it says.
enum class ComparatorKind {
  kFloor,        // the least the work can cost: a plain fill, a memcpy, a bare dialog
  kNaive,        // the obvious way of doing the same work
  kSameProgram,  // this program doing less
  kIndependent,  // another program's implementation of the same work
};

inline const char* KindName(ComparatorKind kind) {
  switch (kind) {
    case ComparatorKind::kFloor: return "floor";
    case ComparatorKind::kNaive: return "naive way";
    case ComparatorKind::kSameProgram: return "same program";
    case ComparatorKind::kIndependent: return "independent";
  }
  return "?";
}

struct Figure {
  const char* benchmark;
  const char* comparator;
  ComparatorKind kind;
  const char* unit;
  // The goal, "ratio<=2" (ours over the comparator) or "ours<=4.17" (in the unit), or "-" for
  // a figure shown beside another, with none of its own.
  const char* goal;
};

inline void PrintFigure(const Figure& figure, double ours, double comparator) {
  std::printf("@figure\t%s\t%.6g\t%.6g\t%s\t%s\t%s\t%s\n", figure.benchmark, ours, comparator,
              figure.unit, KindName(figure.kind), figure.comparator, figure.goal);
  std::fflush(stdout);
}

}  // namespace tintara::bench
