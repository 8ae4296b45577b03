#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "params/param_table.h"
#include "params/params_register.h"
#include "shell/app_context.h"
#include "sim/classic_corrector.h"
#include "paced_line.h"

namespace {

constexpr int kRequestBytes = 4;
constexpr int kReplyBytes = 258;

// Reading the whole parameter area (three 64-parameter blocks, each block read until two
// readings agree) from the simulator paced at the given rate, over a socket pair (socket:1)
// or a pseudo-terminal and the real serial path (socket:0), until the parameters are shown. Reports elapsed time over wire time,
// counting every byte exchanged (every request and every reply x 10 bits / baud).
void BM_ReadParameterArea(benchmark::State& state) {
  const int baud = int(state.range(0));
  benchsupport::PacedLine line(baud, benchsupport::Transport(state.range(1)));
  if (!line.Ready(state)) return;
  shell::AppContext& ctx = line.ctx;
  params::RegisterParams(ctx);
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& h = ctx.Part<devlink::Handlers>();
  int requests = 0, replies = 0;
  bool shown = false;
  h.LogTxRS = [&](const QByteArray&) { ++requests; };
  h.LogRxRS = [&](const QByteArray&) { ++replies; };
  auto show = h.ShowParams;
  h.ShowParams = [&, show] {
    show();
    shown = true;
  };
  double ratioSum = 0;
  bool failed = false;
  for (auto _ : state) {
    if (failed) {
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    shown = false;
    requests = replies = 0;
    L.ReqKind = 1;
    L.ParamNum = 0;
    QElapsedTimer t;
    t.start();
    params::RequestParam(ctx);
    while (!shown && L.Timer1.IsActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    state.SetIterationTime(elapsed);
    if (!shown) {
      bench::Fail(state, "the reading did not end");
      failed = true;
      continue;
    }
    ratioSum += elapsed / ((requests * kRequestBytes + replies * kReplyBytes) * 10.0 / baud);
  }
  if (!failed && state.iterations() > 0) {
    state.counters["elapsed_over_wire"] = ratioSum / double(state.iterations());
    state.counters["requests"] = requests;
  }
}
BENCHMARK(BM_ReadParameterArea)
    ->Apply(benchsupport::PacedRatesAndTransports)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// Decoding the three blocks of a parameter area into the table and showing it in the
// record, in process: the work the host adds to the wire time of a reading.
void BM_DecodeAndShowParams(benchmark::State& state) {
  QTemporaryDir home;
  shell::AppContext ctx{shell::ProgPaths(home.path())};
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.RawPortMode = 1;  // no port: follow-up requests stop at the frame
  const sim::ClassicCorrector corrector;
  for (auto _ : state) {
    L.ParamNum = 0;
    for (int start : {0, 64, 128}) params::DecodeParamReply(ctx, corrector.paramArea.mid(start * 4, 256));
    ctx.Part<params::CorrectRecord>().ShowParams();
  }
}
BENCHMARK(BM_DecodeAndShowParams)->Unit(benchmark::kMicrosecond);

}  // namespace
