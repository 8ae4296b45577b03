#pragma once
#include <benchmark/benchmark.h>

#include <QtGlobal>

// A measured way and its reference, both timed in every iteration and run in turns (which
// goes first alternates, so neither always finds the caches warm). Each call returns its
// nanoseconds, or -1 when it failed; the iteration time is the sum of both.
struct PairedTotals {
  qint64 layerNs = 0;
  qint64 referenceNs = 0;
  double Ratio() const { return double(referenceNs) / double(layerNs); }
};

// False, the benchmark skipped with the message, when a call failed.
template <class Layer, class Reference>
bool RunPairedTurns(benchmark::State& state, Layer layer, Reference reference, PairedTotals& totals,
                    const char* failure) {
  int turn = 0;
  for (auto _ : state) {
    qint64 l = 0, r = 0;
    if (turn++ % 2 == 0) {
      l = layer();
      r = reference();
    } else {
      r = reference();
      l = layer();
    }
    if (l < 0 || r < 0) {
      state.SkipWithError(failure);
      return false;
    }
    totals.layerNs += l;
    totals.referenceNs += r;
    state.SetIterationTime(double(l + r) / 1e9);
  }
  return true;
}
