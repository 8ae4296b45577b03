#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <ctime>
#include <thread>

#include "bench_checks.h"
#include "archives/paged/arc_area_tab.h"
#include "archives/paged/exchange_machine.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "link/classic_link.h"
#include "params/modbus_par.h"
#include "link/handlers.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "paced_line.h"

namespace {

using SR = shell::SettingsRecord;
using Rec = archives::RsNewCRecord;

double CpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A memory after long service: every record area full, alarm areas included, the pointer
// of each set on its newest record.
void FillImage(sim::PagedCorrector& dev) {
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  dev.pageHeaders = true;
  const archives::LayoutSel sel{10, 0, 2};
  for (auto [code, step] : {std::pair{2, 3600u}, {3, 86400u}, {4, 2592000u}, {6, 600u}, {9, 600u}, {11, 600u},
                            {12, 3600u}, {5, 86400u}}) {
    const int a = archives::FindArcRow(code);
    const int count = archives::ArcAreaCell(a + 1, archives::kAreaRecords);
    const quint32 first = 86400u * 400;
    sim::FillArcArea(dev, a, count, [&, step = step](int n) {
      sim::ArcRecordBuilder b(a, sel);
      b.U16(0, quint16(n)).U32(1, first + step * quint32(n));
      if (a >= 6) b.AlarmEntry(1 + n % 21, 1, 2, 3, 1, 1000, 2000, 1.5f);
      return b.Bytes();
    });
    sim::PutArcPointer(dev, code, quint16(count - 1), first + step * quint32(count - 1));
  }
}

// A selective read of a device never read before, from the simulator paced at 115200 baud
// over a socket pair (socket:1) or a pseudo-terminal and the real serial path (socket:0):
// every data set selected (all:1), or the interventions set alone (all:0, the short run).
// The write wait is 0; the port set-up waits its fixed 1.5 s as in the program. Reports elapsed time over wire
// time (every byte exchanged x 10 bits / baud), the same without the fixed waits, and the
// CPU use of the process and of the step driver's thread over the elapsed time.
void BM_PacedSelectiveRead(benchmark::State& state) {
  constexpr int kBaud = 115200;
  const bool all = state.range(0) == 1;
  const auto transport = benchsupport::Transport(state.range(1));
  double elapsedSum = 0, wireSum = 0, waitSum = 0, cpuSum = 0, driverSum = 0;
  bool failed = false;
  for (auto _ : state) {
    if (failed) {
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    sim::PagedCorrector dev;
    FillImage(dev);
    std::atomic<qint64> bytes{0};
    const auto device = [&](const QByteArray& b) {
      bytes += b.size();
      dev.Feed(b);
    };
    QTemporaryDir home;
    shell::AppContext ctx{shell::ProgPaths(home.path())};
    benchsupport::PacedServing serving(device, dev.output, kBaud, transport, ctx);
    if (!serving.error.isEmpty()) {
      bench::Fail(state, serving.error.toStdString());
      failed = true;
      state.SetIterationTime(bench::kIdleIterationS);
      continue;
    }
    const auto paced = dev.output;
    dev.output = [&](const QByteArray& b) {
      bytes += b.size();
      paced(b);
    };
    params::RegisterModbusHandlers(ctx);
    archives::RegisterPagedLine(ctx);
    double waited = 0;
    ctx.Part<devlink::Handlers>().DelayMs = [&waited](int ms) {
      QElapsedTimer w;
      w.start();
      shell::DelayMs(ms);
      waited += double(w.nsecsElapsed()) / 1e9;
    };
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, serving.PortName());
    s.SetText(SR::pRSV_Speed, QString::number(kBaud));
    auto& L = ctx.Part<devlink::ClassicLink>();
    L.eTM_WaitWr = L.eTM_WaitWrNewP = 0;
    devlink::SetWaitWr(ctx, true);
    L.pRSV_nRS = serving.PortName();
    ctx.Part<devlink::ClassicLink>().ComboBox_nRS232 = serving.PortName();
    auto& rec = ctx.Part<Rec>();
    for (int n = 0; n < 14; ++n) rec.SetChecked(Rec::SelBoxes()[size_t(n)], all || n == 9);

    QElapsedTimer t;
    t.start();
    const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), driver0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    archives::PrepareSelRead(ctx);
    archives::BeginSelRead(ctx);
    archives::RunExchNewC(ctx);
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    cpuSum += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    driverSum += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - driver0;
    serving.Stop();
    state.SetIterationTime(elapsed);
    if (ctx.Part<archives::ExchState>().ExchResult != archives::kExchFinished) {
      bench::Fail(state, ("read failed: " + ctx.Part<archives::ExchState>().ExchErrorText).toStdString());
      failed = true;
      continue;
    }
    elapsedSum += elapsed;
    waitSum += waited;
    wireSum += double(bytes) * 10.0 / kBaud;
  }
  if (failed) return;
  state.counters["elapsed_over_wire"] = elapsedSum / wireSum;
  state.counters["without_fixed_waits"] = (elapsedSum - waitSum) / wireSum;
  state.counters["fixed_waits_s"] = waitSum / double(state.iterations());
  state.counters["wire_s"] = wireSum / double(state.iterations());
  state.counters["cpu_process"] = cpuSum / elapsedSum;
  state.counters["cpu_driver"] = driverSum / elapsedSum;
}
BENCHMARK(BM_PacedSelectiveRead)
    ->ArgNames({"all", "socket"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
