#include "bench_checks.h"

// The main of the benchmarks that need no application object.
int main(int argc, char** argv) { return bench::RunChecked(argc, argv); }
