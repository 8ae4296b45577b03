#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench_checks.h"

// The verdict after a run, through the library's own runner with repetitions on: the figures
// of every repetition are kept (the JSON file the library writes beside the display) and the
// exit status tells whether a bar tripped or a repetition failed.
namespace {

// Repetition r (counted in `calls`) shows toBar[r] over its bar, or fails when r is failAt.
void Reps(benchmark::State& state, int& calls, const std::vector<double>& toBar, int failAt) {
  const int r = calls++;
  for (auto _ : state) state.SetIterationTime(0.001);
  if (r == failAt) bench::Fail(state, "the work did not complete");
  else bench::Bar(state, toBar[size_t(r) % toBar.size()], 1.0);
}

#define REPS(name, ...)                                  \
  void name(benchmark::State& s) {                       \
    static int calls = 0;                                \
    Reps(s, calls, __VA_ARGS__);                         \
  }                                                      \
  BENCHMARK(name)->Iterations(1)->UseManualTime()

REPS(BM_Under, {0.5, 0.9, 0.7}, -1);
REPS(BM_Over, {1.5, 1.2, 2.0}, -1);
REPS(BM_OneOver, {0.8, 1.4, 0.9}, -1);  // the median holds
REPS(BM_TwoOver, {1.1, 0.8, 1.3}, -1);  // the median trips
REPS(BM_FailsOnce, {0.5, 0.9, 0.7}, 1);

// Two bars, one held and one tripped, in either order: the tripped one counts.
void BM_TwoBars(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(0.001);
  bench::Bar(state, 0.5, 1.0);
  bench::Bar(state, 3.0, 2.0);
}
void BM_TwoBarsReversed(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(0.001);
  bench::Bar(state, 3.0, 2.0);
  bench::Bar(state, 0.5, 1.0);
}
void BM_NoBar(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(0.001);
  state.counters["ratio"] = 7;
}
// A benchmark that fails before its loop idles through it.
void BM_FailsBeforeItsLoop(benchmark::State& state) { bench::FailIdle(state, "the tables were not written"); }
BENCHMARK(BM_TwoBars)->Iterations(1)->UseManualTime();
BENCHMARK(BM_TwoBarsReversed)->Iterations(1)->UseManualTime();
BENCHMARK(BM_NoBar)->Iterations(1)->UseManualTime();
BENCHMARK(BM_FailsBeforeItsLoop)->UseManualTime();

struct Case {
  const char* filter;
  int status;
  int repetitionsKept;
  const char* repetitions = "--benchmark_repetitions=3";
};

TEST(BenchChecks, ExitStatusFollowsTheMedianBarOfThreeAndFailuresWithEveryRepetitionKept) {
  const Case cases[] = {
      {"BM_Under/", 0, 3},      {"BM_Over/", 1, 3},   {"BM_OneOver/", 0, 3},         {"BM_TwoOver/", 1, 3},
      {"BM_FailsOnce/", 1, 3},  {"BM_TwoBars/", 1, 3}, {"BM_TwoBarsReversed/", 1, 3}, {"BM_NoBar/", 0, 3},
      {"BM_FailsBeforeItsLoop/", 1, 3},
      {"BM_NoSuchBenchmark", 1, 0},  // a filter that matches nothing runs nothing: no success
      // One repetition shows its figures and decides no bar; a failure still fails.
      {"BM_Over/", 0, 1, "--benchmark_repetitions=1"},
      {"BM_FailsBeforeItsLoop/", 1, 1, "--benchmark_repetitions=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    QTemporaryDir dir;
    const std::string out = dir.filePath("runs.json").toStdString();
    std::vector<std::string> args = {"bench", std::string("--benchmark_filter=") + c.filter, c.repetitions,
                                     "--benchmark_out=" + out, "--benchmark_out_format=json"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    EXPECT_EQ(bench::RunChecked(int(argv.size()), argv.data()), c.status);
    QFile json(QString::fromStdString(out));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(json.readAll().count("\"run_type\": \"iteration\""), c.repetitionsKept);
  }
}

TEST(BenchChecks, OnlyRepetitionsCountAndEachBenchmarkStandsAlone) {
  benchmark::BenchmarkReporter::Run held, over, aggregate;
  held.run_name.function_name = "BM_Held";
  held.run_type = benchmark::BenchmarkReporter::Run::RT_Iteration;
  held.counters["to_bar"] = 1.0;
  over = held;
  over.run_name.function_name = "BM_Over";
  over.counters["to_bar"] = 1.01;
  aggregate = held;
  aggregate.run_type = benchmark::BenchmarkReporter::Run::RT_Aggregate;
  aggregate.counters["to_bar"] = 5;  // a statistic over the repetitions, no figure of one
  bench::Verdict a, b;
  a.Take({held, held, held, aggregate});
  EXPECT_EQ(a.ExitStatus(), 0);
  b.Take({held, held, held, over, over, over});
  EXPECT_EQ(b.ExitStatus(), 1);
}

}  // namespace
