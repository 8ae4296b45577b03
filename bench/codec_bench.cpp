/*
 * Measures throughput of decoding CP1251 bytes to text and encoding them back.
 */
#include <benchmark/benchmark.h>

#include "shell/codec1251.h"

static void BM_Cp1251RoundTrip(benchmark::State& state) {
  QByteArray bytes(int(state.range(0)), Qt::Uninitialized);
  // As 7 is odd, 256 consecutive bytes hold each value once.
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
  for (auto _ : state) benchmark::DoNotOptimize(shell::ToCp1251(shell::FromCp1251(bytes)));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Cp1251RoundTrip)->Arg(256)->Arg(64 * 1024);
