/*
 * Runs the whole write chain of the telemetry parameters against a simulated device and checks
 * which parameter ids are written, in what order, and how a run ends on bad input, a refusal or
 * silence. A test fills the editor's record, picks the edition and the number of sensors, and
 * calls Run, which ticks the chain until its window closes. A full run reads the device, sends the
 * password as id 53, writes the parameters and reads again. The fixture logs each write as it is
 * attempted, so a failed one is still the last entry.
 */
#include "write_chain_fixture.h"

#include "devices/telemetry/tm_par_write.h"
#include "devices/telemetry/wr_auto_state.h"
#include "shell/codec1251.h"
#include "sim/archive_images.h"

namespace {

using R = devices::TmRecord;

class WriteChain : public WriteChainFixture {
 protected:
  // The base set-up comes first: it registers the parts and clears nothing that FillSet puts into
  // the record.
  void SetUp() override {
    WriteChainFixture::SetUp();
    FillSet();
  }
  // A valid set in the editor; no write and no message so far.
  void FillSet() {
    // Tests with several cases call this before each one. The log must start empty, because
    // WrittenAfterPassword looks for the first 53 in it; reads and restarts are not reset and keep
    // adding up.
    writes.clear();
    messages().clear();
    recordedShown = 0;
    auto& st = ctx.Part<devices::TmState>();
    st.AnCfgTextTM = QStringLiteral("ABC0000000000000" "0000000000000000");
    st.DiCfgTextTM = QStringLiteral("AR00000000000000" "0000000000000000");
    const std::pair<R::Id, const char*> fields[] = {
        {R::leManu, "ГРС-1"},  {R::leBran, "ул. Мира"}, {R::leEIC, "56X1234"},  {R::meContTm, "09:00"},
        {R::leKimpW, "1000"},  {R::leQmaxW, "10"},      {R::leQminW, "1"},       {R::leMeterW, "100"},
        {R::leQtrnW, "2"},     {R::leQtrsW, "0.5"},     {R::leNumMeterW, "123"}, {R::seDel, "0"},
        {R::lDis_Sens, "AR00000000000000" "0000000000000000"},
    };
    for (const auto& [id, text] : fields) tm.SetText(id, QString::fromUtf8(text));
    tm.SetText(R::cbWinterSum, QStringLiteral("ВКЛ."));
    tm.SetText(R::cbTypeOutM, QStringLiteral("НЧ"));
    tm.SetText(R::cbCurArc, QStringLiteral("выключено"));
    // Counts on the six current-sensor ids standing next to each other in the enum.
    for (int k = 0; k < 6; ++k) tm.SetText(R::Id(R::leCurSens1 + k), QStringLiteral("1"));
    tm.SetChecked(R::chSetTM_IBM, true);
  }
};

// The ids each chain writes after the password, as a table by edition and sensor count.
TEST_F(WriteChain, WritesTheParametersOfTheEditionInOrder) {
  const QList<int> head{46, 47, 45, 44, 82, 20, 22, 16};
  struct Case {
    int edition;
    int sensors;
    QList<int> ids;
  };
  // Each analog sensor takes two ids from 83 on, so n sensors end at 83 + 2n - 1: 4 sensors give
  // 83 to 90, and 9 give 83 to 100. Edition 8 writes just 47 and 16 of the head and closes with
  // 137 to 143.
  const Case cases[] = {
      {8, 3, QList<int>{47, 16} + Ids(83, 88) + Ids(137, 143)},
      {5, 2, head + Ids(83, 86) + QList<int>{67, 10, 9, 11, 12, 13, 14, 80}},
      {9, 4, head + Ids(83, 90)},
      {9, 6, head + Ids(83, 94)},
      {9, 9, head + Ids(83, 100)},
      {6, 2, head + Ids(83, 86) + QList<int>{67}},
  };
  int runs = 0;
  for (const Case& c : cases) {
    FillSet();
    ++runs;
    SetEdition(c.edition);
    SetAnalogSensors(c.sensors);
    Run();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(WrittenAfterPassword(), c.ids) << "edition " << c.edition << ", " << c.sensors << " sensors";
    EXPECT_EQ(writes.first(), 53) << "the password comes first";
    EXPECT_FALSE(open);
    EXPECT_EQ(recordedShown, 1) << "the recorded parameters are shown";
    // The counter runs across the cases: after the third one it stands at 6.
    EXPECT_EQ(reads, 2 * runs) << "each chain reads before and after";
    EXPECT_EQ(restarts, runs);
  }
}

// Edition 8 with a current-loop sensor (B, absolute pressure 2, at position 2 of the
// module's analog text, range 16 MPa): the analog text with the loop codes goes after the
// limits and before the operative archive.
TEST_F(WriteChain, LoopSensorWritesTheAnalogTextBeforeTheArchive) {
  SetEdition(8);
  SetAnalogSensors(3);
  const QString analog = QStringLiteral("ABC00000" "00000000" "12300000" "16000000");
  // The module's reply and the editor's state are given the same analog text, so the two agree on
  // the loop sensor.
  sim::PutReplyField(sim.dev, 88, shell::ToCp1251(analog));
  ctx.Part<devices::TmState>().AnCfgTextTM = analog;
  Run();
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  EXPECT_EQ(WrittenAfterPassword(), (QList<int>{47, 16} + Ids(83, 88) + QList<int>{46} + Ids(137, 143)));
  // The text is 32 characters, one byte each in cp1251; anything the register holds beyond them is
  // not compared.
  EXPECT_EQ(sim.dev.RegisterValue(params::RegMapRowOfId(46)).left(32), shell::ToCp1251(analog));
  EXPECT_EQ(recordedShown, 1);
  EXPECT_EQ(tm.Text(R::lSens_1_0), QStringLiteral("16.00")) << "the loop range read back is shown";
}

TEST_F(WriteChain, SixSensorsNeverReachTheMeterParameters) {
  SetEdition(9);
  SetAnalogSensors(6);
  Run();
  // Edition 5 writes these after its sensor limits; six sensors here end at 94 and nothing may
  // follow.
  for (int id : {67, 10, 9, 11, 12, 13, 14})
    EXPECT_FALSE(writes.contains(id)) << "id " << id << " is not one of this edition's";
}

TEST_F(WriteChain, WritesReachTheDevice) {
  SetEdition(9);
  SetAnalogSensors(1);
  Run();
  ASSERT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  const QByteArray org = sim.dev.RegisterValue(params::RegMapRowOfId(45));
  // Id 45 carries the leManu text: C3 D0 D1 are the three Cyrillic letters of ГРС in cp1251,
  // followed by -1 in ASCII.
  EXPECT_TRUE(org.startsWith(QByteArray("\xc3\xd0\xd1-1"))) << org.toHex().toStdString() << " (cp1251)";
}

TEST_F(WriteChain, BadValuesStopBeforeTheirWriteAndNameTheField) {
  struct Case {
    int edition;
    R::Id field;
    const char* text;
    const char* message;
    int lastWritten;
  };
  // A value is checked only when its turn comes, so earlier ones are already in the device. Two
  // sensors end at 86 and 67 follows: a bad impulse value stops the chain after 86, a bad Qmax
  // after 67, before id 10.
  const Case cases[] = {
      {5, R::leQmaxW, "abc", "Ошибка ввода - Qmax \"abc\"", 67},
      {5, R::leKimpW, "x", "Ошибка набора - imp \"x\"", 86},
  };
  for (const Case& c : cases) {
    FillSet();
    SetEdition(c.edition);
    SetAnalogSensors(2);
    tm.SetText(c.field, QString::fromUtf8(c.text));
    Run();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), QString::fromUtf8(c.message));
    EXPECT_EQ(writes.last(), c.lastWritten) << c.text;
    EXPECT_TRUE(tm.Visible(R::lWinError));
    EXPECT_EQ(recordedShown, 0);
    EXPECT_FALSE(open);
  }
}

TEST_F(WriteChain, RefusedWriteEndsWithThePartialWriteMessage) {
  SetEdition(9);
  SetAnalogSensors(2);
  // The fixture makes the device answer this id with an exception. In edition 9 it is the sixth
  // write after the password, so five have already gone through.
  refuseId = 20;
  Run();
  EXPECT_EQ(writes.last(), 20) << "nothing after the refused write";
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains(QStringLiteral("Контрактн. время(час)"))) << messages().last().toStdString();
  EXPECT_TRUE(messages().last().contains(QStringLiteral("только частично"))) << messages().last().toStdString();
  EXPECT_TRUE(tm.Visible(R::lWinError));
  EXPECT_EQ(recordedShown, 0);
}

TEST_F(WriteChain, UnansweredWriteEndsWithThePartialWriteMessage) {
  SetEdition(5);
  SetAnalogSensors(1);
  sim.dev.faults.schedule = [this](int, sim::PagedRequest kind, sim::PagedReplyFaults& f) {
    // The log holds 53, 46 and 47 when its size is 3, so the write of 47 gets no answer, repeats
    // included; page reads are not touched.
    if (kind == sim::PagedRequest::Modbus && writes.size() == 3) f.silence = true;
  };
  Run();
  EXPECT_EQ(writes.last(), 47);
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains(QStringLiteral("Дискретные датчики"))) << messages().last().toStdString();
  EXPECT_TRUE(tm.Visible(R::lWinError));
}

TEST_F(WriteChain, WrongPasswordWritesNothing) {
  SetEdition(9);
  SetAnalogSensors(1);
  tm.SetText(R::leSetPass_Adm, QStringLiteral("1111"));
  Run();
  // The password attempt itself is logged, but no parameter follows it.
  EXPECT_EQ(writes, QList<int>{53});
  EXPECT_TRUE(tm.Visible(R::lWinError));
  EXPECT_EQ(recordedShown, 0);
}

TEST_F(WriteChain, ModemStopIsRenewedFirst) {
  SetEdition(8);
  SetAnalogSensors(1);
  auto& ex = ctx.Part<archives::ExchState>();
  ex.ModemPauseOn = 1;
  ex.ModemSecLeft = 40;
  Run();
  ASSERT_FALSE(home.ui().opened.isEmpty());
  EXPECT_EQ(home.ui().opened.first(), QStringLiteral("TfSetQZM:4"));
  EXPECT_EQ(WrittenAfterPassword(), (QList<int>{47, 16, 83, 84} + Ids(137, 143)));
  EXPECT_FALSE(chain.WaitShown());
}

TEST_F(WriteChain, FailedOrShortModemStopEndsTheChain) {
  struct Case {
    quint8 failed;
    quint16 secondsLeft;
  };
  // The first case has time enough but a failed stop command, the second a good command with only
  // 15 s left. Either one ends the chain before its first read, while 40 s without a failure let
  // it go on in the test above.
  for (const Case c : {Case{1, 40}, Case{0, 15}}) {
    FillSet();
    SetEdition(5);
    SetAnalogSensors(1);
    auto& ex = ctx.Part<archives::ExchState>();
    ex.ModemPauseOn = 1;
    ex.ModemCmdFailed = c.failed;
    ex.ModemSecLeft = c.secondsLeft;
    Run();
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(tm.Visible(R::lWinError)) << int(c.failed) << " " << c.secondsLeft;
  }
}

TEST_F(WriteChain, StopKeysCloseTheWindow) {
  for (int key : {65, 13, 27}) EXPECT_FALSE(chain.KeyDown(key));
  for (int key : {121, 32}) {
    // The chain is not started here; the flag is set by hand so that the key's call of closeWindow
    // can be seen.
    open = true;
    EXPECT_TRUE(chain.KeyDown(key));
    EXPECT_FALSE(open);
  }
}

}  // namespace
