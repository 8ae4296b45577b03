/*
 * Checks how telemetry and flag payloads become rows of the flags window. The lower tests hand
 * bytes to the row decoder, or put them into the exchange state and call the window's decoders.
 * Model, version and the seventeenth-row setting in that same state choose the layout and the
 * labels, so they have to be set before the rows are built. The last two tests run a whole
 * telemetry query against the simulated device and follow the permission query that comes after
 * it.
 */
#include <QtEndian>

#include "devices/uvor/diag_layout.h"
#include "devices/uvor/uvor_caps.h"
#include "shell/byte_conv.h"
#include "uvor_windows_fixture.h"

namespace {

using devices::DiagFlagsRecord;
using uvortest::UvorWindowsFixture;

class UvorFlags : public UvorWindowsFixture {
 public:
  // The flags window as opened: its start timer has run.
  void OpenFlags() {
    // Opening alone is not enough: the start timer is fired by hand so that the tests need not
    // wait for it.
    flags().Open();
    flags().tInit.Fire();
  }
  QString Telem(int row) { return flags().Record().Telem().Cell(1, row); }
  QString Flag(int row) { return flags().Record().Flags().Cell(1, row); }
  // Puts an identification into the state without any exchange. It also clears RelKindFlag, so a
  // test that wants the flag must set it after this call.
  void Identify(quint8 model, quint8 version, quint8 tm17 = 0) {
    qzm().IdModelNo = model;
    qzm().IdVersionNo = version;
    qzm().TmRow17On = tm17;
    qzm().RelKindFlag = 0;
  }
};

// A payload whose byte i is i + first: every row's value can be told from its position.
QByteArray Counted(int n, int first = 1) {
  QByteArray b;
  // The sum is cut to one byte, so a caller that wants distinct values up to 255 must pick the
  // start to fit: 211 + 44 = 255 for 45 bytes.
  for (int i = 0; i < n; ++i) b.append(char(i + first));
  return b;
}

TEST_F(UvorFlags, FlagPayloadsFollowTheirLayoutToTheLastByte) {
  struct Case {
    const char* name;
    std::span<const devices::RowLayout> layout;
    int bytes, stampRow, first;
  };
  // The start at 0 shows that a zero byte is printed as a number, and the start at 211 that bytes
  // above 127 are read as unsigned.
  const Case cases[] = {{"extended", devices::ExtFlagLayoutRows(), 48, 30, 1},
                        {"basic", devices::BasicFlagLayoutRows(), 45, 27, 1},
                        {"extended, bytes 0 and up", devices::ExtFlagLayoutRows(), 48, 30, 0},
                        {"basic, bytes to 255", devices::BasicFlagLayoutRows(), 45, 27, 211}};
  for (const Case& c : cases) {
    shell::GridModel grid(2, 50);
    QByteArray payload = Counted(c.bytes, c.first);
    // The stamp row holds 1440 minutes: one day after the start of the count.
    payload.replace(c.stampRow - 1, 3, QByteArray::fromHex("A00500"));
    devices::DecodeRows(ctx.shell, grid, payload, c.layout, int(c.layout.size()), true, [](int) { return true; });
    // Walks the payload beside the rows, one byte for a plain row and three for the stamp. Ending
    // exactly at the payload size proves that the layout neither skips nor overruns bytes.
    int at = 0;
    for (int row = 1; row <= int(c.layout.size()); ++row) {
      if (row == c.stampRow) {
        EXPECT_EQ(grid.Cell(1, row), QStringLiteral("02.01.200000:00")) << c.name;
        at += 3;
        continue;
      }
      EXPECT_EQ(grid.Cell(1, row), QString::number(quint8(payload[at]))) << c.name << " row " << row;
      ++at;
    }
    EXPECT_EQ(at, c.bytes) << c.name << ": the layout uses the whole payload";
  }
}

TEST_F(UvorFlags, TelemetryRowsStopWhereThePayloadEnds) {
  OpenFlags();
  struct Case {
    int bytes;
    quint8 tm17;
    QList<int> filled;
  };
  const QList<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // All cases use one grid, so rows filled by the 51-byte payload must be cleared by the next
  // decode. Row 17 needs both the long payload and its setting; rows 14 to 16 are not filled from
  // telemetry.
  const Case cases[] = {{30, 1, ten}, {31, 1, ten}, {51, 1, ten + QList<int>{11, 12, 13, 17}},
                        {51, 0, ten + QList<int>{11, 12, 13}}, {3, 1, {}}};
  for (const Case& c : cases) {
    qzm().TmRow17On = c.tm17;
    qzm().RxDataQZM = Counted(c.bytes);
    flags().DecodeTelemetry();
    for (int row = 1; row <= 17; ++row) {
      const bool filled = c.filled.contains(row);
      EXPECT_EQ(Telem(row) != devices::kNoValue, filled) << c.bytes << " bytes, row " << row << ": " << Telem(row).toStdString();
    }
  }
  qzm().RxDataQZM = Counted(51);
  // Row 12 is ten characters at offset 33, row 13 a four-byte number at 43, and row 6 a four-byte
  // float at 9.
  qzm().RxDataQZM.replace(33, 10, "uVoU-01.62");
  qzm().RxDataQZM.replace(43, 4, shell::DWordToStr4(1234567));
  qzm().RxDataQZM.replace(9, 4, shell::SingleToStr4(12.5f));
  flags().DecodeTelemetry();
  EXPECT_EQ(Telem(12), QStringLiteral("uVoU-01.62"));
  EXPECT_EQ(Telem(13), QStringLiteral("1234567"));
  EXPECT_EQ(Telem(6), QStringLiteral("12.50"));
}

TEST_F(UvorFlags, DateValuesAndBrokenFloats) {
  struct Case {
    QByteArray bytes;
    devices::RowLayout row;
    bool packed;
    QString text;
  };
  // 0x7FC00000 is the bit pattern of a single-precision NaN, which has to be shown as zero.
  const QByteArray nan = shell::DWordToStr4(0x7FC00000);
  // A row layout here gives the kind of value and its size in bytes. A zero stamp means no date,
  // not 01.01.2000, while FFFFFF is still an ordinary count of 16777215 minutes. The packed form
  // drops the blank between date and time. In the text row the control byte is left out; its
  // literal is split because "\x01c" would be read as one hex escape.
  const Case cases[] = {
      {QByteArray::fromHex("A00500"), {7, 3}, false, QStringLiteral("02.01.2000 00:00")},
      {QByteArray::fromHex("A00500"), {7, 3}, true, QStringLiteral("02.01.200000:00")},
      {QByteArray::fromHex("000000"), {7, 3}, false, QStringLiteral("-\"-")},
      {QByteArray::fromHex("FFFFFF"), {7, 3}, false, QStringLiteral("24.11.2031 20:15")},
      {nan, {5, 4}, false, QStringLiteral("0.00")},
      {QByteArray("ab\x01" "c", 4), {9, 4}, false, QStringLiteral("abc")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(devices::ValueText(ctx.shell, c.row, c.bytes, c.packed), c.text) << c.bytes.toHex().toStdString();
}

TEST_F(UvorFlags, TheExtendedLayoutByModelAndVersion) {
  struct Case {
    quint8 model, version, related;
    bool extended;
  };
  // The pairs sit on both sides of each limit: 40 for model 1, 22 for model 3 and 6 for model 10.
  // The last case shows that RelKindFlag selects the extended layout even at version 1.
  const Case cases[] = {{5, 1, 0, true},  {1, 39, 0, false}, {1, 40, 0, true}, {2, 40, 0, true}, {3, 21, 0, false},
                        {3, 22, 0, true}, {10, 5, 0, false}, {10, 6, 0, true}, {1, 1, 1, true}};
  for (const Case& c : cases) {
    Identify(c.model, c.version);
    qzm().RelKindFlag = c.related;
    EXPECT_EQ(flags().ExtFlagLayout(), c.extended) << int(c.model) << "/" << int(c.version);
  }
}

TEST_F(UvorFlags, TheFlagRowsShownFollowTheSeventeenthRowGate) {
  OpenFlags();
  // Version 62 of model 1 has the extended layout for its values, but with the setting off the
  // window shows the basic rows and labels. Display and decoding are therefore chosen separately.
  Identify(1, 62, 0);
  flags().InitFlagRows();
  EXPECT_EQ(flags().Record().Flags().RowCount(), 19) << "18 rows of the basic layout";
  // Grid row 0 is the heading, so label n - 1 belongs to row n.
  EXPECT_EQ(flags().Record().Flags().Cell(0, 18), devices::BasicFlagLabels.Text(17, 2));
  qzm().RxDataQZM = Counted(48);
  flags().DecodeFlags();
  EXPECT_EQ(Flag(18), QStringLiteral("18")) << "the values follow the extended table";
  Identify(1, 62, 1);
  flags().InitFlagRows();
  EXPECT_EQ(flags().Record().Flags().RowCount(), 23);
  EXPECT_EQ(flags().Record().Flags().Cell(0, 19), devices::ExtFlagLabels.Text(18, 2));
}

TEST_F(UvorFlags, FlagLabelsFollowTheLayoutBackAndForthInEachLanguage) {
  OpenFlags();
  struct Step {
    quint8 tm17, lang;
  };
  // The same grid shrinks and grows again, with the language changing on the way. Labels left from
  // a longer layout or an earlier language would show up in one of the steps.
  const Step steps[] = {{1, 2}, {0, 2}, {1, 2}, {0, 1}, {1, 3}, {0, 3}, {0, 2}};
  for (const Step& st : steps) {
    ctx.shell.LangUI = st.lang;
    Identify(1, 62, st.tm17);
    flags().InitFlagRows();
    const shell::GridModel& g = flags().Record().Flags();
    const shell::Lang3Table& labels = st.tm17 ? devices::ExtFlagLabels : devices::BasicFlagLabels;
    ASSERT_EQ(g.RowCount(), st.tm17 ? 23 : 19);
    for (int row = 1; row < g.RowCount(); ++row)
      EXPECT_EQ(g.Cell(0, row), labels.Text(row - 1, st.lang)) << "layout " << int(st.tm17) << ", language "
                                                                << int(st.lang) << ", row " << row;
  }
}

TEST_F(UvorFlags, TelemetryFromTheDeviceThenThePermissionQuery) {
  OpenFlags();
  dev.telemetryPayload = Counted(51);
  RunMode(devices::kModeTelemetry);
  // Row 16 is filled by the reply to 195, which goes out after the telemetry reply, so the test
  // has to run on until the row changes.
  ASSERT_TRUE(RunUntil([this] { return Telem(16) != devices::kNoValue; }));
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 133, 195}));
  EXPECT_EQ(Telem(16), devices::CapTabDiagFlags.Text(5, 2)) << "разрешено записывать ПП";
  EXPECT_EQ(Telem(1), QStringLiteral("16.05.2000 21:21")) << "the stamp 01 02 03";
  EXPECT_EQ(flags().Record().Text(DiagFlagsRecord::stNumPhone), QString::number(dev.phone));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(UvorFlags, AnUnansweredPermissionQueryLeavesItsRow) {
  OpenFlags();
  dev.telemetryPayload = Counted(51);
  OnWrite([this](const QByteArray& w) {
    // Byte 31 of a request is its code. The device falls silent only at 195, so identification and
    // telemetry are still answered.
    if (w.startsWith("iQZM") && quint8(w[31]) == 195) dev.faults.silent = true;
  });
  RunMode(devices::kModeTelemetry);
  // Both timers are also idle before the query starts, so the wait asks as well for 195 among the
  // requests and for the failure mark.
  RunUntil([this] { return !flags().tContrRS_PassWrPP.IsActive() && !flags().tKontrPassWr.IsActive() &&
                           RequestCodes().contains(195) && qzm().ReplyFailQZM; });
  EXPECT_EQ(Telem(16), devices::kNoValue);
  EXPECT_FALSE(flags().tContrRS_PassWrPP.IsActive()) << "the watch ends with the query";
}

}  // namespace
