// A group of three polled by the schedule through the real QSerialPort path, each device on a
// socat pseudo-terminal pair: the classic corrector simulator on a direct line, a second behind
// the simulated Hayes modem (busy first, connected after the pause) and `tavo-sim --paged`.
// The tables are SQLite files through Qt SQL; the computer's clock, moved to midday.
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include "app/core_registration.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "poll_machine_fixture.h"
#include "polling_fixture.h"
#include "polling/group_index.h"
#include "polling/polling_register.h"
#include "polling/schedule.h"
#include "support/pty_pair.h"
#include "shell/time_texts.h"
#include "support/shifted_clock.h"

namespace {

using polling::LogColour;

// A simulator on the peer end of a pseudo-terminal pair, stepped by the event loop: bytes from
// the program go to `feed`, and `Write` answers.
class ServedEnd {
 public:
  explicit ServedEnd(const QString& path) : fd_(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY)) {
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      char buf[512];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n > 0 && feed) feed(QByteArray(buf, int(n)));
    });
  }
  ~ServedEnd() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }
  void Write(const QByteArray& b) { (void)!::write(fd_, b.constData(), size_t(b.size())); }
  std::function<void(const QByteArray&)> feed;

 private:
  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

class GroupPollPty : public ::testing::Test, public dbtest::DbHome {
 protected:
  void SetUp() override {
    ctx().SetClock(std::make_unique<testsupport::ShiftedClock>(QTime(12, 0)));
    auto ui = std::make_unique<testsupport::WriteRunningUi>(ctx());
    recorder = ui.get();
    ctx().SetUi(std::move(ui));
    ctx().shell.ProgEdition = 1;
    for (int n = 1; n <= 3; ++n)
      ASSERT_TRUE(pairs[n - 1].Start(Path(QStringLiteral("Ports/COM%1").arg(n)), Path(QStringLiteral("peer%1").arg(n))));
    direct = std::make_unique<ServedEnd>(Path("peer1"));
    line = std::make_unique<ServedEnd>(Path("peer2"));
    ASSERT_TRUE(direct->Ok() && line->Ok());
    ASSERT_TRUE(paged.Serve(TAVO_SIM_EXE, {"--paged", "--tty", Path("peer3"), "--baud", "115200", "--serial", "4711"}));

    sim::LoadDemoCorrector(first);
    sim::LoadDemoCorrector(second);
    direct->feed = [this](const QByteArray& b) { first.Feed(b); };
    first.output = [this](const QByteArray& b) { direct->Write(b); };
    line->feed = [this](const QByteArray& b) { modem.Feed(b); };
    modem.output = [this](const QByteArray& b) { line->Write(b); };
    modem.toFar = [this](const QByteArray& b) { second.Feed(b); };
    second.output = [this](const QByteArray& b) { modem.FromFar(b); };
    modem.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    modem.numbers.insert(QStringLiteral("5551234"), {sim::HayesCall::Busy, 300, {}});
    QObject::connect(&modemTick, &QTimer::timeout, [this] {
      modem.Tick();
      // Busy for the first call, connected for the next.
      if (modem.commands.filter(QStringLiteral("DP")).size() >= 1)
        modem.numbers.insert(QStringLiteral("5551234"), {sim::HayesCall::Connect, 300, QStringLiteral("9600")});
    });
    modemTick.start(20);

    auto& L = ctx().Part<devlink::ClassicLink>();
    L.WaitWrMs = 0;
    L.chInitPort = false;
    app::RegisterCoreSubsystems(ctx());
    polling::RegisterPolling(ctx());
  }

  // The corrector on COM1 read as a reading would, then registered three times: as itself on
  // COM1, with the second's number behind the modem on COM4, and with the paged device's number on COM3.
  void RegisterGroup() {
    auto& L = ctx().Part<devlink::ClassicLink>();
    auto& port = ctx().Part<devlink::SerialFacade>();
    port.SetPortNameRS(QStringLiteral("COM1"));
    port.SetSpeedRS(QStringLiteral("19200"));
    ASSERT_TRUE(devlink::OpenPortCor(ctx(), true)) << recorder->messages.join("; ").toStdString();
    L.ReplyDone = 0;
    archives::OpenVersRS(ctx(), 3);
    ASSERT_TRUE(WaitFor([&L] { return L.ReplyDone != 0; }, 10000));
    L.ReplyDone = 0;
    L.ParamNum = 0;
    params::RequestParam(ctx());
    ASSERT_TRUE(WaitFor([&L] { return L.ReplyDone != 0; }, 10000));
    devlink::ClosePortCor(ctx());
    auto& rec = ctx().Part<params::CorrectRecord>();
    const QString number = rec.Text("StaticText1");
    const auto add = [&](const QString& serial, database::LinkCfg cfg) {
      rec.SetText(params::StaticText1, serial);
      rec.SetValue(params::SpinEdit2, 1);
      ctx().Part<database::LinkCfgState>().EdLinkCfg = cfg;
      ASSERT_TRUE(database::AddCorMesk(ctx()));
      ids << archives::GetCorIdent(ctx());
    };
    database::LinkCfg c1 = pollingtest::PollMachineHome::DirectCfg(QStringLiteral("010000000000"));
    c1[3] = QStringLiteral("COM1");
    database::LinkCfg c2 = pollingtest::PollMachineHome::PhoneCfg(QStringLiteral("010000000000"));
    c2[3] = QStringLiteral("COM2");
    database::LinkCfg c3 = pollingtest::PollMachineHome::DirectCfg(QStringLiteral("010000000000"));
    c3[3] = QStringLiteral("COM3");
    c3[6] = QStringLiteral("115200");
    add(number, c1);
    second.paramArea.replace(99 * 4, 2, QByteArray::fromHex("e210"));  // the second's number: 4322
    add(QStringLiteral("004322"), c2);
    add(QStringLiteral("004711"), c3);
    database::FillCorCheckList(ctx());
    rec.ResetCorForm();
  }

  // The group of the three with the hourly archive, polled in a window around now.
  void WriteGroup() {
    const QTime now = shell::NowDateTime(ctx()).time();
    const QString window = now.addSecs(-60).toString("HH:mm") + "-" + now.addSecs(3600).toString("HH:mm") + "-00:00";
    QStringList lines{QStringLiteral("0*Группа"), "1*" + window, QStringLiteral("2*0100")};
    const auto& list = ctx().Part<polling::ChargRecord>().CheckListBox_ChCor;
    for (int i = 0; i < list.Count(); ++i) lines << "3*1*" + list.Item(i);
    Write(QStringLiteral("Group/name_G.000"), pollingtest::Cp1251Lines(QStringList{QStringLiteral("0/g1/Группа")}));
    Write(QStringLiteral("Group/g1"), pollingtest::Cp1251Lines(lines));
    polling::LoadGrList(ctx());
  }

  // Timer_Cikl's part in polling by time: one schedule tick a second, until the row is done.
  bool RunSchedule(int ms) {
    QTimer cikl;
    QObject::connect(&cikl, &QTimer::timeout, [this] { polling::ScheduleTick(ctx()); });
    cikl.start(1000);
    polling::ScheduleTick(ctx());
    return WaitFor([this] {
      const auto& sched = ctx().Part<polling::Schedule>();
      const QString state = ctx().Part<polling::ChargRecord>().TimeList().Cell(polling::kColState, 1);
      return sched.SchedState == 0 && (state == polling::SchedError() || state == polling::SchedNormal()) &&
             ctx().Part<database::WriteState>().DbWritePending == 0;
    }, ms);
  }

  int Stored(quint32 bit, const QString& id) { return pollingtest::StoredRows(*this, bit, id); }
  QStringList JournalResults() {
    QStringList out;
    const QDate today = shell::NowDateTime(ctx()).date();
    const QString file = QStringLiteral("Join/j_%1/j_%2.db").arg(today.toString("yyMM"), today.toString("yyMMdd"));
    for (const QVariantMap& row : dbtest::RawRows(Path(file), QStringLiteral("Join")))
      for (auto it = row.begin(); it != row.end(); ++it)
        if (it.value().toString() == polling::SchedNormal() || it.value().toString() == polling::SchedError() ||
            it.value().toString().startsWith(QStringLiteral("ошибка обмена")))
          out << it.value().toString();
    return out;
  }
  int Logged(const QString& part, LogColour colour) {
    return pollingtest::LoggedLines(ctx().Part<polling::ChargRecord>(), part, colour);
  }
  QString StepLog() { return pollingtest::StepLogText(ctx().Part<polling::ChargRecord>()); }

  testsupport::WriteRunningUi* recorder = nullptr;
  PtyPair pairs[3];
  std::unique_ptr<ServedEnd> direct, line;
  ServingProcess paged;
  sim::ClassicCorrector first, second;
  sim::HayesModem modem;
  QTimer modemTick;
  QStringList ids;
};

TEST_F(GroupPollPty, TheScheduleReadsTheGroupIntoTheTablesAndTheSecondRunOnlyWhatIsNew) {
  RegisterGroup();
  ASSERT_EQ(ids.size(), 3);
  WriteGroup();
  polling::BuildPollSchedule(ctx(), false);
  ASSERT_TRUE(polling::StartSchedulePoll(ctx()));
  ASSERT_TRUE(RunSchedule(120000)) << StepLog().toStdString();

  EXPECT_EQ(Stored(database::kind::nHour, ids[0]), 30) << StepLog().toStdString();
  EXPECT_EQ(Stored(database::kind::nHour, ids[1]), 30);
  EXPECT_EQ(Stored(database::kind::BookQ, ids[0]), 1);
  EXPECT_EQ(Stored(database::kind::BookQ, ids[1]), 1);
  EXPECT_EQ(Logged(QStringLiteral("прибор линии страничной памяти читается из окна обмена"), LogColour::Red), 1);
  EXPECT_FALSE(recorder->opened.contains(QStringLiteral("TfRS_NewC:0")));
  EXPECT_EQ(ctx().Part<polling::ChargRecord>().TimeList().Cell(polling::kColState, 1), polling::SchedError());
  EXPECT_EQ(modem.commands.filter(QStringLiteral("DP")).size(), 2) << "busy, then connected after the pause";
  const QStringList journal = JournalResults();
  EXPECT_EQ(journal.count(polling::SchedNormal()), 2) << journal.join("|").toStdString();

  // A second poll of the group: the stored ends are found in the block of the last stored
  // record, and nothing is stored twice.
  auto& log = ctx().Part<polling::ChargRecord>().RichEdit_WinCh;
  log.Clear();
  polling::BeginGroupPoll(ctx());
  ASSERT_TRUE(WaitFor([this] {
    return ctx().Part<polling::PollFlags>().PollMode == 0 && ctx().Part<database::WriteState>().DbWritePending == 0;
  }, 120000)) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("выборочное чтение архива"), LogColour::Black), 2) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("читать весь архив"), LogColour::Black), 0);
  EXPECT_EQ(Stored(database::kind::nHour, ids[0]), 30);
  EXPECT_EQ(Stored(database::kind::nHour, ids[1]), 30);
}

}  // namespace
