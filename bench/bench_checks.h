#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Bars and failures are decided after the run, never by skipping a repetition (the library
// loses every figure of a run in which one repetition of several skipped). A benchmark shows
// each measured figure as a counter in every repetition:
//   - "to_bar": its figure over its bar (above 1 the bar tripped), the highest of its bars;
//   - "failed": 1 when it could not do its work (it then idles through its iterations).
// After the run any "failed", or the median "to_bar" of a benchmark's repetitions above 1,
// makes the exit status 1, with a line on the error stream that names the benchmark. A bar is
// decided over three repetitions at least (--benchmark_repetitions=3): a shorter run, as the
// tests make, shows its figures and fails only when a benchmark could not do its work.
namespace bench {

inline constexpr double kIdleIterationS = 1.0;  // the manual time of an idle iteration
inline constexpr std::size_t kBarRepetitions = 3;

// The figure over its bar, kept with the benchmark's other bars as the counter "to_bar".
inline void Bar(benchmark::State& state, double figure, double bar) {
  const double to = figure / bar;
  auto it = state.counters.find("to_bar");
  state.counters["to_bar"] = it == state.counters.end() ? to : std::max(double(it->second), to);
}

// The benchmark could not do its work: the reason on the error stream, the counter "failed".
inline void Fail(benchmark::State& state, const std::string& why) {
  std::fprintf(stderr, "benchmark failed: %s\n", why.c_str());
  state.counters["failed"] = 1;
}

// Fail, for a benchmark that fails before its loop: it idles through the iterations.
inline void FailIdle(benchmark::State& state, const std::string& why) {
  Fail(state, why);
  for (auto _ : state) state.SetIterationTime(kIdleIterationS);
}

// The runs' verdict: the benchmarks whose median "to_bar" is above 1 or that failed.
class Verdict {
 public:
  void Take(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
    for (const auto& run : runs) {
      if (run.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration) continue;
      Figures& f = figures_[run.run_name.str()];
      if (auto it = run.counters.find("to_bar"); it != run.counters.end()) f.toBar.push_back(it->second);
      if (auto it = run.counters.find("failed"); it != run.counters.end() && it->second != 0) f.failed = true;
      if (run.error_occurred) f.failed = true;
    }
  }
  // 0 when every bar held and nothing failed; else 1, each fault on the error stream.
  int ExitStatus() const {
    int status = 0;
    for (const auto& [name, f] : figures_) {
      if (f.failed) {
        std::fprintf(stderr, "%s: failed\n", name.c_str());
        status = 1;
      }
      if (f.toBar.size() < kBarRepetitions) continue;
      std::vector<double> v = f.toBar;
      std::sort(v.begin(), v.end());
      const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
      if (median > 1) {
        std::fprintf(stderr, "%s: above its bar (median to_bar %.3f over %zu repetitions)\n", name.c_str(), median,
                     v.size());
        status = 1;
      }
    }
    return status;
  }

 private:
  struct Figures {
    std::vector<double> toBar;
    bool failed = false;
  };
  std::map<std::string, Figures> figures_;
};

// The display reporter of the format asked for, whose runs also go to the verdict.
template <class Base>
class CheckedReporter : public Base {
 public:
  template <class... Args>
  explicit CheckedReporter(Verdict& v, Args... args) : Base(args...), verdict_(v) {}
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    verdict_.Take(runs);
    Base::ReportRuns(runs);
  }

 private:
  Verdict& verdict_;
};

inline std::unique_ptr<benchmark::BenchmarkReporter> DisplayReporter(Verdict& v, int argc, char** argv) {
  std::string format = "console";
  bool color = isatty(STDOUT_FILENO), tabular = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--benchmark_format=", 0) == 0) format = a.substr(std::strlen("--benchmark_format="));
    if (a == "--benchmark_color=false" || a == "--benchmark_color=no") color = false;
    if (a == "--benchmark_counters_tabular=true" || a == "--benchmark_counters_tabular") tabular = true;
  }
  if (format == "json") return std::make_unique<CheckedReporter<benchmark::JSONReporter>>(v);
  const int opts = (color ? benchmark::ConsoleReporter::OO_Color : 0) | (tabular ? benchmark::ConsoleReporter::OO_Tabular : 0);
  return std::make_unique<CheckedReporter<benchmark::ConsoleReporter>>(
      v, benchmark::ConsoleReporter::OutputOptions(opts));
}

// Runs the benchmarks the command line names and gives the verdict as the exit status; 1 too
// when the command line names none.
inline int RunChecked(int argc, char** argv) {
  Verdict verdict;
  std::unique_ptr<benchmark::BenchmarkReporter> display = DisplayReporter(verdict, argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(display.get());
  benchmark::Shutdown();
  return ran == 0 ? 1 : verdict.ExitStatus();
}

}  // namespace bench
