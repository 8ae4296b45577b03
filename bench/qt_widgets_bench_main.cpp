#include "bench_checks.h"

#include <QApplication>

// The main of the benchmarks that open windows: they need a widget application; without a
// display they are painted offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunChecked(argc, argv);
}
