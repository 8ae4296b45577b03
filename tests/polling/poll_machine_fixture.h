#pragma once
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "archives/classic/registration.h"
#include "archives/classic/selective_run.h"
#include "archives/classic/version_check.h"
#include "archives/paged/device_lists.h"
#include "database/db_register.h"
#include "database/kinds.h"
#include "database/link_cfg.h"
#include "database/open_routines.h"
#include "database/registry.h"
#include "database/registry_fixture.h"
#include "database/registry_lists.h"
#include "database/write_request.h"
#include "database/write_state.h"
#include "link/classic_link.h"
#include "link/frame.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/param_table.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "polling/charg_record.h"
#include "polling/dial_layer.h"
#include "shell/poll_flags.h"
#include "polling/poll_hooks.h"
#include "polling/poll_log.h"
#include "polling/poll_machine.h"
#include "polling/registry_hooks.h"
#include "shell/ui_port.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "sim/demo_site.h"
#include "sim/hayes_modem.h"
#include "sim/paged_corrector.h"
#include "support/virtual_clock.h"
#include "support/write_window_ui.h"

namespace pollingtest {

// The data rows of a corrector's table of the kind, read straight from its file.
inline int StoredRows(const testsupport::TempHome& home, quint32 bit, const QString& id) {
  const database::KindInfo& k = *database::FindKind(bit);
  return int(dbtest::RawRows(home.Path(database::TableRelPath(k, id)), {},
                             QStringLiteral("SELECT * FROM \"%1\" WHERE %2Identif <> '0'")
                                 .arg(QLatin1String(k.name), QLatin1String(k.letter)))
                 .size());
}
// Step-log lines of the colour holding the text; the whole step log.
inline int LoggedLines(polling::ChargRecord& charg, const QString& part, polling::LogColour colour) {
  int n = 0;
  for (const auto& l : charg.RichEdit_WinCh.Lines()) n += l.colour == colour && l.text.contains(part);
  return n;
}
inline QString StepLogText(polling::ChargRecord& charg) {
  QStringList all;
  for (const auto& l : charg.RichEdit_WinCh.Lines()) all << l.text;
  return all.join('\n');
}

using testsupport::WriteRunningUi;

// A program folder with the database, the parameters, the archives and the polling machine
// registered, on a virtual clock, and the classic demo corrector on the serial port in process
// (directly, or behind the simulated dispatcher's modem). RegisterSim registers the corrector
// as the program would after reading it; the poll reads its address and link settings from
// its registry row.
class PollMachineHome : public dbtest::RegistryHome {
 public:
  static constexpr auto kPhone = "5551234";

  // The demo corrector's clock stands at 09:07 of 03.12.2024.
  explicit PollMachineHome(QDateTime start = QDateTime(QDate(2024, 12, 3), QTime(9, 8))) {
    auto c = std::make_unique<testsupport::VirtualClock>(start);
    clock = c.get();
    ctx().SetClock(std::move(c));
    auto ui = std::make_unique<WriteRunningUi>(ctx());
    recorder = ui.get();
    ctx().SetUi(std::move(ui));
    sim::LoadDemoCorrector(dev);
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) {
        if (ModemOnPort()) modem.Feed(b);
        else if (toPaged) paged.Feed(b);
        else dev.Feed(b);
      });
    dev.output = [this](const QByteArray& b) {
      if (ModemOnPort()) modem.FromFar(b);
      else Deliver(b);
    };
    paged.output = [this](const QByteArray& b) { Deliver(b); };
    modem.nowMs = [this] { return ctx().clock().Now().toMSecsSinceEpoch(); };
    modem.output = [this](const QByteArray& b) { Deliver(b); };
    modem.toFar = [this](const QByteArray& b) { dev.Feed(b); };
    ctx().Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    auto& L = ctx().Part<devlink::ClassicLink>();
    L.chInitPort = false;
    L.WaitWrMs = 0;
    L.ComboBox_nRS232 = QStringLiteral("COM2");
    params::RegisterParams(ctx());
    archives::RegisterArchives(ctx());
    archives::RegisterSelectiveReading(ctx());
    database::RegisterDatabase(ctx());
    polling::RegisterPollLog(ctx());
    polling::RegisterDialLayer(ctx());
    polling::BindRegistryHooks(ctx());
    polling::RegisterPollMachine(ctx());
  }

  // The modem is on the line, on every port or only on modemPort.
  bool ModemOnPort() {
    return viaModem && (modemPort.isEmpty() || ctx().Part<devlink::SerialFacade>().GetPortNameRS() == modemPort);
  }
  void Deliver(const QByteArray& b) {
    static_cast<platform::InProcessSerial&>(ctx().Part<devlink::SerialFacade>().Active()).Deliver(b);
  }
  polling::PollFlags& poll() { return ctx().Part<polling::PollFlags>(); }
  polling::ChargRecord& charg() { return ctx().Part<polling::ChargRecord>(); }
  params::CorrectRecord& cor() { return ctx().Part<params::CorrectRecord>(); }

  // The link settings of a direct line, or of a telephone line through the modem.
  static database::LinkCfg DirectCfg(const QString& flags) {
    database::LinkCfg c;
    c[2] = QStringLiteral("прямое соединение");
    c[3] = QStringLiteral("COM2");
    c[4] = QStringLiteral("1234");
    c[6] = QStringLiteral("19200");
    c[7] = QStringLiteral("3000");
    c[9] = QStringLiteral("3");
    c[10] = QStringLiteral("60");
    c[11] = QStringLiteral("2");
    c[12] = QStringLiteral("3");
    c[14] = QStringLiteral("ГАЗ-1");
    c[15] = flags;
    return c;
  }
  static database::LinkCfg PhoneCfg(const QString& flags) {
    database::LinkCfg c = DirectCfg(flags);
    c[2] = QStringLiteral("телефон");
    c[5] = QString::fromLatin1(kPhone);
    return c;
  }

  // Reads the simulator's version and parameters as a reading would, registers it with the
  // link settings and lists the registry in the console, the corrector ticked; its identifier.
  QString RegisterSim(const database::LinkCfg& cfg) {
    auto& L = ctx().Part<devlink::ClassicLink>();
    const bool modemWas = viaModem;
    viaModem = false;
    devlink::OpenPortCor(ctx(), false);
    L.ReplyDone = 0;
    archives::OpenVersRS(ctx(), 3);
    RunUntil([&L] { return L.ReplyDone != 0; });
    L.ReplyDone = 0;
    L.ParamNum = 0;
    params::RequestParam(ctx());
    RunUntil([&L] { return L.ReplyDone != 0; });
    viaModem = modemWas;
    devlink::ClosePortCor(ctx());
    ctx().Part<database::LinkCfgState>().EdLinkCfg = cfg;
    cor().SetValue(params::SpinEdit2, dev.address);
    EXPECT_TRUE(database::AddCorMesk(ctx()));
    const QString id = archives::GetCorIdent(ctx());
    database::FillCorCheckList(ctx());
    auto& list = charg().CheckListBox_ChCor;
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
    cor().ResetCorForm();
    recorder->opened.clear();
    return id;
  }

  bool RunUntil(const std::function<bool()>& done, qint64 ms = 600000) { return clock->RunUntil(done, ms); }
  // The device's hourly pointer names its last record (the demo's names the next one).
  void PointHourlyAtLast() {
    const quint16 pointers[8] = {0, 5, 29, 0, 4, 10, 3, 0};
    sim::SetArcPointers(dev.paramArea, pointers);
  }
  // The device's clock (variable 148 of the date, minutes since 01.01.2000), written as the
  // configurator would.
  void SetDeviceClock(const QDateTime& t) {
    const auto output = dev.output;
    dev.output = nullptr;
    const int level = dev.accessLevel;
    const bool writes = dev.paramWrites;
    dev.accessLevel = 3;
    dev.paramWrites = true;
    QByteArray frame;
    frame.append(char(0x80 | (dev.address << 1)));
    frame.append(char(148));
    frame.append(char(6));
    frame += dev.paramArea.mid(99 * 4, 2);
    const quint32 minutes = sim::DeviceMinutes(t);
    for (int i = 0; i < 4; ++i) frame.append(char((minutes >> (8 * i)) & 0xFF));
    devlink::CloseFrame(frame);
    dev.Feed(frame);
    dev.writes.clear();
    dev.accessLevel = level;
    dev.paramWrites = writes;
    dev.output = output;
  }
  bool PollEnded() { return poll().PollMode == 0 && !poll().StepTimerOn && poll().PollStopFlag == 0; }
  // Polls device item 0 alone (mode 1) until the poll has ended.
  bool PollOne() {
    polling::BeginCorPoll(ctx(), 0);
    return RunUntil([this] { return PollEnded() && ctx().Part<database::WriteState>().DbWritePending == 0; });
  }

  // Step-log lines holding the text (in the colour).
  int Logged(const QString& part, polling::LogColour colour) { return LoggedLines(charg(), part, colour); }
  int Logged(const QString& part) {
    int n = 0;
    for (const auto& l : charg().RichEdit_WinCh.Lines()) n += l.text.contains(part);
    return n;
  }
  int Events(const QString& part) {
    int n = 0;
    for (const auto& l : charg().RichEdit_StepQuest.Lines()) n += l.text.contains(part);
    return n;
  }
  QString StepLog() { return StepLogText(charg()); }
  int Stored(quint32 bit, const QString& id) { return StoredRows(*this, bit, id); }
  // The modem's own timing: it looks at its clock every 20 ms of the virtual clock.
  void RunModem() {
    viaModem = true;
    TickModem();
  }
  void TickModem() {
    modem.Tick();
    ctx().clock().CallAfter(20, &ctx(), [this] { TickModem(); });
  }

  testsupport::VirtualClock* clock = nullptr;
  WriteRunningUi* recorder = nullptr;
  sim::ClassicCorrector dev;
  sim::HayesModem modem;
  sim::PagedCorrector paged;
  bool viaModem = false;
  bool toPaged = false;  // the paged-memory corrector on the line instead
  QString modemPort;     // when set, the modem answers on this port only and the device on the others
};

class PollMachineTest : public ::testing::Test, public PollMachineHome {};

}  // namespace pollingtest
