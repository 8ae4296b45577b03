#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "archives/paged/page_file.h"
#include "bench_checks.h"
#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_exchange.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/serial_facade.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "sim/xmc_controller.h"
#include "paced_line.h"

namespace {

using SR = shell::SettingsRecord;

constexpr int kBaud = 19200;
constexpr int kStepMs = 5;             // tStepRdArc
constexpr int kBytesPerRecord = 10 + 70;  // request and reply of one operative record

QByteArray OperativeBody(int n) {
  return shell::WordToStr2(quint16(n)) + shell::DWordToStr4(762603330u + 60u * quint32(n)) +
         QByteArray::fromHex("0300") + shell::SingleToStr4(float(n) / 4);
}

// Operative records 0..records-1 read from the simulated controller paced at 19200 baud over a
// socket pair (socket:1) or a pseudo-terminal and the real serial path (socket:0), with the
// engine's own timers. The budget of a record is its wire time (80 bytes) and the 5 ms step of
// tStepRdArc; elapsed_over_budget is the run's time over the budget of all its records,
// elapsed_over_wire its time over the wire time alone.
void BM_XmcOperativeRead(benchmark::State& state) {
  const int records = int(state.range(0));
  QTemporaryDir home;
  shell::AppContext ctx(shell::ProgPaths(home.path()));
  sim::XmcController dev;
  dev.SetSerial(4711);
  for (int n = 0; n < records; ++n) dev.SetRecord(0, n, OperativeBody(n));
  benchsupport::PacedServing serving(dev, kBaud, benchsupport::Transport(state.range(1)), ctx);
  if (!serving.error.isEmpty()) return bench::FailIdle(state, serving.error.toStdString());
  auto& s = ctx.Part<SR>();
  s.SetText(SR::pRSV_nRS, serving.PortName());
  s.SetText(SR::pRSV_Speed, QString::number(kBaud));
  s.SetChecked(SR::cbModem_MB, true);
  ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
  ctx.shell.ProgEdition = 9;
  devices::RegisterXmc(ctx);
  devices::StartRdCmd_XMC(ctx, 2);  // opens the port outside the measured run
  if (ctx.Part<devices::XmcState>().XmcStatus != devices::kXmcOk)
    return bench::FailIdle(state, "the controller does not answer");
  const double wire = records * kBytesPerRecord * 10.0 / kBaud;
  const double budget = wire + records * kStepMs / 1000.0;
  double ratioSum = 0, wireRatioSum = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    devices::StartArcRead_XMC(ctx, 0, 1, 0, records - 1);
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    if (ctx.Part<devices::XmcState>().XmcStatus != devices::kXmcOk) bench::Fail(state, "the read did not end well");
    state.SetIterationTime(elapsed);
    ratioSum += elapsed / budget;
    wireRatioSum += elapsed / wire;
  }
  ctx.Part<devlink::SerialFacade>().ClosePortRS();
  serving.Stop();
  if (state.iterations() > 0) {
    state.counters["elapsed_over_budget"] = ratioSum / double(state.iterations());
    state.counters["elapsed_over_wire"] = wireRatioSum / double(state.iterations());
  }
}
BENCHMARK(BM_XmcOperativeRead)
    ->ArgNames({"records", "socket"})
    ->ArgsProduct({{300, 30}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// An archive file whose four areas hold `percent` % of their records, in a folder of its own.
struct FilledFile {
  explicit FilledFile(int percent) : ctx(shell::ProgPaths(dir.path())) {
    ctx.Part<devices::TavoTMCRecord>().SetText(devices::TavoTMCRecord::eSerNum, QStringLiteral("4711"));
    devices::CreateArcFileXMC(ctx, devices::ArcFileNameXMC(ctx));
    for (int kind : {0, 1, 3}) {
      const int count = devices::XmcArcSlots(kind) * percent / 100;
      for (int n = 0; n < count; ++n) {
        QByteArray payload;
        if (kind == 3)
          payload = devlink::AddCrc16Inv(QByteArray(12, '\0') + devlink::InsCrc16(QByteArray(510, char(n))) +
                                         shell::WordToStr2(4711));
        else
          payload = devlink::InsCrc16(OperativeBody(n).leftJustified(devices::XmcArcPayload(kind) - 2, '\0'));
        devices::StoreArcSlot(ctx, kind, n, payload);
      }
    }
  }
  // The three phases of the file load, the grids emptied before.
  double LoadSeconds() {
    auto& rec = ctx.Part<devices::TavoTMCRecord>();
    for (shell::GridModel* g : {&rec.sgCurArc(), &rec.sgChgArc(), &rec.sgAlArc()}) g->ClearCells();
    ctx.Part<devices::XmcState>().XmcFilePhase = 0;
    QElapsedTimer t;
    t.start();
    while (devices::LoadArcFileStep(ctx)) {
    }
    return double(t.nsecsElapsed()) / 1e9;
  }
  QTemporaryDir dir;
  shell::AppContext ctx;
};

// Loading the archive file 25, 50 and 100 % filled in one run; the ratios of the load times
// show how the load grows with the records it holds.
void BM_XmcFileLoadGrowth(benchmark::State& state) {
  FilledFile quarter(25), half(50), full(100);
  double t25 = 0, t50 = 0, t100 = 0;
  for (auto _ : state) {
    t25 += quarter.LoadSeconds();
    t50 += half.LoadSeconds();
    t100 += full.LoadSeconds();
  }
  const double n = double(qMax<qint64>(1, state.iterations()));
  state.counters["ms_25"] = 1000 * t25 / n;
  state.counters["ms_50"] = 1000 * t50 / n;
  state.counters["ms_100"] = 1000 * t100 / n;
  state.counters["ratio_100_over_50"] = t100 / t50;
  state.counters["ratio_50_over_25"] = t50 / t25;
}
BENCHMARK(BM_XmcFileLoadGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
