#include <benchmark/benchmark.h>

#include <QCoreApplication>

// The main of the benchmarks that run the link: its timers and port notifiers need an
// application object and its event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // A flag the library does not take (a --benchmark_min_time it cannot read) ends the run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
