/*
 * Runs the query engine against a simulated device on a simulated clock and judges it by the
 * request codes sent, the messages shown and the window hooks called. A telemetry, flags, SIM or
 * restart query sends 200, then 155 to identify the device, and then the codes of its mode, each
 * step waiting for the reply before. The fault settings of the device make it silent, late,
 * fragmented or wrong, which shows where the chain stops. Other windows are stood in for by hooks,
 * and the exchange state outlives a query, so tests that run several queries clear what they
 * compare.
 */
#include "uvor_fixture.h"

#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/uvor_caps.h"
#include "devices/uvor/uvor_settings.h"
#include "link/serial_facade.h"
#include "shell/device_caps.h"

namespace {

using uvortest::UvorFixture;

// The Windows virtual-key code of F10.
constexpr int kF10 = 121;

class UvorEngine : public UvorFixture {};

// Column 2 is the Russian text, which the fixture's language setting selects for the messages
// compared here.
QString Ru(const shell::Lang3Table& table, int row) { return table.Text(row, 2); }

TEST_F(UvorEngine, RepeatsOfAnUnansweredRequest) {
  struct Case {
    const char* repeat;
    bool modem;
    int sends;
    qint64 apart;
  };
  // The setting counts all sends, not the extra ones: 6 gives six frames in total, and 0 still
  // sends once. The modem setting makes the wait ten times longer. With a single send there is no
  // interval, so its 0 is not compared.
  const Case cases[] = {{"6", false, 6, 700}, {"6", true, 6, 7000}, {"1", false, 1, 0}, {"0", false, 1, 0}};
  for (const Case& c : cases) {
    writes.clear();
    writeTimes.clear();
    messages().clear();
    dev.faults.silent = true;
    settings().SetText(SR::pRSV_Repeat, c.repeat);
    settings().SetChecked(SR::cbModem_MB, c.modem);
    RunMode(devices::kModeTelemetry);
    const QList<QByteArray> sent = Requests();
    ASSERT_EQ(sent.size(), c.sends) << "repeat " << c.repeat << " modem " << c.modem;
    for (const QByteArray& r : sent) EXPECT_EQ(r, sent.first()) << "a resend is the same frame";
    const QList<qint64> at = RequestTimes();
    for (int i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], c.apart) << "send " << i;
    EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 1)}) << "repeat " << c.repeat;
    // Running out of repeats has to close the engine and the exchange as well, or the next round
    // of the loop could not start afresh.
    EXPECT_FALSE(engine().IsOpen());
    EXPECT_FALSE(qzm().ExchOpenQZM());
  }
}

TEST_F(UvorEngine, TelemetryHandsThePhoneToTheFlagsWindow) {
  QStringList phones;
  int decoded = 0;
  hooks().stNumPhone = [&](const QString& n) { phones << n; };
  hooks().DecodeTelemetry = [&] { ++decoded; };
  RunMode(devices::kModeTelemetry);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 133}));
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(phones, QStringList{QString::number(dev.phone)});
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  EXPECT_EQ(qzm().RxDataQZM, dev.telemetryPayload);
  EXPECT_EQ(qzm().DevIdQZM.Serial, dev.serial);
}

TEST_F(UvorEngine, FlagsPrepareTheRowsBeforeTheRequest) {
  // -1 marks the preparation of the rows and 132 the decoding of the reply, so one list shows
  // which came first.
  QList<int> order;
  hooks().InitFlagRows = [&] { order << -1; };
  hooks().DecodeFlags = [&] { order << int(qzm().CmdRxQZM); };
  RunMode(devices::kModeFlags);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 132}));
  EXPECT_EQ(order, QList<int>({-1, 132}));
}

TEST_F(UvorEngine, AnUnknownIdentificationEndsTheQuery) {
  dev.identText = "xYzU-01.62";
  RunMode(devices::kModeTelemetry);
  // The device answers 155, but the text has no known tag, so 133 is not sent at all.
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155}));
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 3)});
}

TEST_F(UvorEngine, ALateReplyAfterTheResendIsTaken) {
  dev.faults.lateReply = 1;
  RunMode(devices::kModeTelemetry);
  // The first 200 is repeated because its reply is late. That reply then serves for the resend,
  // and the chain goes on without a third 200.
  EXPECT_EQ(RequestCodes(), QList<int>({200, 200, 155, 133}));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(UvorEngine, F10ClosesAtOnceInTheMiddleOfARequest) {
  dev.faults.silent = true;
  engine().Open(devices::kModeTelemetry);
  // Stops as soon as the first frame is out, while the wait for its reply is still running.
  time.Run([this] { return Requests().size() == 1; });
  ASSERT_TRUE(ctx.Part<devices::QzmLink>().tRePeatRS.IsActive());
  EXPECT_TRUE(engine().KeyDown(kF10));
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_FALSE(ctx.Part<devices::QzmLink>().tRePeatRS.IsActive()) << "the request is given up";
  // A condition that is never true lets the clock run on, so a resend that was still pending would
  // appear as a second request.
  time.Run([] { return false; });
  EXPECT_EQ(Requests().size(), 1);
}

TEST_F(UvorEngine, SimWriteNeedsTheFirmwareThatSupportsIt) {
  // 61 and 62 are the two sides of the limit. Below it the query ends after the identification,
  // before anything is written to the device.
  dev.identText = "uVoU-01.61";
  RunMode(devices::kModeWrSim);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155}));
  EXPECT_EQ(messages(), QStringList{Ru(shell::CapTabWrRdEEp, 25)});

  messages().clear();
  writes.clear();
  dev.identText = "uVoU-01.62";
  // Two bytes and twelve digits make the 14 bytes compared after the 32-byte header.
  qzm().SimNumberQZM = QByteArray::fromHex("0001") + "380501234567";
  RunMode(devices::kModeWrSim);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 186}));
  EXPECT_EQ(Requests().last().mid(32, 14), qzm().SimNumberQZM);
  EXPECT_EQ(qzm().SimReplyQZM, 1);
  EXPECT_EQ(qzm().PageReplyQZM, 1);
  EXPECT_TRUE(messages().isEmpty());
}

// The guard word of 113 is a setting the device shares: the default restarts the simulated
// device; a word the device does not hold gets no answer, so no 107 follows.
TEST_F(UvorEngine, TheModemRestartSendsTheGuardWordOfTheSettings) {
  RunMode(devices::kModeRestart);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 113, 107}));
  // 32 bytes of header, the two-byte guard word and two of CRC.
  EXPECT_EQ(Requests()[2].size(), 36);
  EXPECT_EQ(Requests()[2].mid(32, 2), QByteArray::fromHex("A55A"));
  EXPECT_EQ(dev.restarts, 1);
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 5)});

  struct Case {
    const char* name;
    quint16 device;
    bool restarted;
  };
  // The setting is 0x1234 in both cases, so it goes out as 34 12, low byte first. Only the word
  // held by the device differs.
  const Case cases[] = {{"the device holds the same word", 0x1234, true}, {"the device holds another word", 0x5AA5, false}};
  for (const Case& c : cases) {
    messages().clear();
    writes.clear();
    dev.restarts = 0;
    ctx.Part<devices::UvorSettings>().RestartGuard = 0x1234;
    dev.restartGuard = c.device;
    RunMode(devices::kModeRestart);
    // value(2) yields an empty array if the third request is missing, so the check fails instead
    // of reading past the list.
    EXPECT_EQ(Requests().value(2).mid(32, 2), QByteArray::fromHex("3412")) << c.name << ": the setting goes out";
    EXPECT_EQ(dev.restarts, c.restarted ? 1 : 0) << c.name;
    EXPECT_EQ(RequestCodes().contains(107), c.restarted) << c.name;
    EXPECT_EQ(messages().contains(Ru(devices::CapTabQZM, 5)), c.restarted) << c.name << ": " << messages().join("; ").toStdString();
    EXPECT_FALSE(messages().isEmpty()) << c.name << ": the restart ends with a message";
  }
}

TEST_F(UvorEngine, TelemetryToTheServerEndsWithAWarning) {
  RunMode(devices::kModeTelemetrySrv);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 122}));
  // The message comes even though 122 was answered; for this mode it is the normal end and not an
  // error.
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 4)});
}

TEST_F(UvorEngine, TaskArchiveModeHidesAndHandsOver) {
  int started = 0;
  hooks().tStartTask = [&] { ++started; };
  RunMode(devices::kModeTaskArc);
  // Hidden is not closed: the engine keeps the exchange open for the task window, and only Close
  // ends it.
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(engine().IsOpen());
  EXPECT_TRUE(engine().IsHidden());
  EXPECT_TRUE(qzm().ExchOpenQZM()) << "the hidden engine serves the task window's exchanges";
  engine().Close();
  EXPECT_FALSE(qzm().ExchOpenQZM());
}

TEST_F(UvorEngine, DelegatedModesRunTheirWindowsRoutines) {
  int kron = 0;
  hooks().tStartKronT = [&] { ++kron; };
  // Without a step routine the mode must end before the start hook is called, so the count stays
  // 0.
  RunMode(devices::kModeKronCheck);
  EXPECT_FALSE(engine().IsOpen()) << "no routine: the mode ends at once";
  EXPECT_EQ(kron, 0);
  // The routine hides the engine itself. The engine then stays hidden and the start hook runs
  // once.
  hooks().StepKronCheck = [this] {
    engine().Hide();
    return false;
  };
  RunMode(devices::kModeKronCheck);
  EXPECT_EQ(kron, 1);
  EXPECT_TRUE(engine().IsHidden());
}

TEST_F(UvorEngine, SpoiledRepliesAreNotTakenAndTheRequestTimesOut) {
  struct Spoiler {
    const char* name;
    std::function<void(sim::UvorFaults&, int)> set;
  };
  const Spoiler spoilers[] = {
      {"bad CRC", [](sim::UvorFaults& f, int n) { f.badCrc = n; }},
      {"stray prefix", [](sim::UvorFaults& f, int n) { f.strayPrefix = n; }},
      {"concatenated", [](sim::UvorFaults& f, int n) { f.concatenated = n; }},
  };
  for (const Spoiler& sp : spoilers) {
    // Six spoiled replies use up all six sends of request 200, so the query fails. With one
    // spoiled, the second send gets a good reply and the query runs to its end.
    for (int spoiled : {6, 1}) {
      writes.clear();
      messages().clear();
      // A successful round leaves a serial number behind. Without a fresh state the check for 0
      // would see the number of the round before.
      qzm() = devices::QzmState{};
      dev.faults = {};
      sp.set(dev.faults, spoiled);
      RunMode(devices::kModeTelemetry);
      if (spoiled == 6) {
        EXPECT_EQ(RequestCodes(), QList<int>(6, 200)) << sp.name;
        EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 1)}) << sp.name;
        EXPECT_EQ(qzm().DevIdQZM.Serial, 0u) << sp.name << ": nothing is taken from a spoiled reply";
      } else {
        EXPECT_EQ(RequestCodes(), QList<int>({200, 200, 155, 133})) << sp.name << ": the resend is answered";
        EXPECT_TRUE(messages().isEmpty()) << sp.name;
      }
    }
  }
}

TEST_F(UvorEngine, RepliesInChunksAndShortPayloads) {
  // The first piece is a single byte, so the receiver must collect pieces and may not judge a
  // reply by its first one.
  dev.faults.split = {1, 5, 13, 2};
  RunMode(devices::kModeTelemetry);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 133}));
  EXPECT_EQ(qzm().RxDataQZM, dev.telemetryPayload);

  dev.faults = {};
  dev.faults.shortReplies = 3;
  // The payload is cut but the frame around it stays valid, so the reply passes the frame check
  // and fails only at the identification.
  dev.faults.shortPayload = 4;
  writes.clear();
  RunMode(devices::kModeTelemetry);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155}));
  EXPECT_EQ(qzm().RxDataQZM, dev.identText.left(4)) << "a short but whole reply is taken as it is";
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabQZM, 3)}) << "four characters identify nothing";
}

TEST_F(UvorEngine, AQueryOfTheFlagsWindowKeepsItsTimeOutAfterTheEngineClosed) {
  // With this mark set, closing the engine leaves the exchange open for the flags window.
  qzm().FlagsOpenQZM = 1;
  RunMode(devices::kModeTelemetry);
  ASSERT_FALSE(engine().IsOpen());
  ASSERT_TRUE(qzm().ExchOpenQZM());
  writes.clear();
  // Two sends stay unanswered and the third gets its reply, which shows that the resend timer
  // still works without the engine.
  dev.faults.silence = 2;
  ctx.Part<devices::QzmLink>().SendCmdQZM(devices::kCmdPermission);
  time.Run([this] { return qzm().PermWrQZM != 0 || qzm().ReplyFailQZM; });
  EXPECT_EQ(RequestCodes(), QList<int>({195, 195, 195}));
  EXPECT_EQ(qzm().PermWrQZM, 2);
}

TEST_F(UvorEngine, ConfirmationOfACommand) {
  // A refusal must come back as false. The text is recorded as well, once in the default language
  // and once in language 3.
  ui_->confirmAnswer = false;
  EXPECT_FALSE(devices::ConfirmCmd(ctx, QStringLiteral("\"X\"")));
  ctx.shell.LangUI = 3;
  EXPECT_FALSE(devices::ConfirmCmd(ctx, QStringLiteral("\"X\"")));
  EXPECT_EQ(ui_->questions, QStringList({QStringLiteral("команду -> \"X\" ВЫПОЛНИТЬ?"), QStringLiteral("command ->\"X\" EXECUTE?")}));
}

}  // namespace
