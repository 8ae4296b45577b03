#pragma once
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <functional>

#include "bench_checks.h"

// Ways of doing a work and their references, each timed once in every iteration and run in
// turns, forwards and backwards (so that none always finds the caches warm), after one turn
// untimed (so that a run of one iteration measures no first use). Each gives its nanoseconds,
// or -1 when it failed; ns sums each one's; the iteration time is the turn's total. False, the
// benchmark failed with the message (its remaining iterations idle), when one failed.
template <std::size_t N>
using Ways = std::array<std::function<qint64()>, N>;

template <std::size_t N>
bool RunTurns(benchmark::State& state, const Ways<N>& ways, std::array<qint64, N>& ns,
              const char* failure) {
  ns.fill(0);
  int turn = 0;
  bool failed = std::any_of(ways.begin(), ways.end(), [](const std::function<qint64()>& w) { return w() < 0; });
  if (failed) bench::Fail(state, failure);
  for (auto _ : state) {
    if (failed) {
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    std::array<qint64, N> t{};
    const bool forwards = turn++ % 2 == 0;
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t w = forwards ? i : N - 1 - i;
      t[w] = ways[w]();
    }
    if (std::any_of(t.begin(), t.end(), [](qint64 v) { return v < 0; })) {
      bench::Fail(state, failure);
      failed = true;
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    qint64 sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
      ns[i] += t[i];
      sum += t[i];
    }
    state.SetIterationTime(double(sum) / 1e9);
  }
  return !failed;
}
