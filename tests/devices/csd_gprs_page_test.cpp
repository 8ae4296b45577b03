/*
 * Checks the CSD/GPRS table on its two ways out of the grid, a binary page for the device and a
 * text template on disk, and then the version test and the packed block of request 202. A grid
 * becomes a block, the block is padded to a page, and the page goes back through the parser into a
 * second grid, so writer and reader are held to the same offsets. The template tests do the same
 * with a file under a temporary home. The version and code block tests need no grid and work on
 * plain state and bytes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "devices/uvor/csd_gprs_page.h"
#include "devices/uvor/csd_gprs_version.h"
#include "devices/uvor/qzm_frame.h"
#include "link/crc16.h"
#include "shell/grid_model.h"
#include "support/temp_home.h"
#include "uvor_tables_fixture.h"

namespace {

using namespace devices;

// A table as the window starts it.
struct Table : shell::GridModel {
  Table() { FillCsdGrid(*this, 2); }
};

// Fills the phone, address and port columns. Column 0 is not touched, which is why the comparisons
// below drop it with RowTexts(row).mid(1).
void SetRow(shell::GridModel& g, int row, const QString& phone, const QString& ip, const QString& port) {
  g.SetCell(1, row, phone);
  g.SetCell(2, row, ip);
  g.SetCell(3, row, port);
}

// The reply data of 204: two bytes, then the page.
QByteArray ReplyData(const QByteArray& page) { return QByteArray::fromHex("C700") + page; }

TEST(CsdGprsPage, BlockHoldsTagTimeoutAndRowsWithTheirCrc) {
  Table g;
  SetRow(g, 1, "0501234567", "192.168.1.10", "5000");
  const QByteArray block = BuildCsdGprsBlock(g, 90);
  // 8 bytes of tag, 1 of timeout and 16 rows of 32 give 521. A row is 10 + 15 + 5 characters and a
  // two-byte CRC.
  ASSERT_EQ(block.size(), 521);
  EXPECT_EQ(block.left(8), QByteArray("CSD_GPRS"));
  EXPECT_EQ(quint8(block[8]), 90);
  EXPECT_EQ(block.mid(9, 30), QByteArray("0501234567192.168.1.10   5000 "));
  // Row 1 starts at byte 9, so its CRC sits at 9 + 30 = 39 and row 2 begins at 41.
  EXPECT_EQ(block.mid(39, 2).toHex(), QByteArray("5d23"));
  EXPECT_EQ(block.mid(41, 30), QByteArray(30, ' ')) << "placeholders are written as blanks";
  EXPECT_EQ(block.mid(71, 2).toHex(), QByteArray("9cac"));
  const QByteArray page = CsdGprsPage(block);
  ASSERT_EQ(page.size(), 528);
  // The page is longer than the block by 528 - 521 = 7 bytes, filled with the character '0', not
  // with zero bytes.
  EXPECT_EQ(page.mid(521), QByteArray(7, '0'));
}

TEST(CsdGprsPage, FieldsAreCutToTheirWidths) {
  Table g;
  SetRow(g, 2, "05012345678999", "1234567890123456789", "123456");
  // The phone is cut from 14 to 10 characters, the address from 19 to 15 and the port from 6 to 5,
  // so an overlong cell cannot shift the fields after it.
  EXPECT_EQ(CsdRowText(g, 2), QStringLiteral("0501234567123456789012345") + "12345");
}

TEST(CsdGprsPage, TimeoutIsNormalised) {
  // Both 30 and 240 are kept. A number out of range and an empty text become 60, while text that
  // is no number gives no value at all.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"300", 60}, {"29", 60}, {"30", 30}, {"240", 240}, {"", 60}, {"-5", 60}, {"abc", std::nullopt}, {"-\"\"-", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(NormalTimeout(QString::fromUtf8(text)), expected) << text;
}

TEST(CsdGprsPage, ParseTakesGoodRowsOnly) {
  Table written;
  SetRow(written, 1, "0501234567", "192.168.1.10", "5000");
  SetRow(written, 2, "", "10.0.0.1", "80");  // empty phone: not taken back
  SetRow(written, 3, "0671112233", "10.0.0.2", "81");
  SetRow(written, 4, "0672223344", "10.0.0.3", "82");
  QByteArray page = CsdGprsPage(BuildCsdGprsBlock(written, 120));
  // Row 4 starts at 9 + 32 * 3 = 105, so this alters byte 110, inside its phone.
  page[9 + 32 * 3 + 5] = 'X';  // row 4's CRC no longer holds
  Table read;
  // A value already in the row shows that a row with a bad CRC is skipped, not blanked.
  read.SetCell(1, 4, "keep");
  EXPECT_EQ(ParseCsdGprsPage(ReplyData(page), read), QStringLiteral("120"));
  EXPECT_EQ(read.RowTexts(1).mid(1), (QStringList{"0501234567", "192.168.1.10", "5000"}));
  EXPECT_EQ(read.Cell(1, 2), kCsdPlaceholder);
  EXPECT_EQ(read.Cell(3, 3), QStringLiteral("81"));
  EXPECT_EQ(read.Cell(1, 4), QStringLiteral("keep"));
  EXPECT_EQ(read.Cell(1, 5), kCsdPlaceholder) << "blank rows stay";
}

TEST(CsdGprsPage, AnotherTagChangesOnlyTheTimeout) {
  Table written;
  SetRow(written, 1, "0501234567", "192.168.1.10", "5000");
  QByteArray page = CsdGprsPage(BuildCsdGprsBlock(written, 45));
  // The new tag has the same eight characters in length, so the timeout and the rows keep their
  // offsets.
  page.replace(0, 8, "KRON_SET");
  Table read;
  EXPECT_EQ(ParseCsdGprsPage(ReplyData(page), read), QStringLiteral("45"));
  EXPECT_EQ(read.Cell(1, 1), kCsdPlaceholder);
  EXPECT_FALSE(ParseCsdGprsPage(QByteArray(100, 'x'), read)) << "a short page changes nothing";
}

TEST(CsdGprsTemplate, LinesAreThirtyThreeCharactersWithCrLf) {
  testsupport::TempHome home;
  Table g;
  SetRow(g, 1, "0501234567", "192.168.1.10", "5000");
  const QString path = home.Path("Work/sc.csg");
  ASSERT_TRUE(WriteCsgFile(path, "90", g));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  // One timeout line, 16 rows and the empty piece that split leaves after the last line feed make
  // 18.
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[0], QByteArray("90\r"));
  EXPECT_EQ(lines[1], QByteArray("0501234567/192.168.1.10   /5000 /\r"));
  EXPECT_EQ(lines[2], QByteArray("          /               /     /\r"));
  // 10 + 15 + 5 characters and three slashes are 33; the carriage return left by the split makes
  // 34.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(lines[i].size(), 34) << i;
}

TEST(CsdGprsTemplate, LoadingRemovesBlanksAndIgnoresExtraLines) {
  testsupport::TempHome home;
  const QString path = home.Path("t.csg");
  QStringList lines{" 1 20"};
  lines << "050 123 45 67/10.0.0.1/50 00/" << "only one field";
  for (int i = 4; i <= 17; ++i) lines << "1/2/3/";
  lines << "9/9/9/";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lines.join("\r\n").toLatin1() + "\r\n");
  f.close();
  Table g;
  EXPECT_EQ(ReadCsgFile(path, g), QStringLiteral("120"));
  EXPECT_EQ(g.RowTexts(1).mid(1), (QStringList{"0501234567", "10.0.0.1", "5000"}));
  // A line without slashes goes whole into the phone, and the fields it lacks are emptied instead
  // of keeping their placeholders.
  EXPECT_EQ(g.RowTexts(2).mid(1), (QStringList{"onlyonefield", "", ""}));
  EXPECT_EQ(g.Cell(1, 16), QStringLiteral("1")) << "line 17 is row 16";
  // A file that cannot be read returns no value and leaves the table loaded before it as it was.
  EXPECT_FALSE(ReadCsgFile(home.Path("Work/none.csg"), g));
  EXPECT_EQ(g.Cell(1, 1), QStringLiteral("0501234567"));
}

TEST(CsdGprsTemplate, NamesGetTheCsgExtension) {
  EXPECT_EQ(CsgFileName("/w/Work/table"), QStringLiteral("/w/Work/table.csg"));
  EXPECT_EQ(CsgFileName("/w/Work/table.txt"), QStringLiteral("/w/Work/table.csg"));
  EXPECT_EQ(CsgFileName("/w/Work/sc.csg"), QStringLiteral("/w/Work/sc.csg"));
}

struct VersionCase {
  const char* text;
  bool accepted;
  int variant, firmware;
};

TEST(CsdGprsVersion, ModelTagsAndFirmware) {
  // The lowest firmware depends on tag and variant: for variant 1, uVo needs 87 and aVo needs 94.
  // The numbers are stored even when the version is refused, but stay 0 when the tag is unknown or
  // the text is a digit short.
  const VersionCase cases[] = {
      {"uVoU-52-07", true, 52, 7},   {"uVoU-05-99", false, 5, 99}, {"uVoU-01-86", false, 1, 86},
      {"uVoU-01-87", true, 1, 87},   {"aVoU-01-94", true, 1, 94},  {"aVoU-01-93", false, 1, 93},
      {"pVoU-01-01", true, 1, 1},    {"uVoU-01.5", false, 0, 0},   {"xxxU-01-99", false, 0, 0},
      {"uVoU-01-90 aVo", false, 1, 90},  // both tags: aVo, later in the search order, decides
      {"aVoU-05-95 uVo", true, 5, 95},
  };
  for (const auto& c : cases) {
    QzmState s;
    s.RxDataQZM = c.text;
    // Starts at a value that is neither answer, so the check must write the result on refusal too.
    quint8 ok = 7;
    EXPECT_EQ(CheckCsdGprsVersion(s, ok), c.accepted) << c.text;
    EXPECT_EQ(ok, c.accepted ? 1 : 0) << c.text;
    EXPECT_EQ(s.IdModelNo, c.variant) << c.text;
    EXPECT_EQ(s.IdVersionNo, c.firmware) << c.text;
  }
}

TEST(CsdGprsCodeBlock, TheRulePlacesTheCheckWord) {
  const auto rule = uvortest::UvorTablesFixture::TestRule();
  const QByteArray header = MakeHeaderQZM(DeviceId{1, 52013, 1, 2}, 202);
  const QByteArray a = PackCodeBlock(rule, header);
  // 32 bytes of header, 2 zero bytes and 62 fillers of two bytes are 158. The length field already
  // counts the two CRC bytes still to come, hence 160.
  ASSERT_EQ(a.size(), 158);
  EXPECT_EQ(a.mid(4, 2).toHex(), QByteArray("a000")) << "length field 160";
  QByteArray h = header;
  h[4] = char(160);
  EXPECT_EQ(a.left(32), h);
  EXPECT_EQ(a.mid(32, 2), QByteArray(2, '\0'));
  // The position of the check word is not known here, so the search looks for a filler whose own
  // value maps to the index it stands at.
  bool found = false;
  for (int i = 0; i < 62 && !found; ++i) {
    const quint16 w = quint16(quint8(a[34 + 2 * i]) | (quint8(a[35 + 2 * i]) << 8));
    found = rule.fillerIndex(w) == i;
  }
  EXPECT_TRUE(found) << "a filler holds a word the rule puts at its own place";
  const CodeBlockRule fixed{[](const QByteArray&) { return quint16(0xBEEF); }, [](quint16) { return 5; }};
  // Filler 5 begins at 34 + 2 * 5 = 44, and 0xBEEF is stored low byte first.
  EXPECT_EQ(PackCodeBlock(fixed, header).mid(34 + 10, 2).toHex(), QByteArray("efbe"));
  // The fillers are numbered 0 to 61, so index 62 is the first one refused, with an empty result.
  const CodeBlockRule outside{[](const QByteArray&) { return quint16(1); }, [](quint16) { return 62; }};
  EXPECT_TRUE(PackCodeBlock(outside, header).isEmpty()) << "no filler 62";
  EXPECT_NE(PackCodeBlock(rule, header).mid(34), a.mid(34)) << "fillers drawn afresh";
  EXPECT_TRUE(PackCodeBlock(std::nullopt, header).isEmpty());
}

}  // namespace
