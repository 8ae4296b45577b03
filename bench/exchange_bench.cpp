#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <ctime>
#include <thread>

#include "archives/arc_area_tab.h"
#include "archives/exchange_machine.h"
#include "archives/exchange_state.h"
#include "archives/paged_register.h"
#include "archives/rs_newc_record.h"
#include "link/classic_link.h"
#include "params/modbus_par.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"
#include "sim/archive_images.h"
#include "sim/paced_server.h"
#include "sim/paged_corrector.h"

namespace {

using SR = shell::SettingsRecord;
using Rec = archives::RsNewCRecord;

double CpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Hourly, daily and interventions records, each set's pointer on its newest record.
void FillImage(sim::PagedCorrector& dev) {
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  dev.pageHeaders = true;
  const archives::LayoutSel sel{10, 0, 2};
  for (auto [code, count, step] : {std::tuple{2, 40, 3600u}, {3, 20, 86400u}, {9, 30, 600u}}) {
    const int a = archives::FindArcRow(code);
    sim::FillArcArea(dev, a, count, [&](int n) {
      sim::ArcRecordBuilder b(a, sel);
      b.U16(0, quint16(n)).U32(1, 86400u * 400 + step * quint32(n));
      return b.Bytes();
    });
    sim::PutArcPointer(dev, code, quint16(count - 1), 86400u * 400 + step * quint32(count - 1));
  }
}

// A selective read of a device never read before, from the simulator on a pseudo-terminal
// paced at 115200 baud, through the real serial path: every data set selected (all:1), or
// the interventions set alone (all:0, the short run). Reports elapsed time over wire time
// (every byte exchanged x 10 bits / baud) and the CPU use of the process and of the step
// driver's thread over the elapsed time.
void BM_PacedSelectiveRead(benchmark::State& state) {
  constexpr int kBaud = 115200;
  const bool all = state.range(0) == 1;
  double elapsedSum = 0, wireSum = 0, cpuSum = 0, driverSum = 0;
  for (auto _ : state) {
    sim::PagedCorrector dev;
    FillImage(dev);
    std::atomic<qint64> bytes{0};
    sim::PacedServer server(
        [&](const QByteArray& b) {
          bytes += b.size();
          dev.Feed(b);
        },
        dev.output, kBaud);
    QString error;
    if (!server.OpenPty(&error)) {
      state.SkipWithError(error.toStdString().c_str());
      return;
    }
    const auto paced = dev.output;
    dev.output = [&](const QByteArray& b) {
      bytes += b.size();
      paced(b);
    };
    std::atomic<bool> stop{false};
    std::thread serving([&] { server.Run(stop); });

    QTemporaryDir home;
    shell::AppContext ctx{shell::ProgPaths(home.path())};
    params::RegisterModbusHandlers(ctx);
    archives::RegisterPagedLine(ctx);
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, server.SlavePath());
    s.SetText(SR::pRSV_Speed, QString::number(kBaud));
    ctx.Part<devlink::ClassicLink>().pRSV_nRS = server.SlavePath();
    ctx.Part<devlink::ClassicLink>().ComboBox_nRS232 = server.SlavePath();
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
    stop = true;
    serving.join();
    if (ctx.Part<archives::ExchState>().ExchResult != archives::kExchFinished) {
      state.SkipWithError(("read failed: " + ctx.Part<archives::ExchState>().ExchErrorText).toStdString().c_str());
      return;
    }
    state.SetIterationTime(elapsed);
    elapsedSum += elapsed;
    wireSum += double(bytes) * 10.0 / kBaud;
  }
  state.counters["elapsed_over_wire"] = elapsedSum / wireSum;
  state.counters["wire_s"] = wireSum / double(state.iterations());
  state.counters["cpu_process"] = cpuSum / elapsedSum;
  state.counters["cpu_driver"] = driverSum / elapsedSum;
}
BENCHMARK(BM_PacedSelectiveRead)->ArgName("all")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
