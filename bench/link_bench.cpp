#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "link/classic_link.h"
#include "link/frame.h"
#include "link/handlers.h"
#include "link/receive_dispatcher.h"
#include "link/request.h"
#include "shell/app_context.h"
#include "paced_line.h"

namespace {

// One 256-byte archive read (4-byte request, 258-byte reply) from the simulator paced at the
// given rate, over a socket pair (transport 1) or a pseudo-terminal and the real serial path
// (transport 0). Reports elapsed time over wire time (every byte exchanged x 10 bits / baud).
void BM_PacedBlockRead(benchmark::State& state) {
  const int baud = int(state.range(0));
  benchsupport::PacedLine line(baud, benchsupport::Transport(state.range(1)));
  if (!line.Ready(state)) return;
  shell::AppContext& ctx = line.ctx;
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& h = ctx.Part<devlink::Handlers>();
  bool done = false;
  h.DecodeArcHour = [&] { return done = true; };
  const double wire = (4 + 258) * 10.0 / baud;
  double elapsedSum = 0;
  quint8 block = 0;
  bool failed = false;
  for (auto _ : state) {
    if (failed) {
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    done = false;
    L.ReqKind = 3;
    QElapsedTimer t;
    t.start();
    devlink::SendRdReq(ctx, 0x20, block++, 0, 1, 0);
    while (!done && L.Timer1.IsActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    state.SetIterationTime(elapsed);
    if (!done) {
      bench::Fail(state, "no reply");
      failed = true;
      continue;
    }
    elapsedSum += elapsed;
  }
  if (!failed && state.iterations() > 0) state.counters["elapsed_over_wire"] = elapsedSum / double(state.iterations()) / wire;
}
BENCHMARK(BM_PacedBlockRead)
    ->Apply(benchsupport::PacedRatesAndTransports)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The transport's own round trip: 4 bytes to an unpaced echo and back through the same
// serial component and event loop, the floor under every request of the paced reads.
void BM_TransportRoundTrip(benchmark::State& state) {
  QTemporaryDir home;
  shell::AppContext ctx{shell::ProgPaths(home.path())};
  struct Echo {
    sim::PacedServer::Bytes output;
    void Feed(const QByteArray& b) { output(b); }
  } echo;
  benchsupport::PacedServing serving(echo, 0, benchsupport::Transport(state.range(0)), ctx);
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetPortNameRS(serving.PortName());
  port.SetSpeedRS(QStringLiteral("115200"));
  if (!serving.error.isEmpty() || !port.OpenPortRS()) return bench::FailIdle(state, "the line is not ready");
  qsizetype received = 0;
  QObject::connect(&port.Active(), &platform::SerialComponent::Received,
                   [&](const QByteArray& chunk) { received += chunk.size(); });
  const QByteArray probe(4, 'U');
  for (auto _ : state) {
    received = 0;
    QElapsedTimer t;
    t.start();
    port.Active().Write(probe);
    while (received < probe.size()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  port.ClosePortRS();
}
BENCHMARK(BM_TransportRoundTrip)->ArgName("socket")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Checking and dispatching one 258-byte reply that is already in hand.
void BM_CheckAndDispatchReply(benchmark::State& state) {
  const bool paramBlock = state.range(0) == 1;
  QTemporaryDir home;
  shell::AppContext ctx{shell::ProgPaths(home.path())};
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& h = ctx.Part<devlink::Handlers>();
  L.Timer1.SetManual(true);
  int decoded = 0;
  h.DecodeArcHour = [&] { return ++decoded, true; };
  h.DecodeParamReply = [&] { ++decoded; };
  QByteArray reply(1, '\0');
  for (int i = 0; i < 256; ++i) reply.append(char(i * 31));
  devlink::CloseFrame(reply);
  for (auto _ : state) {
    L.ReqCmdRS = paramBlock ? 0x40 : 0x20;
    L.ReqKind = paramBlock ? 25 : 3;
    L.RxLenRS = 258;
    L.ReqBlocksRS = 0;
    if (paramBlock) {
      L.ParamNum = 0;
      L.ParBlockPrev = reply.mid(1, 256);  // the second, agreeing read: compared in full
    }
    devlink::ReceiveDispatch(ctx, reply);
  }
  if (decoded != int(state.iterations())) bench::Fail(state, "reply not dispatched");
  state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_CheckAndDispatchReply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
