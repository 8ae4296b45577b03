/*
 * Decoding and encoding are checked without any exchange: bytes are handed straight to the
 * decoders and the resulting controls or grid cells are read back. One group feeds read replies by
 * command number, another puts whole archive records with their inner CRC into the link's receive
 * buffer, and the last turns control texts into the bytes of a write. Expected texts are the
 * Russian ones, so the fixture selects language 2 for both the shell and the grids. Numbers travel
 * low byte first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_arc_decode.h"
#include "devices/xmc/xmc_decode.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_state.h"
#include "devices/xmc/xmc_write_values.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "shell/byte_conv.h"
#include "shell/clock.h"
#include "support/temp_home.h"

namespace {

using R = devices::TavoTMCRecord;

constexpr quint32 kStamp = 762603330;  // 01.03.2024 10:15:30, seconds since 01.01.2000

QByteArray Hex(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }
QByteArray Serial() { return shell::DWordToStr4(4711); }  // function-3 data lead with it

class XmcDecode : public ::testing::Test {
 protected:
  XmcDecode() {
    ctx.shell.LangUI = 2;
    devices::SetupXmcArcGrids(rec(), 2);
  }
  R& rec() { return ctx.Part<R>(); }
  devices::XmcState& st() { return ctx.Part<devices::XmcState>(); }

  // An interventions record: the body after the inner CRC, the CRC put in front.
  QByteArray ChgRecord(quint16 number, quint16 address, const QByteArray& oldValue, const QByteArray& newValue) {
    // The fields add up to 30 bytes: number 2, stamp 4, address 2, type and access level 1 each, 4
    // zeros, then 8 for each value. The CRC brings the record to 32. Padding does not cut, so a
    // value longer than 8 bytes would push the following fields out of place.
    QByteArray body = shell::WordToStr2(number) + shell::DWordToStr4(kStamp) + shell::WordToStr2(address);
    body += QByteArray::fromHex("0203") + QByteArray(4, '\0');
    body += oldValue.leftJustified(8, '\0') + newValue.leftJustified(8, '\0');
    return devlink::InsCrc16(body);
  }
  QStringList ChgRow(const QByteArray& record, int n = 0) {
    // The row is picked by the number asked for, not by the one inside the record, so the two can
    // be given different values.
    st().XmcArcRecNo = quint16(n);
    ctx.Part<devlink::ClassicLink>().RxPayload = record;
    EXPECT_TRUE(devices::DecodeChgArcRec(ctx, true));
    return rec().sgChgArc().RowTexts(n + 1);
  }

  // The home owns the context that the reference below points to, so it has to be declared first.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
};

TEST_F(XmcDecode, ReadRepliesIntoTheControls) {
  struct Case {
    int cmd;
    QByteArray data;
    std::function<QString(R&)> shown;
    QString want;
  };
  // These helpers return a getter instead of a value, because the table is built before the
  // decoder has run.
  auto text = [](R::Id id) { return [id](R& r) { return r.Text(id); }; };
  auto param = [](int col, int row) { return [col, row](R& r) { return r.sgCurParam().Cell(col, row); }; };
  auto arc = [](int col, int row) { return [col, row](R& r) { return r.sgArc().Cell(col, row); }; };
  // The pool is 32 addresses of one byte each; byte k goes to column k + 1 of row 1, so the third
  // byte, 07, is read from column 3.
  QByteArray pool = Hex("05 00 07") + QByteArray(29, '\0');
  QByteArray states = Hex("00 3A FF") + QByteArray(21, '\0');
  QByteArray sensor;
  // Eight different floats fill rows 3 to 10 of one sensor's column, so a swapped pair would be
  // seen.
  for (float v : {1.5f, -2.25f, 800.0f, 3.0f, 0.125f, 50.0f, 0.0f, 7.0f}) sensor += shell::SingleToStr4(v);
  // Where the data lead with the serial number, the value starts at byte 4. Speeds are codes, with
  // 09 meaning 19200 and 10 hex meaning 115200. The time correction is signed: FF shows as -1. For
  // command 14 the current state is the first double word and the old state the one at byte 12,
  // both shown as eight hex digits.
  const Case cases[] = {
      {2, Hex("01 00 00 00 2A 00 00 00"), text(R::eSerNum), "42"},
      {11, Serial() + Hex("10 00 00 00"), text(R::cbSpeed), "115200"},
      {11, Serial() + Hex("09 00 00 00"), text(R::cbSpeed), "19200"},
      {13, Serial() + Hex("FF 00 00 00"), text(R::seCorTime), "-1"},
      {13, Serial() + Hex("05 00 00 00"), text(R::seCorTime), "5"},
      {6, Serial() + Hex("01 00 00 00"), text(R::cbWinterSummer), "ВКЛ."},
      {6, Serial() + Hex("00 00 00 00"), text(R::cbWinterSummer), "ВЫКЛ."},
      {7, Serial() + Hex("03 00 00 00"), text(R::seOperUexx), "3"},
      {10, Serial() + Hex("06 00 00 00"), text(R::seTmEbat), "6"},
      {5, Serial() + shell::DWordToStr4(kStamp), text(R::meDate), "01.03.2024"},
      {5, Serial() + shell::DWordToStr4(kStamp), text(R::meTime), "10:15"},
      {12, shell::SingleToStr4(3.6f) + shell::SingleToStr4(21.5f) + shell::SingleToStr4(12) + shell::SingleToStr4(-1),
       text(R::Ubat), "-1.0000"},
      {14, shell::DWordToStr4(0x12AB) + QByteArray(8, '\0') + shell::DWordToStr4(0xFFFFFFFF) + QByteArray(8, '\0'),
       text(R::leCurSost), "000012AB"},
      {14, shell::DWordToStr4(0x12AB) + QByteArray(8, '\0') + shell::DWordToStr4(0xFFFFFFFF) + QByteArray(8, '\0'),
       text(R::leOldSost), "FFFFFFFF"},
      {3, Serial() + pool, param(1, 1), "5"},
      {3, Serial() + pool, param(3, 1), "7"},
      {3, Serial() + pool, param(32, 1), "0"},
      {4, states, param(2, 2), "3A"},
      {4, states, param(3, 2), "FF"},
      {4, states, param(25, 2), "00"},
      {15, Hex("0A00 1400 FFFF 0000"), arc(1, 3), "65535"},
      {16, QByteArray(4, '\0') + shell::DWordToStr4(kStamp), arc(2, 2), "01.03.2024 10:15"},
      {17, sensor, param(6, 3), "1.5000"},
      {17, sensor, param(6, 4), "-2.2500"},
      {17, sensor, param(6, 10), "7.0000"},
  };
  for (const Case& c : cases) {
    // Sensor 5 goes to column 6, since column 0 holds the row captions.
    st().XmcSensorNo = 5;
    devices::DecodeReadPayload(ctx, c.cmd, c.data);
    EXPECT_EQ(c.shown(rec()), c.want) << "command " << c.cmd << " data " << c.data.toHex(' ').toStdString();
  }
}

TEST_F(XmcDecode, AVersionWithoutTavoLAIsAVersionError) {
  const std::pair<const char*, int> versions[] = {{"TavoLA-XMC v2.1", 0}, {"TavoLB v2.1", 1}, {"Tavo", 1}};
  for (auto [version, status] : versions) {
    // The status is cleared before each version, so an error left by the previous one cannot pass
    // for this one's result.
    st().XmcStatus = 0;
    // Two control characters in front and zero padding up to 42 bytes must both vanish from the
    // text shown.
    QByteArray data = QByteArray("\x01\x02") + version;
    devices::DecodeReadPayload(ctx, 1, data.leftJustified(42, '\0'));
    EXPECT_EQ(rec().Text(R::eVersPO), QString::fromLatin1(version)) << "control characters dropped";
    EXPECT_EQ(st().XmcStatus, status) << version;
  }
}

TEST_F(XmcDecode, InterventionsValuesByRegister) {
  struct Case {
    quint16 address;
    QByteArray oldValue, newValue;
    int col;
    QString want;
  };
  // Columns 5, 6 and 7 hold the register's name, the old value and the new value. The address
  // decides how the eight bytes are read: as a switch, a list index, a signed byte, single bytes
  // joined by colons, a stamp or one 64-bit hex number. So 67 12 followed by zeros shows as
  // 0000000000001267, which is 4711. An index outside its list gives a blank, an address not in
  // the table gets ditto marks for a name, and both password registers show sixteen stars whatever
  // they held.
  const Case cases[] = {
      {0x0220, Hex("00"), Hex("01"), 7, "ВКЛ"},
      {0x0220, Hex("00"), Hex("01"), 6, "ВЫКЛ"},
      {0x0220, Hex("00"), Hex("01"), 5, "Автоперевод З/Л"},
      {0x0230, Hex("00"), Hex("03"), 7, "интервал 5 мин."},
      {0x0260, Hex("00"), Hex("07"), 7, ""},
      {0x0270, Hex("00"), Hex("09000000"), 7, "19200"},
      {0x0270, Hex("00"), Hex("20000000"), 7, "115200"},
      {0x0210, Hex("00"), Hex("FF"), 7, "-1"},
      {0x0020, Hex("00"), Hex("0507000000000009"), 7, "5:7:0:0:0:0:0:9"},
      {0x0200, Hex("00"), shell::DWordToStr4(kStamp), 7, "01.03.2024 10:15"},
      {0x0000, Hex("00"), Hex("6712000000000000"), 7, "0000000000001267"},
      {0x0FFF, Hex("00"), Hex("01"), 5, "--\"\"--"},
      {0x0123, Hex("00"), Hex("01"), 5, "--\"\"--"},
      {0x0123, Hex("00"), Hex("01"), 7, ""},
      {0x0630, Hex("3132333400000000"), Hex("3536373800000000"), 6, "****************"},
      {0x0650, Hex("3132333400000000"), Hex("3536373800000000"), 7, "****************"},
      {0x0630, Hex("31"), Hex("35"), 2, "0630"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChgRow(ChgRecord(1, c.address, c.oldValue, c.newValue))[c.col], c.want)
        << "address " << std::hex << c.address << " column " << std::dec << c.col;
}

TEST_F(XmcDecode, InterventionsRecordNumberShowsItsLowByte) {
  // 0x0105 is 261, yet column 0 shows 5. Its row comes from the separate argument 7.
  const QStringList row = ChgRow(ChgRecord(0x0105, 0x0220, {}, {}), 7);
  EXPECT_EQ(row[0], "5");
  EXPECT_EQ(row[1], "01.03.2024 10:15");
  EXPECT_EQ(row[3], "2") << "variable type";
  EXPECT_EQ(row[4], "3") << "access level";
}

TEST_F(XmcDecode, OperativeRecordColumns) {
  // Byte 11 hex is shown in decimal as 17, while the next byte stays hex as 0C.
  QByteArray body = shell::WordToStr2(300) + shell::DWordToStr4(kStamp) + Hex("11 0C") + shell::WordToStr2(7);
  // The 24 zero bytes stand for six more floats. With the two before them they take columns 5 to
  // 12, which puts the double words that follow in columns 13 and 14.
  body += shell::SingleToStr4(812.5f) + Hex("FFFFFFFF") + QByteArray(24, '\0');
  body += shell::DWordToStr4(0xA5) + shell::DWordToStr4(0x80000001) + QByteArray(12, '\0');
  ctx.Part<devlink::ClassicLink>().RxPayload = devlink::InsCrc16(body);
  st().XmcArcRecNo = 300;
  ASSERT_TRUE(devices::DecodeCurArcRec(ctx, true));
  const QStringList row = rec().sgCurArc().RowTexts(301);
  EXPECT_EQ(row.mid(0, 7), (QStringList{"300", "01.03.2024 10:15", "17", "0C", "7", "812.5000", "0.0000"}))
      << "the erased float FF FF FF FF shows 0";
  EXPECT_EQ(row[13], "000000A5");
  EXPECT_EQ(row[14], "80000001");

  QByteArray damaged = devlink::InsCrc16(body);
  // One bit is flipped after the CRC was made. Byte 10 is the low byte of the word 7, which
  // becomes 6: a believable value that only the CRC can expose.
  damaged[10] = char(damaged[10] ^ 1);
  ctx.Part<devlink::ClassicLink>().RxPayload = damaged;
  // A row not used so far is chosen, so a blank cell proves that nothing was written.
  st().XmcArcRecNo = 5;
  EXPECT_FALSE(devices::DecodeCurArcRec(ctx, true)) << "an inner CRC that fails";
  EXPECT_EQ(rec().sgCurArc().Cell(1, 6), "");
}

TEST_F(XmcDecode, WriteValuesFromTheControls) {
  // Success and refusal are folded into one text, so a single comparison covers both the bytes and
  // the message.
  auto value = [&](int index) {
    QByteArray v;
    QString error;
    const bool ok = devices::XmcWriteValue(ctx, index, &v, &error);
    return ok ? v.toHex(' ') : QByteArray("refused: ") + error.toUtf8();
  };
  rec().SetText(R::lePass, "1234");
  // 1234 is 0x04D2, sent as four bytes with the low one first.
  EXPECT_EQ(value(0), "d2 04 00 00");
  rec().SetText(R::cbSpeed, "14400");
  EXPECT_EQ(value(8), "0c 00 00 00") << "a speed not in the list writes 12";
  rec().SetText(R::cbSpeed, "57600");
  EXPECT_EQ(value(8), "0b 00 00 00");
  rec().SetText(R::cbWinterSummer, "ВКЛ.");
  EXPECT_EQ(value(3), "01 00 00 00");
  rec().SetText(R::cbWinterSummer, "ВЫКЛ.");
  EXPECT_EQ(value(3), "00 00 00 00");
  rec().SetText(R::seTmExx, "5");
  EXPECT_EQ(value(6), "05 00 00 00");

  rec().sgCurParam().SetCell(1, 1, "5");
  rec().sgCurParam().SetCell(2, 1, "255");
  // Address cells left blank are written as 0, so two filled cells still give the full 32 bytes.
  EXPECT_EQ(value(1), QByteArray("05 ff") + QByteArray(" 00").repeated(30));
  rec().sgCurParam().SetCell(2, 1, "300");
  // 255 is the largest address that fits a byte; 300 is refused, not cut down to 44.
  EXPECT_EQ(value(1), "refused: Адреса датчиков: допустимый набор 0..255!");
  rec().sgCurParam().SetCell(2, 1, "7a");
  EXPECT_TRUE(value(1).startsWith("refused"));

  auto clock = std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 3, 1), QTime(10, 15, 42), Qt::UTC));
  ctx.SetClock(std::move(clock));
  // The clock stands at 10:15:42 and the stamp at 10:15:30, so dropping the seconds gives the
  // stamp less 30.
  EXPECT_EQ(value(2), shell::DWordToStr4(kStamp - 30).toHex(' ')) << "the PC clock, seconds 0";
  // With the box unticked the typed date and time are used in place of the PC clock.
  rec().SetChecked(R::cbDT_IBM, false);
  rec().SetText(R::meDate, "29.02.2024");
  rec().SetText(R::meTime, "23:59");
  // One minute before the midnight that starts 01.03.2024: 8826 * 86400 - 60 = 762566340.
  EXPECT_EQ(value(2), shell::DWordToStr4(762566340).toHex(' '));
  // February 2024 has 29 days, so this date is well formed but does not exist.
  rec().SetText(R::meDate, "30.02.2024");
  EXPECT_EQ(value(2), "refused: Ошибка набора параметра - \"Дата/время\"");
}

}  // namespace
