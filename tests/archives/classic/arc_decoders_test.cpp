/*
 * Feeds 256-byte archive blocks, built from simulated records, to the decoders and compares the
 * grid texts and the reading state they leave. A decoder returns 1 for a block it took and 0 for
 * one it refused. The state carries the record number from block to block, and record n goes to
 * grid row n + 1 below the heading. A test that wants to start again at row 1 must therefore reset
 * the state first.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "archives/classic/arc_decoders.h"
#include "shell/grid_model.h"
#include "shell/state.h"
#include "sim/archive_image.h"

using namespace archives;

namespace {

// Device time counts minutes from 1 January 2000, 00:00; one day later is 1440. UTC on both sides
// keeps summer time changes out of the difference.
quint32 Minutes(int d, int mo, int y, int h, int mi) {
  const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
  return quint32(epoch.secsTo(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC)) / 60);
}

// Records one after another, the rest of the 256 bytes empty.
QByteArray Block(const QList<QByteArray>& records) {
  QByteArray b;
  for (const QByteArray& r : records) b += r;
  // Two hourly records of 32 bytes leave 192 zero bytes, which the decoder meets as six empty
  // records.
  b.append(QByteArray(256 - b.size(), '\0'));
  return b;
}

// The whole-number fields are scaled: pressure 6000 reads as 6.000, temperature -200 as -2.00 and
// kCompr 9876 as 0.9876.
sim::HourRec Hour(quint32 minutes, quint16 pressure = 6000, quint16 kCorr = 12345) {
  sim::HourRec r;
  r.minutes = minutes;
  r.vWork = 12.5f;
  r.vStd = 100.f;
  r.vAlr = 0.25f;
  r.vStdAlr = 1.f;
  r.pressure = pressure;
  r.temp = -200;
  r.kCompr = 9876;
  r.kCorr = kCorr;
  r.statusA = 0x7001;
  r.statusB = 0x0003;
  return r;
}

class Decoders : public ::testing::Test {
 protected:
  // Built anew for each call, so a test can change cfg or reset st between two blocks.
  ArcDecodeEnv env() { return {st, sh, cfg}; }
  ArcRdState st;
  shell::State sh;
  ArcDecodeCfg cfg;
  shell::GridModel grid{16, 2};
};

}  // namespace

TEST_F(Decoders, HourlyWorkedValues) {
  const quint32 t = Minutes(3, 12, 2024, 9, 7);
  const QByteArray block = Block({sim::HourRecord(Hour(t)), sim::HourRecord(Hour(t + 60, 5999))});
  // RowTexts returns the whole row, so the 16 columns are cut to the 12 compared below.
  grid.SetColCount(12);
  ASSERT_EQ(DecodeArcHour(env(), block, grid), 1);
  EXPECT_EQ(grid.RowTexts(1), QStringList({"00000", "03.12.2024", "09:07", "12.50", "100.00", "0.25", "1.00", "6.000",
                                           "-2.00", "0.9876", "12.3450", "ЗИВ/xxxxxxxxxxoO"}));
  EXPECT_EQ(grid.Cell(2, 2), "10:07");
  EXPECT_EQ(grid.Cell(7, 2), "5.999");
  // The same raw factor 12345 has one decimal place more here: from pressure 6000 up it is divided
  // by 1000, at 5999 by 10000.
  EXPECT_EQ(grid.Cell(10, 2), "1.2345");
  // Six empty records after the two: the third empty one (record 4) ends the archive.
  EXPECT_EQ(st.ArcEnd, 1);
  EXPECT_EQ(st.ArcRecNo, 5);
  // Heading, five records (0 to 4) and one spare row at the end make 7.
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.Cell(0, 5), "00004");
  EXPECT_EQ(grid.Cell(1, 5), "");  // an empty record gives its number only

  // MPa: the pressure is divided, the correction factor still follows the kgf/cm2 value.
  cfg.pressMPa = true;
  st = {};
  ASSERT_EQ(DecodeArcHour(env(), block, grid), 1);
  // 6.000 kgf/cm2 x 0.0980665 = 0.588 MPa.
  EXPECT_EQ(grid.Cell(7, 1), "0.588");
  EXPECT_EQ(grid.Cell(10, 1), "12.3450");
}

TEST_F(Decoders, EmptyRecordsEndTheArchiveOnlyThreeInOneBlock) {
  const quint32 t = Minutes(1, 1, 2024, 0, 0);
  QList<QByteArray> first;
  for (int i = 0; i < 6; ++i) first << sim::HourRecord(Hour(t + 60 * i));
  QList<QByteArray> second{QByteArray(32, '\0'), sim::HourRecord(Hour(t + 600))};
  for (int i = 0; i < 6; ++i) second << sim::HourRecord(Hour(t + 660 + 60 * i));
  // Six records and two empty ones; with the empty first record of the next block there are three
  // in a row, yet the count starts afresh with the block.
  ASSERT_EQ(DecodeArcHour(env(), Block(first), grid), 1);  // two empty records at its end
  EXPECT_EQ(st.ArcEnd, 0);
  ASSERT_EQ(DecodeArcHour(env(), Block(second), grid), 1);  // and one at the start of the next
  EXPECT_EQ(st.ArcEnd, 0);
  EXPECT_EQ(st.ArcRecNo, 16);

  // Without "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ" a block of empty records ends nothing.
  cfg.readToEmpty = false;
  ASSERT_EQ(DecodeArcHour(env(), QByteArray(256, '\0'), grid), 1);
  EXPECT_EQ(st.ArcEnd, 0);
  EXPECT_EQ(st.ArcRecNo, 24);
  // Three blocks of 8 hourly records give numbers 0 to 23, the last one in row 24.
  EXPECT_EQ(grid.Cell(0, 24), "00023");
}

TEST_F(Decoders, BadCheckByteRefusedThreeTimesThenTaken) {
  const quint32 t = Minutes(1, 1, 2024, 0, 0);
  QList<QByteArray> recs;
  for (int i = 0; i < 8; ++i) recs << sim::HourRecord(Hour(t + 60 * i));
  // Byte 31 closes the record as its check byte, so adding 1 spoils this record alone. With
  // ArcRecNo at 8 it is record 11, shown in row 12.
  recs[3][31] = char(recs[3][31] + 1);
  const QByteArray bad = Block(recs);
  st.ArcRecNo = 8;  // second block of the archive
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(DecodeArcHour(env(), bad, grid), 0);
    // A refused block does not move the record number, so the repeated delivery lands in the same
    // rows.
    EXPECT_EQ(st.ArcRecNo, 8);
    EXPECT_EQ(st.ArcTriesLeft, 3 - attempt);
  }
  EXPECT_EQ(st.ArcAcceptBad, 1);
  EXPECT_EQ(DecodeArcHour(env(), bad, grid), 1);  // the fourth delivery is taken
  EXPECT_EQ(st.ArcRecNo, 16);
  EXPECT_EQ(grid.Cell(0, 12), "00011");
  EXPECT_EQ(grid.Cell(1, 12), "");  // the unfit record: number only
  EXPECT_EQ(grid.Cell(1, 13), "01.01.2024");
  // Taking the block clears the permission and restores the three tries; otherwise the next bad
  // block would pass at once.
  EXPECT_EQ(st.ArcAcceptBad, 0);
  EXPECT_EQ(st.ArcTriesLeft, 3);
  EXPECT_EQ(DecodeArcHour(env(), bad, grid), 0);  // the next block gets its three tries again
  EXPECT_EQ(st.ArcTriesLeft, 2);
}

TEST_F(Decoders, DailyColumnsAndAMissingPulseConstant) {
  sim::DayRec d;
  d.base = Hour(Minutes(2, 3, 2024, 10, 0));
  d.meterCount = 12345;
  d.totalCount = 5000;
  d.energy = 2.f;
  // The bytes run 00, 11, 22 up to FF (15 x 17 = 255), so a swapped or lost byte shows in the hex
  // text.
  for (int i = 0; i < 16; ++i) d.raw16 += char(i * 17);
  const QByteArray block = Block({sim::DayRecord(d)});
  cfg.pulseConst = 10;
  cfg.energy = true;
  cfg.energyGJ = true;
  cfg.volToMass = [](float v) { return v * 2; };
  ASSERT_EQ(DecodeArcDayMon(env(), block, grid, 4), 1);
  EXPECT_EQ(grid.Cell(1, 1), "02.03.2024");
  EXPECT_EQ(grid.Cell(4, 1), "200.00");  // standard volume, mass converted
  // 12345 pulses / 10 = 1234.50; the meter reading is not converted to mass.
  EXPECT_EQ(grid.Cell(11, 1), "1234.50");
  EXPECT_EQ(grid.Cell(12, 1), "ЗИВ");
  EXPECT_EQ(grid.Cell(13, 1), "00112233445566778899AABBCCDDEEFF");
  EXPECT_EQ(grid.Cell(14, 1), "8.374");  // 2 Gcal x 4.1868, VolDecimals + 1 places
  // 5000 / 10 = 500, then doubled by volToMass.
  EXPECT_EQ(grid.Cell(15, 1), "1000.00");

  // Pulse constant 0 or no number: the row is written, the cells divided by it stay empty.
  cfg.pulseConst.reset();
  cfg.energy = false;
  st = {};
  grid.SetRowCount(2);
  // The row is emptied first, or texts of the first pass could remain in cells that the decoder
  // leaves alone.
  grid.SetRowTexts(1, QStringList(16, QString()));
  ASSERT_EQ(DecodeArcDayMon(env(), block, grid, 5), 1);
  EXPECT_EQ(grid.Cell(0, 1), "00000");
  EXPECT_EQ(grid.Cell(3, 1), "12.50");
  EXPECT_EQ(grid.Cell(11, 1), "");
  EXPECT_EQ(grid.Cell(15, 1), "");
  EXPECT_EQ(grid.Cell(14, 1), "");
  EXPECT_EQ(grid.Cell(12, 1), "ЗИВ");
}

TEST_F(Decoders, OperationalFlowAndTheShortLastBlock) {
  sim::OperRec o;
  o.minutes = Minutes(5, 5, 2025, 12, 30);
  o.pressure = 1500;
  o.temp = 2150;
  o.kCorr = 9999;
  o.flow = 250;
  o.meterCount = 1000;
  QList<QByteArray> recs;
  // Operational records take 16 bytes, so 16 of them fill a block.
  for (int i = 0; i < 16; ++i) recs << sim::OperRecord(o);
  const QByteArray block = Block(recs);
  cfg.pulseConst = 10;
  ASSERT_EQ(DecodeArcOper(env(), block, grid), 1);
  EXPECT_EQ(grid.RowTexts(1).mid(0, 8),
            QStringList({"00000", "05.05.2025", "12:30", "1.500", "21.50", "0.9999", "2.50", "100.00"}));
  EXPECT_EQ(st.ArcRecNo, 16);

  // The block still carries 16 records, but just the first 8 are taken: 2032 + 8 = 2040.
  st.ArcRecNo = 2032;  // block 383: 8 records
  ASSERT_EQ(DecodeArcOper(env(), block, grid), 1);
  EXPECT_EQ(st.ArcRecNo, 2040);
  EXPECT_EQ(grid.Cell(0, 2040), "02039");

  // JLR models: the flow is a fraction of Qmax; before any Qmax it stays empty.
  cfg.jlr = true;
  st = {};
  ASSERT_EQ(DecodeArcOper(env(), block, grid), 1);
  EXPECT_EQ(grid.Cell(6, 1), "");
  EXPECT_EQ(grid.Cell(7, 1), "100.00");
  // The scale is 32768 / Qmax, here with Qmax 100: 16384 / 327.68 = 50.00.
  cfg.flowScaleQmax = 32768.0 / 100;
  o.flow = 16384;
  st = {};
  ASSERT_EQ(DecodeArcOper(env(), Block({sim::OperRecord(o)}), grid), 1);
  EXPECT_EQ(grid.Cell(6, 1), "50.00");
}

TEST_F(Decoders, ServiceRecordsAboveTheLimitAreSkipped) {
  cfg.servLimit = 495;
  cfg.readToEmpty = false;
  sim::ServRec s;
  s.minutes = Minutes(1, 6, 2024, 8, 0);
  s.current = 0x00A5;
  s.previous = 0xFFFF;
  QList<QByteArray> recs;
  for (int i = 0; i < 32; ++i) recs << sim::ServRecord(s);
  const QByteArray block = Block(recs);
  // 16 blocks of 32 records offer numbers 0 to 511; those above 495 are dropped, so the count
  // stops at 496.
  for (int b = 0; b < 16; ++b) ASSERT_EQ(DecodeArcServ(env(), block, grid), 1);
  EXPECT_EQ(st.ArcRecNo, 496);
  EXPECT_EQ(grid.RowCount(), 498);
  EXPECT_EQ(grid.RowTexts(496).mid(0, 5), QStringList({"00495", "01.06.2024", "08:00", "00A5", "FFFF"}));
}

TEST_F(Decoders, AlarmCodesAndMassColumn) {
  sim::AlarmRec a;
  a.minutes = Minutes(7, 7, 2024, 7, 7);
  a.current = 0x1F;
  a.previous = 0xABCD;
  a.vAlr = 1.5f;
  a.vStdAlr = 100.f;
  cfg.volToMass = [](float v) { return v * 1.6618f; };
  ASSERT_EQ(DecodeArcAlarm(env(), Block({sim::AlarmRecord(a)}), grid), 1);
  // The standard volume is converted, 100 x 1.6618 = 166.18, while the 1.50 beside it stays a
  // volume.
  EXPECT_EQ(grid.RowTexts(1).mid(0, 7), QStringList({"00000", "07.07.2024", "07:07", "001F", "ABCD", "1.50", "166.18"}));
}

TEST_F(Decoders, InterventionsCarryTheCodeTexts) {
  sim::IntervRec r;
  r.minutes = Minutes(1, 2, 2024, 3, 4);
  r.parNo = 140;
  r.kindWho = 0x26;
  r.oldValue = QByteArray::fromHex("01020304");
  r.newValue = QByteArray::fromHex("05060708");
  QString seen;
  cfg.intervTexts = [&](const QString& hex) {
    seen = hex;
    return IntervTexts{"WHO", "NAME", " 1 2", "3 "};
  };
  ASSERT_EQ(DecodeArcInterv(env(), Block({sim::IntervRecord(r)}), grid), 1);
  // The code is the hex of number (140 = 8C), kindWho, old value and new value in this order: 10
  // bytes, 20 digits.
  EXPECT_EQ(seen, "8C260102030405060708");
  // The blanks in the two value texts are removed: " 1 2" becomes "12" and "3 " becomes "3".
  EXPECT_EQ(grid.RowTexts(1).mid(0, 8),
            QStringList({"00000", "01.02.2024", "03:04", "WHO", "NAME", "12", "3", "8C260102030405060708"}));
}

TEST_F(Decoders, SelectiveReadingNumbersByMemoryPosition) {
  cfg.selRdRun = true;
  cfg.cursor = 60;
  QList<QByteArray> recs;
  for (int i = 0; i < 8; ++i) recs << sim::HourRecord(Hour(Minutes(1, 1, 2024, i, 0)));
  ASSERT_EQ(DecodeArcHour(env(), Block(recs), grid), 1);
  // The number is (cursor - 52) x 8 plus the place in the block: (60 - 52) x 8 = 64. The row still
  // follows the reading order.
  EXPECT_EQ(grid.Cell(0, 1), "00064");
  EXPECT_EQ(grid.Cell(0, 8), "00071");
  // The number is padded with "0" in front to five characters and never cut, a position
  // before the area's first block too.
  struct Case { int cursor; const char* first; const char* last; };
  // Cursor 51 gives -8, and the zeros go in front of the sign: "000-8". Cursor 20000 gives 19948 x
  // 8 = 159584, six digits kept whole.
  const Case cases[] = {{51, "000-8", "000-1"}, {20000, "159584", "159591"}, {52, "00000", "00007"}};
  for (const Case& c : cases) {
    cfg.cursor = c.cursor;
    st = {};
    ASSERT_EQ(DecodeArcHour(env(), Block(recs), grid), 1);
    EXPECT_EQ(grid.Cell(0, 1), c.first) << c.cursor;
    EXPECT_EQ(grid.Cell(0, 8), c.last) << c.cursor;
  }
}

TEST(FillRecord, ZerosAndFF) {
  // The argument counts the zero bytes; the FF comes on top, so the result is one byte longer.
  EXPECT_EQ(MakeFillRecord(3), QByteArray::fromHex("000000FF"));
}
