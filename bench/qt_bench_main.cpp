#include "bench_checks.h"

#include <QCoreApplication>

// The main of the benchmarks that run the link: its timers and port notifiers need an
// application object and its event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return bench::RunChecked(argc, argv);
}
