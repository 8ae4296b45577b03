#pragma once
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <array>
#include <functional>

// The four measurements of a month-and-year benchmark: the month's work, its reference, the
// year's work and its reference, each giving nanoseconds or -1 when it did not cover its span.
using MonthYearRuns = std::array<std::function<qint64()>, 4>;

// Runs them once a benchmark iteration, forwards and backwards in alternate turns, and sums
// each one's nanoseconds; the iteration time is the turn's total. False, with the error set,
// when one did not cover its span.
inline bool RunMonthYearTurns(benchmark::State& state, const MonthYearRuns& runs, std::array<qint64, 4>& ns,
                              const char* failure) {
  ns.fill(0);
  int turn = 0;
  for (auto _ : state) {
    std::array<qint64, 4> t{};
    if (turn++ % 2 == 0)
      for (int i = 0; i < 4; ++i) t[i] = runs[i]();
    else
      for (int i = 3; i >= 0; --i) t[i] = runs[i]();
    qint64 sum = 0;
    for (int i = 0; i < 4; ++i) {
      if (t[i] < 0) {
        state.SkipWithError(failure);
        return false;
      }
      ns[i] += t[i];
      sum += t[i];
    }
    state.SetIterationTime(double(sum) / 1e9);
  }
  return true;
}
