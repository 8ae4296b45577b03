/*
 * Archive reads are run against a simulated controller, and the results are checked in the grids,
 * the status and the archive file. SetUp loads the simulator with records whose fields can be
 * worked out from their number, so a misplaced row or column shows up at once. The tests then
 * cover ranges, damaged records, short or empty pages and a silent line. Row 0 of a grid is its
 * heading, so record n is looked up in row n + 1. Reads store to the file only between its
 * creation and its closing.
 */
#include <gtest/gtest.h>

#include "archives/paged/page_file.h"
#include "devices/xmc/xmc_arc_decode.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_frames.h"
#include "shell/byte_conv.h"
#include "xmc_fixture.h"

namespace {

// Stamps count seconds from 01.01.2000: 8826 days * 86400 + 36930 seconds (10:15:30) = 762603330.
constexpr quint32 kT0 = 762603330;  // 01.03.2024 10:15:30

// Operative records with their number and a stamp a minute apart, interventions records of
// the daylight-saving switch, alarm days of the controller's serial number.
class XmcArchiveRead : public xmctest::XmcFixture {
 protected:
  void SetUp() override {
    // The number has to be known before the tests start: the file name is built from it, and the
    // sensor detail is shown only for alarm rows that carry it.
    rec().SetText(R::eSerNum, "4711");
    for (int n = 0; n < 30; ++n) dev.SetRecord(0, n, OperativeBody(n));
    for (int n = 0; n < 10; ++n) dev.SetRecord(1, n, ChgBody(n));
    for (int n = 0; n < 128; ++n) dev.SetAlarmPage(n, Day(n, 4711));
  }
  // Fields in order: number, stamp, the bytes 03 and 00, a zero word and a float of n / 2. Record
  // 3 therefore shows 1.5000 in column 5, which tells the rows apart.
  static QByteArray OperativeBody(int n) {
    return shell::WordToStr2(quint16(n)) + shell::DWordToStr4(kT0 + 60 * quint32(n)) + QByteArray::fromHex("0300") +
           shell::WordToStr2(0) + shell::SingleToStr4(float(n) / 2);
  }
  // The high byte of the number is set to 1 on purpose, since only the low byte is shown: record 8
  // carries 0x0108 and appears as 8. The old value is eight zero bytes and the new one starts with
  // 01, so register 0x0220 goes from off to on.
  static QByteArray ChgBody(int n) {
    return shell::WordToStr2(quint16(0x0100 + n)) + shell::DWordToStr4(kT0) + shell::WordToStr2(0x0220) +
           QByteArray(6, '\0') + QByteArray(8, '\0') + QByteArray::fromHex("01");
  }
  // The day stamp lies an hour before the page stamp, so the two time columns cannot be mixed up
  // unnoticed. Sensor data is 16 bytes for each of 31 sensors, with only the first one filled. Its
  // first three words are shown doubled (10, 20 and 5 become 20, 40 and 10), and so is
  // alarmHalfSecs, where 30 becomes 60.
  static sim::XmcAlarmDay Day(int n, quint16 serial) {
    sim::XmcAlarmDay d;
    d.pageStamp = kT0 + 86400 * quint32(n);
    d.dayStamp = kT0 + 86400 * quint32(n) - 3600;
    d.serial = serial;
    d.sensors = QByteArray::fromHex("0A00 1400 0500 0200 11 00 0300 00000000") + QByteArray(16 * 30, '\0');
    d.alarmBits = 0x81;
    d.alarmHalfSecs = 30;
    return d;
  }
  QStringList AlRow(int n) { return rec().sgAlArc().RowTexts(n + 1); }
};

TEST_F(XmcArchiveRead, OneRecordRangeSendsOneRequestAndFillsRowOne) {
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 0); });
  ASSERT_EQ(Requests().size(), 1);
  EXPECT_EQ(Requests()[0].bytes, devices::XmcArcRequest(0, 1, 0));
  EXPECT_EQ(rec().sgCurArc().RowTexts(1).mid(0, 6), (QStringList{"0", "01.03.2024 10:15", "3", "00", "0", "0.0000"}));
  EXPECT_EQ(rec().sgCurArc().Cell(1, 2), "") << "row 2 untouched";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
}

TEST_F(XmcArchiveRead, ARecordWithABadInnerCrcIsSkippedAndTheRunGoesOn) {
  // The simulator spoils the CRC inside the record, not the one around the reply. The exchange
  // itself succeeds, so there is nothing to repeat.
  dev.damagedRecords = {2};
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 4); });
  EXPECT_EQ(Requests().size(), 5) << "one request per record, none repeated";
  for (int n : {0, 1, 3, 4}) EXPECT_EQ(rec().sgCurArc().Cell(5, n + 1), QString::number(n / 2.0, 'f', 4)) << n;
  EXPECT_EQ(rec().sgCurArc().Cell(1, 3), "") << "the damaged record is not shown";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
}

TEST_F(XmcArchiveRead, EveryTwentyFirstRecordShowsItsNumber) {
  QStringList shown;
  QObject::connect(&engine().Record(), &devices::StepTavoMRecord::Changed, [&](int id) {
    if (id == devices::StepTavoMRecord::lStepWr) shown << engine().Record().Text(id);
  });
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 29); });
  // Blank texts are dropped, which leaves just the numbers published during the run. Of records 0
  // to 29 only 20 is among them.
  shown.removeAll(QString());
  EXPECT_EQ(shown, QStringList{"20"});
  EXPECT_EQ(rec().sgCurArc().Cell(0, 30), "29");
}

TEST_F(XmcArchiveRead, AReadThatRunsOutOfTriesEndsWithTheRowsReadSoFar) {
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 1); });
  ASSERT_EQ(rec().sgCurArc().Cell(0, 2), "1");
  // A thousand lost replies are far more than the tries allowed, so the second read cannot get
  // even one record. It asks for the other kind of archive, and the grid filled before must keep
  // its rows.
  dev.faults.noReply = 1000;
  Run([&] { devices::StartArcRead_XMC(ctx, 1, 1, 0, 9); });
  EXPECT_EQ(st().XmcStatus, devices::kXmcExchangeError);
  EXPECT_EQ(rec().sgCurArc().Cell(0, 2), "1");
  EXPECT_EQ(rec().sgChgArc().Cell(1, 1), "");
}

TEST_F(XmcArchiveRead, InterventionsRecordsAndTheRangeHeldToTheArchive) {
  // The end is cut from 5000 to 1023, leaving records 1021, 1022 and 1023, hence three requests.
  Run([&] { devices::StartArcRead_XMC(ctx, 1, 1, 1021, 5000); });
  EXPECT_EQ(st().XmcArcLast, 1023) << "the range is held to the 1024 records";
  EXPECT_EQ(Requests().size(), 3);
  Run([&] { devices::StartArcRead_XMC(ctx, 1, 1, 8, 9); });
  EXPECT_EQ(rec().sgChgArc().RowTexts(9).mid(0, 3), (QStringList{"8", "01.03.2024 10:15", "0220"}));
  EXPECT_EQ(rec().sgChgArc().Cell(7, 10), "ВКЛ");
}

TEST_F(XmcArchiveRead, PagesShortEmptyAndWithADamagedDay) {
  dev.shortPages = {1};
  dev.emptyPages = {2};
  // Only the CRC of the day is wrong here. The page is still accepted, but the columns from the
  // day stamp on stay blank.
  auto damaged = Day(3, 4711);
  damaged.damageDayCrc = true;
  dev.SetAlarmPage(3, damaged);
  Run([&] { devices::StartPageRead_XMC(ctx, 0, 3); });
  ASSERT_EQ(Requests().size(), 4);
  EXPECT_EQ(Requests()[0].bytes, QByteArray::fromHex("886899A1"));
  // Ditto marks fill all 37 columns of a page that brought no usable day, so the row differs from
  // one that was never read.
  const QStringList ditto(37, QStringLiteral("--\"\"--"));
  EXPECT_EQ(AlRow(1), ditto) << "the short answer";
  EXPECT_EQ(AlRow(2), ditto) << "an empty page";
  const QStringList day = AlRow(0);
  EXPECT_EQ(day.mid(0, 6), (QStringList{"0", "01.03.2024 10:15", "4711", "01.03.2024 09:15", "00000081", "60"}));
  EXPECT_EQ(day[6], "0A 00 14 00 05 00 02 00 11 00 03 00 00 00 00 00 ");
  EXPECT_EQ(AlRow(3).mid(0, 4), (QStringList{"3", "04.03.2024 10:15", "4711", ""})) << "only its time and serial";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
}

TEST_F(XmcArchiveRead, TheSensorDetailFollowsTheRowOfTheControllersSerialNumber) {
  dev.SetAlarmPage(5, Day(5, 9999));
  Run([&] { devices::StartPageRead_XMC(ctx, 4, 5); });
  auto& al = rec().sgAlArc();
  auto& sens = rec().sgAlSensArc();
  // Pages 4 and 5 sit in rows 5 and 6. Row 5 has the serial number 4711 and is decoded; row 6 has
  // 9999 and is passed over.
  al.SetRow(5);
  devices::DecodeAlarmSensors(ctx);
  EXPECT_EQ(sens.RowTexts(1), (QStringList{"S01", "20", "40", "10", "2", "17", "0", "3"}));
  EXPECT_EQ(sens.RowTexts(2), (QStringList{"S02", "0", "0", "0", "0", "0", "0", "0"}));
  const QStringList before = sens.RowTexts(1);
  al.SetRow(6);
  devices::DecodeAlarmSensors(ctx);
  EXPECT_EQ(sens.RowTexts(1), before) << "a row of serial number 9999 leaves the detail alone";
}

TEST_F(XmcArchiveRead, RecordsGoToTheirSlotsWhileTheFileIsOpen) {
  const QString path = devices::ArcFileNameXMC(ctx);
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, path));
  dev.damagedRecords = {1};
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 2); });
  dev.shortPages = {7};
  Run([&] { devices::StartPageRead_XMC(ctx, 6, 7); });
  // The file is closed before it is read back, so the bytes compared are those that reached the
  // disk.
  devices::CloseArcFileXMC(ctx);
  const QByteArray file = home.Read("XMC\\004711.xmc");
  // The size is already the full one with just three slots stored, so slots have fixed places and
  // do not depend on the order of reading.
  ASSERT_EQ(file.size(), devices::kXmcArcFileSize);
  // A slot is a 32-byte text heading followed by the raw payload. The heading starts with yeI when
  // the slot is filled and nRd when it is not.
  auto slot = [&](int kind, int n) { return file.mid(devices::ArcFilePos(kind, n), 32 + devices::XmcArcPayload(kind)); };
  EXPECT_TRUE(slot(0, 0).startsWith("yeI/Cu/00000/004711/01.03.2024  "));
  EXPECT_EQ(slot(0, 0).mid(32), dev.Record(0, 0));
  EXPECT_TRUE(slot(0, 1).startsWith("nRd/")) << "a damaged record is not stored";
  EXPECT_EQ(slot(0, 2).mid(32), dev.Record(0, 2));
  EXPECT_TRUE(slot(3, 6).startsWith("yeI/Al/00006/004711/"));
  EXPECT_EQ(slot(3, 6).mid(32), dev.AlarmPage(6));
  EXPECT_TRUE(slot(3, 7).startsWith("nRd/")) << "the short answer is not stored";
}

}  // namespace
