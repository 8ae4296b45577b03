#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <sqlite3.h>

#include "app/core_registration.h"
#include "archives/paged/device_lists.h"
#include "archives/classic/version_check.h"
#include "database/kinds.h"
#include "database/link_cfg.h"
#include "database/registry.h"
#include "database/registry_lists.h"
#include "database/struct_loader.h"
#include "database/write_request.h"
#include "database/write_state.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "bench_checks.h"
#include "paced_line.h"
#include "params/correct_record.h"
#include "params/param_table.h"
#include "polling/charg_record.h"
#include "shell/poll_flags.h"
#include "polling/poll_hooks.h"
#include "polling/poll_machine.h"
#include "polling/polling_register.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "sim/archive_image.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "sim/hayes_modem.h"
#include "support/write_window_ui.h"

namespace {

constexpr int kHours = 48;        // two days of hourly records
constexpr double kDbTimersSec = 0.1;  // Timer_InBD and Timer_WrBD, 50 ms each, per device
constexpr double kCheckWriteSec = 0.055;  // the check-and-write's 5 ms and 50 ms waits, per device
constexpr int kBarBaud = 9600;        // the rate of the bar; other rates are reported only
constexpr double kBar = 1.10;
// The modem leg's fixed waits: the answer check after each modem answer, the dial layer's
// wait after CONNECT (more than 2 tenths of a second, so 0.3 s), the hang-up's guard and wait;
// the simulated modem's connect delay.
constexpr double kAnalCMSec = 0.05, kAfterConnectSec = 0.3, kHangUpSec = 1.5 + 2.0;
constexpr int kConnectDelayMs = 500;
constexpr const char* kPhone = "5551234";

// A group's task flags: the hourly archive, or the operative archive alone.
constexpr const char* kHourlyTasks = "0100";
constexpr const char* kOperTasks = "000001";
constexpr int kOperRecords = 2040;  // the demo's full operative archive

void SetNumber(sim::ClassicCorrector& dev, quint16 number) {
  dev.paramArea[99 * 4] = char(number & 0xFF);
  dev.paramArea[99 * 4 + 1] = char(number >> 8);
}

// The corrector with nothing in its archives yet.
void LoadEmpty(sim::ClassicCorrector& dev, quint16 number) {
  sim::LoadDemoCorrector(dev);
  dev.archive = sim::ArchiveImage().Bytes();
  const quint16 pointers[8] = {};
  sim::SetArcPointers(dev.paramArea, pointers);
  SetNumber(dev, number);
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

// The rows of the corrector's operative table, read straight from its file.
int OperRows(shell::AppContext& ctx) {
  const QString path = ctx.Path(database::TableRelPath(*database::FindKind(database::kind::nOper), archives::GetCorIdent(ctx)));
  sqlite3* db = nullptr;
  int rows = 0;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM nOper WHERE oIdentif <> '0'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

void Pump(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The program in a fresh folder: the dispatcher edition with the database and the polling.
struct PollBenchHome {
  PollBenchHome() : ctx{shell::ProgPaths(home.path())} {
    ctx.SetUi(std::make_unique<testsupport::WriteRunningUi>(ctx));
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    ctx.shell.BDEnabled = 1;
    ctx.shell.ProgEdition = 1;
    database::LoadAllStructBD(ctx);
    app::RegisterCoreSubsystems(ctx);
    polling::RegisterPolling(ctx);
    auto& L = ctx.Part<devlink::ClassicLink>();
    L.eTM_WaitWr = 0;
    devlink::SetWaitWr(ctx, false);
    L.chInitPort = false;
  }
  // The device on `portName` read as a reading would (version, parameters), then registered
  // under each (number, address) with the link settings; every registered device ticked.
  bool ReadAndRegister(const QString& portName, int baud, const database::LinkCfg& cfg,
                       const QList<std::pair<QString, int>>& devices) {
    auto& L = ctx.Part<devlink::ClassicLink>();
    auto& port = ctx.Part<devlink::SerialFacade>();
    port.SetPortNameRS(portName);
    port.SetSpeedRS(QString::number(baud));
    if (!devlink::OpenPortCor(ctx, false)) return false;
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
    ctx.Part<database::LinkCfgState>().EdLinkCfg = cfg;
    for (const auto& [number, address] : devices) {
      rec.SetText(params::StaticText1, number);
      rec.SetValue(params::SpinEdit2, address);
      if (!database::AddCorMesk(ctx)) return false;
    }
    database::FillCorCheckList(ctx);
    return true;
  }
  // Counts the bytes of every frame the program sends, in sentBytes.
  void CountSentBytes() {
    auto& h = ctx.Part<devlink::Handlers>();
    h.LogTxRS = [this, below = h.LogTxRS](const QByteArray& frame) {
      sentBytes += frame.size();
      if (below) below(frame);
    };
  }
  // COM1 is the pseudo-terminal of the paced line.
  void PointCom1At(const QString& pty) {
    QDir().mkpath(ctx.Path(QStringLiteral("Ports")));
    QFile::link(pty, ctx.Path(QStringLiteral("Ports/COM1")));
  }
  void StartGroup(const char* tasks = kHourlyTasks) {
    auto& list = ctx.Part<polling::ChargRecord>().CheckListBox_ChCor;
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
    ctx.Part<polling::PollFlags>().GroupTaskFlags = QString::fromLatin1(tasks);
    polling::BeginGroupPoll(ctx);
  }
  bool Polled() {
    const auto& poll = ctx.Part<polling::PollFlags>();
    return poll.PollMode == 0 && !poll.StepTimerOn && ctx.Part<database::WriteState>().DbWritePending == 0;
  }
  // One group poll from event 1 to event 2: its elapsed seconds, and the time and the line
  // bytes (`wireBytes` counts them) of the version window's runs, which are fixed waits.
  struct Timing {
    double elapsed = 0, versSec = 0;
    qint64 versBytes = 0;
  };
  Timing TimeGroupPoll(const std::function<qint64()>& wireBytes, const char* tasks = kHourlyTasks) {
    Timing out;
    const auto& poll = ctx.Part<polling::PollFlags>();
    QElapsedTimer t, vers;
    t.start();
    StartGroup(tasks);
    quint16 seen = poll.PollStepNo;
    qint64 versFrom = 0;
    while (!Polled() && t.elapsed() < 600000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      if (poll.PollStepNo == seen) continue;
      if (poll.PollStepNo == 2) {
        vers.start();
        versFrom = wireBytes();
      } else if (seen == 2) {
        out.versSec += double(vers.nsecsElapsed()) / 1e9;
        out.versBytes += wireBytes() - versFrom;
      }
      seen = poll.PollStepNo;
    }
    out.elapsed = double(t.nsecsElapsed()) / 1e9;
    return out;
  }

  QTemporaryDir home;
  shell::AppContext ctx;
  qint64 sentBytes = 0;
};

database::LinkCfg LinkCfgOf(const QString& kind, int baud) {
  database::LinkCfg cfg;
  cfg[2] = kind;
  cfg[3] = QStringLiteral("COM1");
  cfg[6] = QString::number(baud);
  cfg[7] = QStringLiteral("5000");
  cfg[9] = QStringLiteral("3");
  cfg[15] = QStringLiteral("010000000000");
  return cfg;
}

// The ratios' counters, and the bar at 9600 baud on the one with the fixed waits taken off:
// elapsed_over_wire (the fixed waits and the version window's bytes taken off) and
// gross_over_wire (nothing taken off: the whole time over the wire time of every byte).
void ReportRatios(benchmark::State& state, double netSum, double grossSum, int baud) {
  if (state.iterations() == 0) return;
  const double ratio = netSum / double(state.iterations());
  state.counters["elapsed_over_wire"] = ratio;
  state.counters["gross_over_wire"] = grossSum / double(state.iterations());
  if (baud == kBarBaud) bench::Bar(state, ratio, kBar);
}

// The timed group polls of a direct line with the group's task flags, `devices` correctors
// in the group, the bytes the devices sent counted in `received`; each iteration's check of
// what was stored, when given. The ratios of ReportRatios, with the fixed waits of the
// version window's runs and, per device, the write request's two timers and the
// check-and-write's waits taken off.
void TimeDirectPolls(benchmark::State& state, PollBenchHome& b, int baud, int devices, const char* tasks,
                     const std::atomic<qint64>& received, const std::function<void()>& check = {}) {
  double ratioSum = 0, grossSum = 0;
  for (auto _ : state) {
    const qint64 tx0 = b.sentBytes, rx0 = received;
    const auto timing = b.TimeGroupPoll([&] { return b.sentBytes + received; }, tasks);
    const double fixed = timing.versSec + devices * (kDbTimersSec + kCheckWriteSec);
    const qint64 bytes = b.sentBytes - tx0 + received - rx0;
    const double wire = double(bytes - timing.versBytes) * 10.0 / baud;
    state.SetIterationTime(timing.elapsed);
    ratioSum += (timing.elapsed - fixed) / wire;
    grossSum += timing.elapsed / (double(bytes) * 10.0 / baud);
    state.counters["wire_s"] = wire;
    state.counters["version_s"] = timing.versSec;
    state.counters["fixed_s"] = fixed;
    if (check) check();
  }
  ReportRatios(state, ratioSum, grossSum, baud);
}

// The group's two classic correctors (addresses 1 and 2) on one line paced at the given rate,
// over a socket pair (socket:1) or a pseudo-terminal and the real serial path (socket:0),
// polled with their hourly archive (two days since the last poll) into their tables, from
// event 1 to event 2. Reports the elapsed time less the fixed waits over the wire time of
// every other byte both ways (10 bits each, repeats included), and the elapsed time over the
// wire time of every byte with nothing taken off. The waits the program's design fixes, taken
// off: the version window's run (its bytes leave the wire count too), the write request's
// Timer_InBD and Timer_WrBD (50 ms each) and the check-and-write's 5 + 50 ms, per device.
void BM_GroupPoll(benchmark::State& state) {
  const int baud = int(state.range(0));
  PollBenchHome b;
  shell::AppContext& ctx = b.ctx;
  sim::ClassicCorrector first(1), second(2);
  LoadEmpty(first, 4321);
  LoadEmpty(second, 4322);
  std::atomic<qint64> rxBytes{0};
  sim::PacedServer::Bytes lineOut;
  benchsupport::PacedServing serving(
      [&](const QByteArray& bytes) {
        first.Feed(bytes);
        second.Feed(bytes);
      },
      lineOut, baud, benchsupport::Transport(state.range(1)), ctx);
  if (!serving.error.isEmpty()) return bench::FailIdle(state, serving.error.toStdString());
  const auto toLine = [&](const QByteArray& bytes) {
    rxBytes += bytes.size();
    lineOut(bytes);
  };
  first.output = toLine;
  second.output = toLine;
  if (state.range(1) == 0) b.PointCom1At(serving.PortName());
  b.CountSentBytes();
  if (!b.ReadAndRegister(QStringLiteral("COM1"), baud, LinkCfgOf(QStringLiteral("прямое соединение"), baud),
                         {{QStringLiteral("004321"), 1}, {QStringLiteral("004322"), 2}})) {
    return bench::FailIdle(state, "the correctors could not be read and registered");
  }
  // The group once with empty archives, so that its tables exist as in a dispatcher's day.
  b.StartGroup();
  Pump([&b] { return b.Polled(); }, 600000);
  LoadTwoDays(first);
  LoadTwoDays(second);
  TimeDirectPolls(state, b, baud, 2, kHourlyTasks, rxBytes);
  serving.Stop();
}
// At 9600 baud one group poll takes about 5 s of wire time; CI runs the 115200 case.
BENCHMARK(BM_GroupPoll)->Apply(benchsupport::PacedRatesAndTransports)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A new corrector's first poll of a full operative archive: one classic corrector with the
// demo's operative archive (2,040 records in 128 blocks) on a line paced at the given rate,
// over a socket pair or a pseudo-terminal as BM_GroupPoll, polled in a group whose one task is
// that archive, right after its registration, from event 1 to event 2. The ratios as
// BM_GroupPoll: the elapsed time less the fixed waits (the version window's run, the write
// request's two 50 ms timers, the check-and-write's 5 + 50 ms) over the wire time of the other
// bytes, and the elapsed time over the wire time of every byte with nothing taken off.
void BM_OperPoll(benchmark::State& state) {
  const int baud = int(state.range(0));
  PollBenchHome b;
  shell::AppContext& ctx = b.ctx;
  sim::ClassicCorrector device(1);
  sim::LoadDemoCorrector(device);
  SetNumber(device, 4321);
  std::atomic<qint64> rxBytes{0};
  sim::PacedServer::Bytes lineOut;
  benchsupport::PacedServing serving([&device](const QByteArray& bytes) { device.Feed(bytes); }, lineOut, baud,
                                     benchsupport::Transport(state.range(1)), ctx);
  if (!serving.error.isEmpty()) return bench::FailIdle(state, serving.error.toStdString());
  device.output = [&](const QByteArray& bytes) {
    rxBytes += bytes.size();
    lineOut(bytes);
  };
  if (state.range(1) == 0) b.PointCom1At(serving.PortName());
  b.CountSentBytes();
  if (!b.ReadAndRegister(QStringLiteral("COM1"), baud, LinkCfgOf(QStringLiteral("прямое соединение"), baud),
                         {{QStringLiteral("004321"), 1}})) {
    return bench::FailIdle(state, "the corrector could not be read and registered");
  }
  TimeDirectPolls(state, b, baud, 1, kOperTasks, rxBytes, [&] {
    const int rows = OperRows(ctx);
    state.counters["oper_rows"] = rows;
    if (rows != kOperRecords) bench::Fail(state, "operative rows stored: " + std::to_string(rows));
  });
  serving.Stop();
}
// At 9600 baud the operative archive takes about 35 s of wire time.
BENCHMARK(BM_OperPoll)->Apply(benchsupport::PacedRatesAndTransports)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The modem leg: one classic corrector behind the simulated Hayes modem on a line paced at
// the given rate, dialled, read (two days of hourly records) and hung up, from event 1 to
// event 2. The wire time counts every byte between the computer and the modem both ways,
// the AT dialogue included. The waits the program's design fixes, taken off in
// elapsed_over_wire: the version window's run, the write request's two 50 ms timers, the
// check-and-write's 5 + 50 ms, the answer check's 50 ms after each modem answer, the wait after
// CONNECT and the hang-up's 1.5 s and 2 s; with them the simulated modem's connect delay (the
// far side's). gross_over_wire takes nothing off.
void BM_ModemPoll(benchmark::State& state) {
  const int baud = int(state.range(0));
  PollBenchHome b;
  shell::AppContext& ctx = b.ctx;
  sim::ClassicCorrector device(1);
  LoadEmpty(device, 4321);
  sim::HayesModem modem;
  QElapsedTimer modemClock;
  modemClock.start();
  modem.nowMs = [&modemClock] { return modemClock.elapsed(); };
  modem.numbers.insert(QString::fromLatin1(kPhone), sim::HayesCall{sim::HayesCall::Connect, kConnectDelayMs, QStringLiteral("9600")});
  std::atomic<bool> throughModem{false};
  std::atomic<qint64> toLineBytes{0}, fromLineBytes{0}, answers{0};
  sim::PacedServer::Bytes lineOut;
  benchsupport::PacedServing serving(
      [&](const QByteArray& bytes) {
        fromLineBytes += bytes.size();
        if (throughModem) modem.Feed(bytes);
        else device.Feed(bytes);
      },
      lineOut, baud, benchsupport::Transport(state.range(1)), ctx, [&modem] { modem.Tick(); });
  if (!serving.error.isEmpty()) return bench::FailIdle(state, serving.error.toStdString());
  const auto toLine = [&](const QByteArray& bytes) {
    toLineBytes += bytes.size();
    lineOut(bytes);
  };
  modem.output = [&](const QByteArray& bytes) {
    if (!modem.Online() && bytes.size() > 4 && bytes.startsWith("\r\n") && bytes.endsWith("\r\n")) ++answers;
    toLine(bytes);
  };
  modem.toFar = [&device](const QByteArray& bytes) { device.Feed(bytes); };
  device.output = [&](const QByteArray& bytes) {
    if (throughModem) modem.FromFar(bytes);
    else toLine(bytes);
  };
  if (state.range(1) == 0) b.PointCom1At(serving.PortName());
  database::LinkCfg cfg = LinkCfgOf(QStringLiteral("телефон"), baud);
  cfg[5] = QString::fromLatin1(kPhone);
  cfg[11] = QStringLiteral("1");
  cfg[12] = QStringLiteral("1");
  if (!b.ReadAndRegister(QStringLiteral("COM1"), baud, cfg, {{QStringLiteral("004321"), 1}})) {
    return bench::FailIdle(state, "the corrector could not be read and registered");
  }
  throughModem = true;
  b.StartGroup();
  Pump([&b] { return b.Polled(); }, 600000);
  LoadTwoDays(device);

  double ratioSum = 0, grossSum = 0;
  for (auto _ : state) {
    const qint64 bytes0 = toLineBytes + fromLineBytes, answers0 = answers;
    const auto timing = b.TimeGroupPoll([&] { return toLineBytes + fromLineBytes; });
    const qint64 modemAnswers = answers - answers0;
    const double fixed = timing.versSec + kDbTimersSec + kCheckWriteSec + double(modemAnswers) * kAnalCMSec +
                         kConnectDelayMs / 1000.0 + kAfterConnectSec + kHangUpSec;
    const double wire = double(toLineBytes + fromLineBytes - bytes0 - timing.versBytes) * 10.0 / baud;
    state.SetIterationTime(timing.elapsed);
    ratioSum += (timing.elapsed - fixed) / wire;
    grossSum += timing.elapsed / (double(toLineBytes + fromLineBytes - bytes0) * 10.0 / baud);
    state.counters["wire_s"] = wire;
    state.counters["fixed_s"] = fixed;
    state.counters["modem_answers"] = double(modemAnswers);
  }
  ReportRatios(state, ratioSum, grossSum, baud);
  serving.Stop();
}
BENCHMARK(BM_ModemPoll)->Apply(benchsupport::PacedRatesAndTransports)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
