#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>

#include "app/core_registration.h"
#include "archives/paged/device_lists.h"
#include "archives/classic/version_check.h"
#include "database/link_cfg.h"
#include "database/registry.h"
#include "database/registry_lists.h"
#include "database/struct_loader.h"
#include "database/write_request.h"
#include "database/write_state.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "paced_line.h"
#include "params/correct_record.h"
#include "params/param_table.h"
#include "polling/charg_record.h"
#include "polling/poll_flags.h"
#include "polling/poll_hooks.h"
#include "polling/poll_machine.h"
#include "polling/polling_register.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "sim/archive_image.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "support/write_window_ui.h"

namespace {

constexpr int kHours = 48;        // two days of hourly records
constexpr double kDbTimersSec = 0.1;  // Timer_InBD and Timer_WrBD, 50 ms each, per device
constexpr int kBarBaud = 9600;        // the rate of the bar; other rates are reported only
constexpr double kBar = 1.10;

// The corrector with nothing in its archives yet.
void LoadEmpty(sim::ClassicCorrector& dev, quint16 number) {
  sim::LoadDemoCorrector(dev);
  dev.archive = sim::ArchiveImage().Bytes();
  const quint16 pointers[8] = {};
  sim::SetArcPointers(dev.paramArea, pointers);
  dev.paramArea[99 * 4] = char(number & 0xFF);
  dev.paramArea[99 * 4 + 1] = char(number >> 8);
}

// Two days of hourly records since the empty archive was polled.
void LoadTwoDays(sim::ClassicCorrector& dev) {
  sim::ArchiveImage img = sim::DemoArchive();
  sim::HourRec h;
  h.pressure = 1200;
  for (int i = 0; i < kHours; ++i) {
    h.minutes = sim::kDemoBase + 60 * quint32(i);
    h.vWork = float(i + 1);
    img.Put(sim::kHourBlock, i, sim::HourRecord(h));
  }
  dev.archive = img.Bytes();
  const quint16 pointers[8] = {0, 0, kHours - 1, 0, 0, 0, 0, 0};
  sim::SetArcPointers(dev.paramArea, pointers);
}

void Pump(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The group's two classic correctors (addresses 1 and 2) on one line paced at the given rate,
// over a socket pair (socket:1) or a pseudo-terminal and the real serial path (socket:0),
// polled with their hourly archive (two days since the last poll) into their tables, from
// event 1 to event 2. Reports the
// elapsed time less the fixed waits (the version window's run, whose bytes leave the wire
// count too, and the write request's two 50 ms timers per device) over the wire time of every
// other byte both ways (10 bits each, repeats included).
void BM_GroupPoll(benchmark::State& state) {
  const int baud = int(state.range(0));
  QTemporaryDir home;
  shell::AppContext ctx{shell::ProgPaths(home.path())};
  auto ui = std::make_unique<testsupport::WriteRunningUi>(ctx);
  ctx.SetUi(std::move(ui));
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  ctx.shell.ProgEdition = 1;
  database::LoadAllStructBD(ctx);
  app::RegisterCoreSubsystems(ctx);
  polling::RegisterPolling(ctx);

  sim::ClassicCorrector first(1), second(2);
  LoadEmpty(first, 4321);
  LoadEmpty(second, 4322);
  std::atomic<qint64> rxBytes{0};
  sim::PacedServer::Bytes lineOut;
  benchsupport::PacedServing serving(
      [&](const QByteArray& b) {
        first.Feed(b);
        second.Feed(b);
      },
      lineOut, baud, benchsupport::Transport(state.range(1)), ctx);
  if (!serving.error.isEmpty()) {
    state.SkipWithError(serving.error.toStdString().c_str());
    return;
  }
  const auto toLine = [&](const QByteArray& b) {
    rxBytes += b.size();
    lineOut(b);
  };
  first.output = toLine;
  second.output = toLine;
  if (state.range(1) == 0) {
    QDir().mkpath(ctx.Path(QStringLiteral("Ports")));
    QFile::link(serving.PortName(), ctx.Path(QStringLiteral("Ports/COM1")));
  }

  auto& L = ctx.Part<devlink::ClassicLink>();
  L.eTM_WaitWr = 0;
  devlink::SetWaitWr(ctx, false);
  L.chInitPort = false;
  qint64 txBytes = 0;
  auto& h = ctx.Part<devlink::Handlers>();
  h.LogTxRS = [&txBytes, below = h.LogTxRS](const QByteArray& frame) {
    txBytes += frame.size();
    if (below) below(frame);
  };

  // The first corrector read as a reading would, then both registered on COM1.
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetPortNameRS(QStringLiteral("COM1"));
  port.SetSpeedRS(QString::number(baud));
  if (!devlink::OpenPortCor(ctx, false)) {
    state.SkipWithError("cannot open the port");
    return;
  }
  L.AdrCor = 1;
  L.ReplyDone = 0;
  archives::OpenVersRS(ctx, 3);
  Pump([&L] { return L.ReplyDone != 0; }, 60000);
  L.ReplyDone = 0;
  L.ParamNum = 0;
  params::RequestParam(ctx);
  Pump([&L] { return L.ReplyDone != 0; }, 60000);
  devlink::ClosePortCor(ctx);
  auto& rec = ctx.Part<params::CorrectRecord>();
  database::LinkCfg cfg;
  cfg[2] = QStringLiteral("прямое соединение");
  cfg[3] = QStringLiteral("COM1");
  cfg[6] = QString::number(baud);
  cfg[7] = QStringLiteral("5000");
  cfg[9] = QStringLiteral("3");
  cfg[15] = QStringLiteral("010000000000");
  ctx.Part<database::LinkCfgState>().EdLinkCfg = cfg;
  for (const auto& [number, address] : {std::pair{QStringLiteral("004321"), 1}, std::pair{QStringLiteral("004322"), 2}}) {
    rec.SetText(params::StaticText1, number);
    rec.SetValue(params::SpinEdit2, address);
    if (!database::AddCorMesk(ctx)) state.SkipWithError("not registered");
  }
  database::FillCorCheckList(ctx);
  auto& poll = ctx.Part<polling::PollFlags>();
  auto& list = ctx.Part<polling::ChargRecord>().CheckListBox_ChCor;

  const auto& w = ctx.Part<database::WriteState>();
  const auto pollGroup = [&] {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
    poll.GroupTaskFlags = QStringLiteral("0100");
    polling::BeginGroupPoll(ctx);
  };
  const auto polled = [&] { return poll.PollMode == 0 && !poll.StepTimerOn && w.DbWritePending == 0; };
  // The group once with empty archives, so that its tables exist as in a dispatcher's day.
  pollGroup();
  Pump(polled, 600000);
  LoadTwoDays(first);
  LoadTwoDays(second);

  double ratioSum = 0;
  for (auto _ : state) {
    const qint64 tx0 = txBytes, rx0 = rxBytes;
    double versSec = 0;
    qint64 versBytes = 0;
    QElapsedTimer t, vers;
    t.start();
    pollGroup();
    quint16 seen = poll.PollStepNo;
    qint64 versFrom = 0;
    while (!polled() && t.elapsed() < 600000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      if (poll.PollStepNo == seen) continue;
      if (poll.PollStepNo == 2) {
        vers.start();
        versFrom = txBytes + rxBytes;
      } else if (seen == 2) {
        versSec += double(vers.nsecsElapsed()) / 1e9;
        versBytes += txBytes + rxBytes - versFrom;
      }
      seen = poll.PollStepNo;
    }
    const double elapsed = double(t.nsecsElapsed()) / 1e9;
    const double net = elapsed - versSec - 2 * kDbTimersSec;
    const double wire = double(txBytes - tx0 + rxBytes - rx0 - versBytes) * 10.0 / baud;
    state.SetIterationTime(elapsed);
    ratioSum += net / wire;
    state.counters["wire_s"] = wire;
    state.counters["version_s"] = versSec;
  }
  if (state.iterations() > 0) {
    const double ratio = ratioSum / double(state.iterations());
    state.counters["elapsed_over_wire"] = ratio;
    if (baud == kBarBaud && ratio > kBar) state.SkipWithError("elapsed over wire time above its bar of 1.10");
  }
  serving.Stop();
}
// At 9600 baud one group poll takes about 5 s of wire time; CI runs the 115200 case.
BENCHMARK(BM_GroupPoll)->Apply(benchsupport::PacedRatesAndTransports)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
