#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "archives/classic/arc_starters.h"
#include "archives/classic/archive_state.h"
#include "archives/classic/registration.h"
#include "link/classic_link.h"
#include "params/model_profile.h"
#include "shell/app_context.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "paced_line.h"

namespace {

// Every record of every archive written, so that no archive ends early.
QByteArray FullArchive() {
  sim::ArchiveImage img = sim::DemoArchive();
  sim::HourRec h;
  h.pressure = 1200;
  for (int i = 0; i < 1632; ++i) {
    h.minutes = sim::kDemoBase + 60 * quint32(i);
    img.Put(sim::kHourBlock, i, sim::HourRecord(h));
  }
  for (int i = 0; i < 128; ++i) img.Put(sim::kDayBlock, i, sim::DayRecord({h, 1, {}, 2, 0, 0}));
  for (int i = 0; i < 32; ++i) img.Put(sim::kMonthBlock, i, sim::DayRecord({h, 1, {}, 2, 0, 0}));
  for (int i = 0; i < 832; ++i) img.Put(sim::kAlarmBlock, i, sim::AlarmRecord({sim::kDemoBase + quint32(i), 1, 2, 0, 0}));
  for (int i = 0; i < 1024; ++i)
    img.Put(sim::kIntervBlock, i, sim::IntervRecord({sim::kDemoBase + quint32(i), 99, 0x21, {}, {}}));
  return img.Bytes();
}

// The whole archive memory read by the seven starters from the simulator paced at the given
// rate, over a socket pair (socket:1) or a pseudo-terminal and the real serial path
// (socket:0), decoded into the grids as it comes. Reports elapsed time over wire time,
// counting every byte exchanged (4-byte request, 258-byte reply).
void BM_PacedArchiveRead(benchmark::State& state) {
  const int baud = int(state.range(0));
  benchsupport::PacedLine line(baud, benchsupport::Transport(state.range(1)));
  line.corrector.archive = FullArchive();
  if (!line.Ready(state)) return;
  shell::AppContext& ctx = line.ctx;
  archives::RegisterArchives(ctx);
  auto& L = ctx.Part<devlink::ClassicLink>();
  ctx.Part<params::ModelProfile>().ServBlocks = 23;
  ctx.Part<params::ModelProfile>().ServLimit = 759;
  using Starter = void (*)(shell::AppContext&);
  const std::pair<int, Starter> kinds[] = {
      {6, archives::StartRdArcAlarm}, {3, archives::StartRdArcHour}, {9, archives::StartRdArcOper},
      {7, archives::StartRdArcInterv}, {4, archives::StartRdArcDay}, {5, archives::StartRdArcMonth},
      {10, archives::StartRdArcServ},
  };
  double ratioSum = 0;
  for (auto _ : state) {
    int blocks = 0;
    QElapsedTimer t;
    t.start();
    for (const auto& [kind, start] : kinds) {
      L.ArcPresentCor[kind - 1] = 0;
      const quint32 before = L.ReqSerial;
      start(ctx);
      while (!L.ArcPresentCor[kind - 1] && L.Timer1.IsActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      blocks += int(L.ReqSerial - before);
      if (!L.ArcPresentCor[kind - 1]) bench::Fail(state, "archive not read to its end");
    }
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    const double wire = blocks * (4 + 258) * 10.0 / baud;
    state.SetIterationTime(elapsed);
    ratioSum += elapsed / wire;
    state.counters["blocks"] = blocks;
  }
  if (state.iterations() > 0) state.counters["elapsed_over_wire"] = ratioSum / double(state.iterations());
}
// At 9600 baud one whole reading takes about 140 s of wire time; CI runs the 115200 case.
BENCHMARK(BM_PacedArchiveRead)
    ->Apply(benchsupport::PacedRatesAndTransports)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
