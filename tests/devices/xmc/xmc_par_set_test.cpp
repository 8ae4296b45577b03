/*
 * Runs whole parameter reads and writes against a simulated device and compares the requests, the
 * window fields, the status and the saved file with fixed expectations. RunParSet drives one run
 * to its end, the fixture logs what goes out in sent, and ReadCommands or WriteRegisters reduce
 * that log to a short list. The log grows across runs, so a test that inspects a second run clears
 * it first. XmcParWrite starts from field values that pass the check, and its tests then spoil
 * single fields or replies.
 */
#include <gtest/gtest.h>

#include "archives/paged/page_file.h"
#include "devices/telemetry/tm_modbus_frames.h"
#include "devices/xmc/xmc_par_check.h"
#include "devices/xmc/tavo_tmc_main.h"
#include "xmc_par_set_fixture.h"

namespace {

using xmctest::XmcParSet;

QStringList Sequence(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

// Command 17 is left out because it goes out once per sensor. Tests append it as "17:n", n being
// the sensor number from 0.
const QStringList kCommands1To16 = Sequence({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                             "15", "16"});

TEST_F(XmcParSet, AFullReadSendsTheCommandsInOrderThenTheConnectedSensors) {
  RunParSet(devices::kXmcRead);
  EXPECT_EQ(ReadCommands(), kCommands1To16 + Sequence({"17:0", "17:1", "17:3"}));
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  EXPECT_EQ(rec().Text(R::seOperUexx), "3");
  EXPECT_EQ(rec().Text(R::cbSpeed), "9600");
  EXPECT_EQ(run->Record().Caption(devices::PParXMCRecord::TfPPar_XMC), "Чтение/Запись");
}

TEST_F(XmcParSet, ASensorWithAStateByteIsNotRead) {
  // Each pair of hex digits is the state byte of one sensor, sensor 0 first. "00000010" puts 0x10
  // on sensor 3, so 17:3 drops out; "00200000" puts 0x20 on sensor 1, so 17:1 drops out. Sensor 2
  // is in no list although its byte is 00 each time, so a zero state alone does not get a sensor
  // read.
  const struct {
    const char* states;
    QStringList sensors;
  } kCases[] = {{"00000010", Sequence({"17:0", "17:1"})},
                {"00200000", Sequence({"17:0", "17:3"})},
                {"80000000", Sequence({"17:0", "17:1", "17:3"})}};  // sensor 0 is always read
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.states);
    // Without this the list of the second case would still begin with the commands of the first.
    sent.clear();
    SetStates(QByteArray::fromHex(c.states));
    RunParSet(devices::kXmcRead);
    EXPECT_EQ(ReadCommands(), kCommands1To16 + c.sensors);
  }
}

TEST_F(XmcParSet, TheTrailerIsSavedAfterTheRead) {
  RunParSet(devices::kXmcRead);
  // The file name is the serial number padded with zeros to six digits: 4711 gives 004711.
  ASSERT_TRUE(home.Exists("XMC\\004711.xmc"));
  EXPECT_EQ(TrailerSlot(0), "4711");
  EXPECT_EQ(TrailerSlot(1), "TavoLA-TM-C v1.2");
  EXPECT_EQ(TrailerSlot(10), "9600") << "cbSpeed";
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0) << "the file is closed again";
}

TEST_F(XmcParSet, TheReadStopsAtTheFirstNonZeroStatusAndKeepsWhatItRead) {
  settings().SetText(SR::pRSV_Repeat, "2");
  // This peer replaces the fixture's own, so it has to log to sent and feed the device itself;
  // otherwise ReadCommands would find nothing.
  port->SetPeer([this](const QByteArray& b) {
    sent.append({ctx.clock().Now(), b});
    // The request is logged before it is counted, so the seventh send, command 7, is the first to
    // meet silence. With two sends allowed it goes out twice and command 8 is never reached.
    if (Requests().size() > 6) dev.faults.silent = true;  // commands 7 onwards go unanswered
    dev.Feed(b);
  });
  RunParSet(devices::kXmcRead);
  EXPECT_EQ(st().XmcStatus, devices::kXmcExchangeError);
  EXPECT_EQ(ReadCommands(), Sequence({"1", "2", "3", "4", "5", "6", "7", "7"})) << "two sends, then the run ends";
  EXPECT_EQ(rec().Text(R::lErr), "Ошибка обмена");
  EXPECT_EQ(rec().Text(R::eSerNum), "4711") << "what was read stays in the window";
  EXPECT_EQ(TrailerSlot(0), "4711") << "and in the file";
  // Slot numbers run one behind the commands here: command 6 filled slot 5, and the failed command
  // 7 leaves slot 6 empty.
  EXPECT_EQ(TrailerSlot(5), "ВЫКЛ.") << "cbWinterSummer, command 6";
  EXPECT_EQ(TrailerSlot(6), "") << "seOperUexx was never read";
}

TEST_F(XmcParSet, AVersionErrorEndsTheReadAfterTheFirstCommand) {
  // Input register 0x0004 holds the text that command 1 checks. The serial number comes with
  // command 2, so a run that ends here has no name for a file.
  dev.SetInput(0x0004, QByteArray(42, 'x'));
  RunParSet(devices::kXmcRead);
  EXPECT_EQ(ReadCommands(), Sequence({"1"}));
  EXPECT_EQ(st().XmcStatus, devices::kXmcVersionError);
  EXPECT_FALSE(home.Exists("XMC\\004711.xmc")) << "no serial number was read: no file";
}

TEST_F(XmcParSet, F10BetweenCommandsStopsTheReadAndSavesWhatItHas) {
  rec().SetText(R::eSerNum, "4711");
  st().XmcStopReq = 0;
  st().XmcDlgKind = devices::kXmcRead;
  // The run is built by hand instead of through RunParSet, which would carry it to its end and
  // leave no moment to press a key.
  run = std::make_unique<devices::PParXMCRun>(ctx);
  // Three requests sent and the engine closed means the run stands between two commands. The key
  // therefore reaches the run itself and not an exchange in progress. The limit is 60000 ms from
  // now on the test clock.
  clock_->RunUntil([this] { return Requests().size() >= 3 && !engine().IsOpen(); }, clock_->Elapsed() + 60000);
  EXPECT_TRUE(run->KeyDown(121));
  EXPECT_TRUE(run->Closed());
  EXPECT_EQ(st().XmcStopReq, 1);
  RunOut();
  // Three requests were out before the key, so at most one more may follow it.
  EXPECT_LT(Requests().size(), 5);
  EXPECT_EQ(TrailerSlot(0), "4711");
  EXPECT_FALSE(run->KeyDown(65)) << "other keys do nothing";
}

class XmcParWrite : public XmcParSet {
 protected:
  // Sets a full group of acceptable values. The field check test calls it again before each case,
  // so a field spoiled there must also be set here, or the bad value would leak into the next
  // case.
  void SetUp() override {
    rec().SetText(R::eSerNum, "4711");
    rec().SetText(R::lePass, "1234");
    rec().SetText(R::cbSpeed, "9600");
    rec().SetText(R::cbWinterSummer, "ВКЛ.");
    for (R::Id id : {R::seOperUexx, R::seOperUbat, R::seTmExx, R::seTmEbat}) rec().SetText(id, "2");
    rec().SetText(R::seCorTime, "0");
    // Row 1 holds the sensor addresses. Every third column gets its own number and the rest get 0,
    // so column 3 holds "3" and column 4 holds "0", which mixes connected and absent sensors.
    for (int c = 1; c <= 32; ++c) rec().sgCurParam().SetCell(c, 1, QString::number(c % 3 ? 0 : c));
  }
  // The first register of each write frame (function 16) sent, in order; a repeat of the
  // frame before is the same write.
  QList<int> WriteRegisters() const {
    QList<int> out;
    QByteArray last;
    for (const auto& s : Requests()) {
      // Bytes 2 and 3 carry the register, high byte first: 07 30 gives 0x0730. The quint8 casts
      // keep a byte of 0x80 or more from turning negative before the shift.
      if (s.bytes.size() > 6 && s.bytes[1] == '\x10' && s.bytes != last) out << (quint8(s.bytes[2]) << 8 | quint8(s.bytes[3]));
      // Reads are remembered too, so only a frame sent twice in direct succession counts as one
      // write.
      last = s.bytes;
    }
    return out;
  }
};

TEST_F(XmcParWrite, TheWritesGoOutInOrderWithTheSerialNumberInFront) {
  RunParSet(devices::kXmcWrite);
  ASSERT_EQ(ReadCommands().first(), "2") << "the serial number is read first";
  EXPECT_EQ(WriteRegisters(), (QList<int>{0x0730, 0x0020, 0x0200, 0x0220, 0x0230, 0x0240, 0x0250, 0x0260, 0x0270}));
  ASSERT_EQ(Requests().size(), 10);
  // Four registers carry eight data bytes, low byte first: 67 12 00 00 is 0x1267 = 4711, the
  // serial number, and D2 04 00 00 is 0x04D2 = 1234, the password. The last two bytes are the
  // checksum.
  EXPECT_EQ(Requests()[1].bytes, QByteArray::fromHex("0110073000040867120000D2040000F00B"));
  // The speed 9600 goes out as the value 8, not as the rate itself.
  EXPECT_EQ(Requests()[9].bytes, QByteArray::fromHex("01100270000408671200000800000087E8"));
  // Skips the four bytes of the serial number in front, leaving the written value.
  EXPECT_EQ(dev.Holding(0x0250, 4).mid(4), shell::DWordToStr4(2));
  EXPECT_EQ(dev.Holding(0x0220, 4).mid(4), shell::DWordToStr4(1));
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(XmcParWrite, AnExceptionOrATimeOutInTheMiddleEndsTheRunAndNamesTheWrite) {
  settings().SetText(SR::pRSV_Repeat, "2");
  const struct {
    const char* what;
    // Request 1 is the serial number read, so request n carries write n - 1; the date at 4 is the
    // third write.
    int failAt;  // the request (from 1) that fails
    bool exception;
    QString named;
  } kCases[] = {{"exception to the date", 4, true, "Запись не выполнена - \"Дата/время\""},
                {"time-out of the switch", 5, false, "Запись не выполнена - \"Автоперевод З/Л\""},
                {"exception to the password", 2, true, "Запись не выполнена - \"ПАРОЛЬ\""},
                {"time-out of the speed", 10, false, "Запись не выполнена - \"Скорость обмена\""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    messages().clear();
    // A time-out case uses up only two of its ten missing replies. The rest would silence the
    // start of the next case.
    dev.faults = {};
    port->SetPeer([this, &c](const QByteArray& b) {
      sent.append({ctx.clock().Now(), b});
      if (Requests().size() == c.failAt) {
        if (c.exception) dev.faults.exception = 0x04;
        else dev.faults.noReply = 10;
      }
      dev.Feed(b);
    });
    RunParSet(devices::kXmcWrite);
    // The failed write is counted too: a failure at request 4 leaves three writes. Its repeat
    // after a time-out is folded into one by WriteRegisters.
    EXPECT_EQ(WriteRegisters().size(), c.failAt - 1) << "no write after the failed one";
    EXPECT_TRUE(messages().contains(c.named)) << messages().join('|').toStdString();
    EXPECT_EQ(messages().filter("Err: 04").size(), c.exception ? 1 : 0) << "the exception text is still shown";
  }
}

TEST_F(XmcParWrite, TheExceptionFlagOfAnEarlierRunIsCleared) {
  // A flag left over from an earlier exception must not end this run early, so all nine writes are
  // expected.
  st().XmcExcFlag = 1;
  RunParSet(devices::kXmcWrite);
  EXPECT_EQ(WriteRegisters().size(), 9);
}

TEST_F(XmcParWrite, TheCheckBeforeAWriteNamesEveryFailingField) {
  // The pairs mark the limits: the time correction passes at -9 and fails at -10 and 10, and an
  // interval passes at 6 and fails at 7 and -1. The texts are compared exactly, double blanks
  // included.
  const struct {
    R::Id field;
    const char* text;
    QStringList boxes;
  } kCases[] = {
      {R::seCorTime, "10", {"Ошибка набора параметра - \"Коррекция  времени\""}},
      {R::seCorTime, "-9", {}},
      {R::seCorTime, "-10", {"Ошибка набора параметра - \"Коррекция  времени\""}},
      {R::seOperUexx, "7", {"Ошибка набора параметра - \"Запись опер. архива при внешнем питании\""}},
      {R::seOperUbat, "", {"Ошибка набора параметра - \"Запись опер. архива при питании  от батарейки\""}},
      {R::seTmExx, "-1", {"Ошибка набора параметра - \"Время опроса устройств с внешним питанием\""}},
      {R::seTmEbat, "2x", {"Ошибка набора параметра - \"Время опроса устройств при питании от батарейки\""}},
      {R::seTmEbat, "6", {}},
      {R::cbWinterSummer, "ВЫКЛ.", {}},  // no number: counts as 0
      {R::cbWinterSummer, "2", {"Ошибка набора параметра - \"Автоперевод З/Л\""}},
      {R::cbWinterSummer, "", {"Ошибка набора параметра - \"Автоперевод З/Л\""}},
      {R::lePass, "", {"Ошибка набора параметра - \"ПАРОЛЬ\""}},
      {R::lePass, "12a4", {"Ошибка набора параметра - \"ПАРОЛЬ\""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(rec().Name(c.field).toStdString()) + " = " + c.text);
    SetUp();
    messages().clear();
    rec().SetText(c.field, QString::fromUtf8(c.text));
    // The check returns true when it refuses, so true goes together with at least one box.
    EXPECT_EQ(devices::CheckParSet_XMC(ctx), !c.boxes.isEmpty());
    EXPECT_EQ(messages(), c.boxes);
  }
}

TEST_F(XmcParWrite, ARefusedFieldCancelsTheWriteBeforeAnythingGoesOut) {
  rec().SetText(R::seCorTime, "10");
  rec().SetText(R::seTmExx, "7");
  devices::MenuItem_XMC(ctx, "wrPPar_M");
  EXPECT_EQ(messages().size(), 2) << "one box per field";
  EXPECT_FALSE(ui_->opened.contains("TfPPar_XMC:0")) << "the write window is not opened";
  EXPECT_TRUE(sent.isEmpty());
}

TEST_F(XmcParWrite, AWriteBeforeAReadAsksForTheRead) {
  // A serial number field that holds no number is how the menu tells that nothing has been read
  // yet.
  rec().SetText(R::eSerNum, "X");
  devices::MenuItem_XMC(ctx, "wrPPar_M");
  EXPECT_EQ(messages(), QStringList{"прочитайте параметры!"});
  EXPECT_FALSE(ui_->opened.contains("TfPPar_XMC:0"));
  devices::MenuItem_XMC(ctx, "rdXMC");
  EXPECT_TRUE(ui_->opened.contains("TfPPar_XMC:0"));
  EXPECT_EQ(st().XmcDlgKind, devices::kXmcRead);
}

TEST_F(XmcParWrite, TheKeyUpCheckOfTheIntervalFields) {
  // Keys are virtual key codes: 8 is Backspace, 13 Enter, 27 Esc. The last two skip the check, so
  // even "7" raises no box, while emptying the field with Backspace does.
  const struct {
    const char* text;
    int key;
    bool refused;
  } kCases[] = {{"7", '7', true}, {"6", '6', false}, {"0", '0', false}, {"", 8, true},
                {"x", 'X', true}, {"7", 27, false},  {"7", 13, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    messages().clear();
    EXPECT_EQ(devices::IntervalKeyUp_XMC(ctx, QString::fromLatin1(c.text), c.key), c.refused);
    EXPECT_EQ(messages(), c.refused ? QStringList{"допустимый набор 0..6!"} : QStringList{});
  }
}

}  // namespace

namespace {

TEST_F(XmcParSet, ThePasswordStartsFromItsSettingWhichIsEmptyByDefault) {
  // A value already in the field must not survive the set-up; with no settings file the field ends
  // up empty.
  rec().SetText(R::lePass, "9999");
  devices::InitXMC(ctx);
  EXPECT_EQ(rec().Text(R::lePass), "") << "no built-in password";
  home.Write("Work\\PassXMC.000", "4321\r\n");
  devices::InitXMC(ctx);
  EXPECT_EQ(rec().Text(R::lePass), "4321");
}

}  // namespace

namespace {

TEST_F(XmcParSet, TheMenusAndTheStateResetStartTheirWork) {
  // Run keeps the clock going until the exchange is done; the archive window is expected only
  // after the serial number has been read.
  Run([&] { devices::MenuItem_XMC(ctx, "N1"); });
  ASSERT_FALSE(Requests().isEmpty());
  EXPECT_EQ(Requests().last().bytes, devices::XmcReadFrame(2, 0)) << "the serial number first";
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  EXPECT_TRUE(ui_->opened.contains("TfRdArcXM:0"));
  devices::MenuItem_XMC(ctx, "N2");
  EXPECT_TRUE(ui_->opened.contains("TDebug_RS:0"));
  devices::MenuItem_XMC(ctx, "MODEM1");
  EXPECT_TRUE(ui_->opened.contains("TfDiagFlags:0"));
  EXPECT_FALSE(devices::MenuItem_XMC(ctx, "N4"));
  // Needed so that first() below finds the reset frame and not the earlier serial number read.
  sent.clear();
  Run([&] { EXPECT_TRUE(devices::Button_XMC(ctx, "bEraseSost")); });
  ASSERT_FALSE(Requests().isEmpty());
  EXPECT_EQ(Requests().first().bytes, devices::TmClrStateFrame()) << "the module's state reset";
}

TEST_F(XmcParSet, TheFileMenuLoadsTheValuesOfAChosenFile) {
  RunParSet(devices::kXmcRead);
  // Both fields are changed after the save, so the old values can come back only from the file.
  rec().SetText(R::seOperUexx, "0");
  rec().SetText(R::cbSpeed, "1200");
  Run([&] { devices::OpenArcFileMenu_XMC(ctx, devices::ArcFolderXMC(ctx) + "004711.xmc"); });
  EXPECT_EQ(rec().Text(R::seOperUexx), "3");
  EXPECT_EQ(rec().Text(R::cbSpeed), "9600");
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0) << "closed after the load";
  EXPECT_EQ(devices::ArcFolderXMC(ctx), home.Path("XMC\\"));
}

}  // namespace
