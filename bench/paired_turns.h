#pragma once
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "turns.h"

// A measured way and its reference in turns (RunTurns); the totals of each.
struct PairedTotals {
  qint64 layerNs = 0;
  qint64 referenceNs = 0;
  double Ratio() const { return double(referenceNs) / double(layerNs); }
};

template <class Layer, class Reference>
bool RunPairedTurns(benchmark::State& state, Layer layer, Reference reference, PairedTotals& totals,
                    const char* failure) {
  std::array<qint64, 2> ns{};
  const bool done = RunTurns<2>(state, {layer, reference}, ns, failure);
  totals.layerNs = ns[0];
  totals.referenceNs = ns[1];
  return done;
}
