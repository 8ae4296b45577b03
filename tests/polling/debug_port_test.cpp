// The main window's hidden debug-port option: a telephone poll dials and hangs up on the
// debug port and reads the device on its own port, against the simulated modem and corrector
// in process, the tables in SQLite through Qt SQL.
#include "poll_machine_fixture.h"

#include "polling/poll_stop.h"
#include "shell/menu_corr_record.h"

namespace {

using pollingtest::PollMachineTest;

class DebugPortTest : public PollMachineTest {
 protected:
  // The modem sits on COM18 only, the device on its own COM2; bytes the modem passes on to
  // the device are kept.
  void SetUpDebugPort() {
    auto& main = ctx().Part<shell::MenuCorrRecord>();
    main.SetChecked("CheckBox_DebugCh", true);
    main.SetText("Edit_ComDeb", QStringLiteral("COM18"));
    modemPort = QStringLiteral("COM18");
    modem.toFar = [this](const QByteArray& b) {
      throughModem += b;
      dev.Feed(b);
    };
    modem.numbers.insert(QString::fromLatin1(kPhone), sim::HayesCall{sim::HayesCall::Connect, 500, QStringLiteral("9600")});
    RunModem();
  }
  // Indices of the step-log lines holding the texts, in log order.
  QList<int> LinesOf(const QString& text) {
    QList<int> at;
    const auto lines = charg().RichEdit_WinCh.Lines();
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].text.contains(text)) at << i;
    return at;
  }
  QByteArray throughModem;
};

TEST_F(DebugPortTest, TheCallRunsOnTheDebugPortAndTheDataOnTheDevicesOwnPort) {
  const QString id = RegisterSim(PhoneCfg(QStringLiteral("010000000000")));
  SetUpDebugPort();
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();

  const QList<int> debugInits = LinesOf(QStringLiteral("инициализация порта COM18"));
  const QList<int> ownInits = LinesOf(QStringLiteral("инициализация порта COM2"));
  const QList<int> dial = LinesOf(QStringLiteral("запрос телефона - "));
  const QList<int> start = LinesOf(QStringLiteral("начало опроса"));
  ASSERT_EQ(debugInits.size(), 2) << StepLog().toStdString();
  ASSERT_EQ(ownInits.size(), 1);
  ASSERT_EQ(dial.size(), 1);
  ASSERT_EQ(start.size(), 1);
  // dial on COM18, the data on COM2 after CONNECT, back to COM18 for the hang-up
  EXPECT_LT(debugInits[0], dial[0]);
  EXPECT_LT(dial[0], ownInits[0]);
  EXPECT_LT(ownInits[0], start[0]);
  EXPECT_GT(debugInits[1], start[0]);
  // only the hang-up's escape reaches the modem while the call is up
  EXPECT_EQ(throughModem, QByteArray("+++"));
  EXPECT_EQ(modem.commands, (QStringList{QStringLiteral("AT&FE0S0=0"), QStringLiteral("ATDP") + QString::fromLatin1(kPhone),
                                         QStringLiteral("ATH0")}));
  EXPECT_EQ(Stored(database::kind::nHour, id), 30);
  EXPECT_EQ(Stored(database::kind::BookQ, id), 1);
  // the device's own port is what the link settings hold afterwards for the next device
  EXPECT_EQ(poll().DebugPortName, QStringLiteral("COM2"));
}

TEST_F(DebugPortTest, AStopHangsUpOnTheDebugPort) {
  const QString id = RegisterSim(PhoneCfg(QStringLiteral("010000000000")));
  SetUpDebugPort();
  polling::BeginCorPoll(ctx(), 0);
  ASSERT_TRUE(RunUntil([this] { return Logged(QStringLiteral("бл. N1")) > 0; })) << StepLog().toStdString();
  const int commandsBefore = modem.commands.size();
  polling::StopPolling(ctx(), 1);
  ASSERT_TRUE(RunUntil([this] { return !ctx().Part<polling::StopState>().open; })) << StepLog().toStdString();
  ASSERT_TRUE(RunUntil([this] { return ctx().Part<database::WriteState>().DbWritePending == 0; }));

  const QList<int> debugInits = LinesOf(QStringLiteral("инициализация порта COM18"));
  const QList<int> escape = LinesOf(QStringLiteral("стоп модем \"+++\""));
  ASSERT_EQ(debugInits.size(), 2) << StepLog().toStdString();
  ASSERT_EQ(escape.size(), 1);
  EXPECT_LT(debugInits[1], escape[0]);
  ASSERT_GT(modem.commands.size(), commandsBefore);
  EXPECT_EQ(modem.commands.last(), QStringLiteral("ATH0"));
  EXPECT_EQ(throughModem, QByteArray("+++"));
  EXPECT_GT(Stored(database::kind::nHour, id), 0);
  EXPECT_EQ(Events(QStringLiteral("*СТОП ОПРОС*")), 1);
  EXPECT_EQ(poll().PollMode, 0);
}

}  // namespace
