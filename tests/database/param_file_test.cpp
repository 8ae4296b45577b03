/*
 * Writes and reads the parameter file of a corrector and checks that tables, texts and archive
 * flags come back. The file is a row of 200-byte records, each with a length byte followed as a
 * rule by a marker byte: 11 for header texts, 12 for a comment, 7 for a value. WrParFile writes
 * twelve leading records and then the values; RdParFile takes the headers, finds the model from
 * the sixth and fills the tables in order. Tests either alter a written file or build one from
 * Headers, Header and Record.
 */
#include <QBuffer>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include "database/param_file.h"
#include "database/write_state.h"
#include "link/classic_link.h"
#include "params/param_state.h"
#include "params/version_profile.h"
#include "registry_fixture.h"
#include "shell/codec1251.h"

namespace {

using dbtest::RegistryHome;

const QString kStem = "t123456";
const QString kFile = "Param\\p_t123456.000";

// An identification text whose characters 12..15 are the version code.
QString Ident(const char* code) { return QStringLiteral("MESK-1.01  ") + QLatin1String(code) + QStringLiteral(" 2264"); }

// The parameter table of the corrector in hand: entry i holds i % 33 bytes, so entries run
// from empty to 32 bytes, and together they hold every byte value.
std::array<QByteArray, params::kParamSlots> BinaryEntries() {
  // Entry 33 is empty again and entry 34 holds one byte, 34 * 37 % 256 = 234. Empty entries and
  // bytes equal to blanks or markers show that the length byte, not the content, ends a value.
  std::array<QByteArray, params::kParamSlots> t;
  for (int i = 0; i < params::kParamSlots; ++i)
    for (int j = 0; j < i % 33; ++j) t[i] += char((i * 37 + j * 11) % 256);
  return t;
}

// The length byte counts marker and text, and blanks fill the rest: Record(7, "v1") starts with 3,
// 7, 'v', '1' and ends in 196 blanks. The text may have at most 198 bytes, or the record outgrows
// its 200.
QByteArray Record(char marker, const QByteArray& text) {
  QByteArray rec(200, ' ');
  const QByteArray t = QByteArray(1, marker) + text;
  rec[0] = char(t.size());
  rec.replace(1, t.size(), t);
  return rec;
}
QByteArray Header(const QString& text) { return Record(11, shell::ToCp1251(text)); }

class ParFile : public ::testing::Test {
 protected:
  void SetUp() override {
    rec().SetText(params::StaticText2, Ident("V47a"));
    rec().SetText(params::MaskEdit1, "05.03.2024");
    ps().ParamTable = BinaryEntries();
  }
  params::CorrectRecord& rec() { return home.ctx().Part<params::CorrectRecord>(); }
  params::ParamState& ps() { return home.ctx().Part<params::ParamState>(); }
  params::ModelProfile& prof() { return home.ctx().Part<params::ModelProfile>(); }
  std::array<quint8, 27>& present() { return home.ctx().Part<devlink::ClassicLink>().ArcPresentCor; }
  // The eight header records of a file of the corrector, then the ones given.
  QByteArray Headers(int n = 8) {
    // Position 5, counted from 0, is the identification; tests that need another version replace
    // it by joining Headers(5), their own header and Headers(8).mid(6 * 200).
    const QStringList texts = {"123456", QStringLiteral(u"ООО Газ"), "B", "G-16", "", Ident("V47a"), "05.03.2024", "10:00"};
    QByteArray out;
    for (int i = 0; i < n; ++i) out += Header(texts[i]);
    return out;
  }

  RegistryHome home;
};

TEST_F(ParFile, WrittenAndReadBackWithoutModelFlags) {
  QSet<char> values;
  for (const QByteArray& e : ps().ParamTable)
    for (char c : e) values.insert(c);
  ASSERT_EQ(values.size(), 256);
  present().fill(0);
  present()[2] = present()[26] = 1;

  ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
  const QByteArray file = home.Read(kFile);
  // 157 records: 12 leading ones and 145 table entries, with no coefficient table for this model.
  ASSERT_EQ(file.size(), 31400);
  EXPECT_EQ(file.mid(0, 8), QByteArray("\x07\x0b" "123456"));
  // Length 28 is the marker and 27 digits, one per archive flag; flags 2 and 26 were set above.
  EXPECT_EQ(file.mid(9 * 200, 29), QByteArray("\x1c\x0b" "001000000000000000000000001"));
  // The line of dashes has no marker byte, so its length is just the 51 dashes.
  EXPECT_EQ(file.mid(10 * 200, 52), QByteArray("\x33") + QByteArray(51, '-'));
  EXPECT_EQ(file.mid(11 * 200 + 1, 17), shell::ToCp1251(QStringLiteral(u"параметры прибора")));
  // Entry 0 is empty, so length 1 covers only the marker; the 2 that follows opens the record of
  // the one-byte entry 1.
  EXPECT_EQ(file.mid(12 * 200, 201), QByteArray("\x01\x07") + QByteArray(198, ' ') + QByteArray("\x02"));
  EXPECT_EQ(home.ctx().Part<database::WriteState>().ParFileTime, dbtest::DbHome::Now().toTimeSpec(Qt::UTC));

  ps().ParamTable = {};
  present().fill(1);
  rec().SetText(params::StaticText1, "X");
  database::RdParFile(home.ctx(), kStem);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  const auto expected = BinaryEntries();
  for (int i = 0; i < params::kParamSlots; ++i) EXPECT_EQ(ps().ParamTable[i], expected[i]) << "entry " << i;
  // The headers that the parameter display does not take from the table again.
  EXPECT_EQ(rec().Text(params::StaticText2), Ident("V47a"));
  EXPECT_EQ(rec().Text(params::MaskEdit1), "05.03.2024");
  std::array<quint8, 27> want{};
  want[2] = want[26] = 1;
  EXPECT_EQ(present(), want);
}

// Entries read over longer ones they replace: each ends where its record's value ends, and a
// copy taken of the table before keeps what it held.
TEST_F(ParFile, ReadEntriesReplaceLongerOnesAndLeaveCopiesAlone) {
  ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
  for (bool copied : {false, true}) {
    SCOPED_TRACE(copied ? "a copy of the table kept" : "no copy");
    std::array<QByteArray, params::kParamSlots> longer;
    // 64 equal letters are longer than any entry in the file, so a leftover tail would be seen.
    for (int i = 0; i < params::kParamSlots; ++i) longer[i] = QByteArray(64, char('A' + i % 26));
    ps().ParamTable = longer;
    std::array<QByteArray, params::kParamSlots> copy;
    // QByteArray shares its data between copies until one is changed, so reading into the old
    // buffer without detaching would alter this copy too.
    if (copied) copy = ps().ParamTable;
    database::RdParFile(home.ctx(), kStem);
    const auto expected = BinaryEntries();
    for (int i = 0; i < params::kParamSlots; ++i) ASSERT_EQ(ps().ParamTable[i], expected[i]) << "entry " << i;
    if (copied) EXPECT_EQ(copy, longer);
  }
}

TEST_F(ParFile, TheCoefficientTablesFollowForTheirModels) {
  struct Case {
    const char* code;
    int records;
  };
  // The 157 records of a file without coefficients, plus 40 for CoefTabK300 or 28 for CoefTabJLR.
  const Case cases[] = {{"W47a", 197}, {"R47a", 185}};
  for (const Case& c : cases) {
    rec().SetText(params::StaticText2, Ident(c.code));
    // Clears what the previous pass decoded, so that only this code's model is set when the file
    // is written.
    params::ClearVersionFlags(home.ctx());
    ASSERT_TRUE(params::DecodeVersionString(home.ctx(), c.code));
    for (int i = 0; i < 40; ++i) ps().CoefTabK300[i] = QByteArray::number(1000 + i);
    for (int i = 0; i < 28; ++i) ps().CoefTabJLR[i] = QByteArray::number(2000 + i);
    ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
    EXPECT_EQ(home.Read(kFile).size(), c.records * 200) << c.code;

    ps().CoefTabK300 = {};
    ps().CoefTabJLR = {};
    database::RdParFile(home.ctx(), kStem);
    const bool z300 = c.code[0] == 'W';
    EXPECT_EQ(ps().CoefTabK300[39], z300 ? "1039" : "") << c.code;
    EXPECT_EQ(ps().CoefTabJLR[27], z300 ? "" : "2027") << c.code;
    EXPECT_EQ(ps().ParamTable[144], BinaryEntries()[144]);
  }
}

TEST_F(ParFile, ATextLongerThanARecordKeepsItsFirst198Characters) {
  // In code page 1251 each of these characters takes one byte, so the 198 kept are 150 я and 48 z.
  // With the marker the length byte is 199.
  const QString org = QString(150, u'я') + QString(150, u'z');
  rec().SetText(params::LabeledEdit29, org);
  ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
  const QByteArray file = home.Read(kFile);
  ASSERT_EQ(file.size(), 31400);
  EXPECT_EQ(quint8(file[200]), 199);
  QFile f(home.Path(kFile));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  ASSERT_TRUE(database::RdRec200(f));
  EXPECT_EQ(database::RdRec200(f), QByteArray("\x0b") + shell::ToCp1251(org.left(198)));
  f.close();
  rec().SetText(params::MaskEdit2, org);
  ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
  database::RdParFile(home.ctx(), kStem);
  EXPECT_EQ(rec().Text(params::MaskEdit2), org.left(198));
  QBuffer b;
  b.open(QIODevice::ReadWrite);
  // A record carries up to 199 bytes after its length. Lengths 256 and 300 would wrap to 0 and 44
  // in one byte, so the cut has to come before the length is stored.
  for (int n : {0, 198, 199, 255, 256, 300}) {
    b.seek(0);
    ASSERT_TRUE(database::WrRec200(b, QByteArray(n, 'a')));
    b.seek(0);
    EXPECT_EQ(database::RdRec200(b), QByteArray(qMin(n, 199), 'a')) << n;
  }
}

TEST_F(ParFile, AFileEndingInsideARecordStopsAfterItsWholeRecords) {
  present().fill(0);
  present()[3] = 1;
  ps().ParamTable[20] = QByteArray(40, 'L');
  ASSERT_TRUE(database::WrParFile(home.ctx(), kStem));
  // Keeps 34 whole records, the 12 leading ones and entries 0 to 21, and 50 bytes of entry 22.
  // Entry 20 is therefore read whole and reported for its 40 bytes, and the cut record gives the
  // second message.
  home.Write(kFile, home.Read(kFile).left(13 * 200 + 21 * 200 + 50));
  present().fill(1);
  database::RdParFile(home.ctx(), kStem);
  ASSERT_EQ(home.ui().messages.size(), 2);
  EXPECT_EQ(home.ui().messages[0], QStringLiteral(u"ОШИБКА!!! длины строки :20: ") + QString(40, 'L'));
  EXPECT_EQ(home.ui().messages[1], QStringLiteral(u"ОШИБКА!!! ФОРМАТА ФАЙЛА :") + home.Path(kFile));
  std::array<quint8, 27> want{};
  want[3] = 1;
  EXPECT_EQ(present(), want);
  EXPECT_TRUE(ps().ParamTable[0].isEmpty());  // the window was reset
}

TEST_F(ParFile, AVersionThatIsNotRecognisedStops) {
  // The first text is too short to reach the version code at characters 12 to 15; the second has a
  // code there that names no known model.
  for (const QString& version : {QStringLiteral("MESK"), Ident("Q47a")}) {
    home.ui().messages.clear();
    home.Write(kFile, Headers(5) + Header(version) + Headers(8).mid(6 * 200) + Record(7, "abc"));
    database::RdParFile(home.ctx(), kStem);
    EXPECT_EQ(home.ui().messages, QStringList({QStringLiteral(u"Ошибка! Версия не определена!!!")}))
        << version.toStdString();
    EXPECT_TRUE(ps().ParamTable[0].isEmpty());
  }
}

TEST_F(ParFile, CommentRecordsComeOnlyAfterTheEighthHeader) {
  home.Write(kFile, Headers(7) + Record(12, "early") + Header("x"));
  database::RdParFile(home.ctx(), kStem);
  EXPECT_EQ(home.ui().messages,
            QStringList({QStringLiteral(u"Ошибка формата !!! Попробуйте прочитать файл прогр. \"Mesk\"")}));

  home.ui().messages.clear();
  // The first of the two comments is kept. The value records fill entries 0 and 1, while the
  // record with marker 33 and the one of length 0 are passed over without a message.
  home.Write(kFile, Headers(8) + Record(12, "first") + Record(12, "second") + Record(7, "") + Record(7, "v1") +
                        Record(33, "skipped") + QByteArray(200, '\0'));
  database::RdParFile(home.ctx(), kStem);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  EXPECT_EQ(rec().Text(params::StaticText13), "first");
  EXPECT_EQ(ps().ParamTable[0], "");  // an empty value keeps its place
  EXPECT_EQ(ps().ParamTable[1], "v1");
}

TEST_F(ParFile, AShortPresenceRecordLeavesTheOtherArchivesOff) {
  // The tenth header holds the flags: 101 sets 0 and 2, and the 24 flags it does not reach are
  // cleared.
  home.Write(kFile, Headers(8) + Header("") + Header("101"));
  database::RdParFile(home.ctx(), kStem);
  std::array<quint8, 27> want{};
  want[0] = want[2] = 1;
  EXPECT_EQ(present(), want);
  home.Write(kFile, Headers(8));
  database::RdParFile(home.ctx(), kStem);
  want.fill(1);
  EXPECT_EQ(present(), want);  // no presence record: every archive
}

TEST_F(ParFile, ValueRecordsBeyondTheTablesAreIgnored) {
  struct Case {
    const char* code;
    int k300, jlr;  // entries the file's extra records reach
  };
  const Case cases[] = {{"V47a", 0, 0}, {"W47a", 40, 0}, {"R47a", 0, 28}};
  for (const Case& c : cases) {
    QByteArray file = Headers(5) + Header(Ident(c.code)) + Headers(8).mid(6 * 200);
    // Values 0 to 144 fill ParamTable. For W47a, 145 to 184 go to CoefTabK300; for R47a, 145 to
    // 172 go to CoefTabJLR. What is left over, for V47a everything from 145 on, is dropped without
    // a message.
    for (int v = 0; v < 300; ++v) file += Record(7, QByteArray::number(v));
    home.Write(kFile, file);
    ps().CoefTabK300 = {};
    ps().CoefTabJLR = {};
    database::RdParFile(home.ctx(), kStem);
    EXPECT_EQ(ps().ParamTable[144], "144") << c.code;
    EXPECT_EQ(ps().CoefTabK300[0], c.k300 ? "145" : "") << c.code;
    EXPECT_EQ(ps().CoefTabK300[39], c.k300 ? "184" : "") << c.code;
    EXPECT_EQ(ps().CoefTabJLR[27], c.jlr ? "172" : "") << c.code;
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  }
}

TEST_F(ParFile, AStemThatMayNotNameAFileNamesNone) {
  // A path out of the folder, a slash at the end and an empty stem each give an empty path, so
  // nothing is written in Param or Work.
  for (const QString& stem : {QStringLiteral("..\\Work\\x"), QStringLiteral("t12345/"), QString()}) {
    EXPECT_TRUE(database::ParFilePath(home.ctx(), stem).isEmpty());
    EXPECT_FALSE(database::WrParFile(home.ctx(), stem));
  }
  EXPECT_TRUE(QDir(home.Path("Param")).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(home.Path("Work")).entryList({"x*"}, QDir::Files).isEmpty());
  database::RdParFile(home.ctx(), "..\\Work\\x");  // silent, as a missing file
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

}  // namespace
