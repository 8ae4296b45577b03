/*
 * Checks how archive tables are created, opened, listed and refused, with one SQLite file per
 * archive kind and corrector identifier. The table kArchives drives the loops over the kinds;
 * Expected gives the placeholder's field values and File the path. OpenTabBD makes the file with
 * its placeholder row and leaves the table closed, while SelCorKind opens it and lists the
 * corrector's rows in k.Q. Each pass over a kind builds its own DbHome, so no file or message
 * carries over to the next. The last tests check column types and the creation text without a
 * file.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "archives/paged/device_lists.h"
#include "database/open_routines.h"
#include "database/sqlite_store.h"
#include "db_fixture.h"
#include "params/correct_record.h"

namespace {

namespace kind = database::kind;

// The archive kinds of both corrector types: file, the fields that get the current date-time
// in the placeholder row, and whether fields 7 and 8 get today's date and time texts.
struct ArchiveKind {
  quint32 bit;
  const char* table;
  const char* folder;
  const char* prefix;
  QList<int> nowFields;
  bool dateTimeTexts;
};
const ArchiveKind kArchives[] = {
    {kind::nHour, "nHour", "nHour", "nh_", {5, 18}, true},       {kind::nDay, "nDay", "nDay", "nd_", {5, 20}, true},
    {kind::nMon, "nMon", "nMon", "nm_", {5, 20}, true},          {kind::nChang, "nChang", "nChang", "nc_", {5, 14}, true},
    {kind::Alarm, "Alarm", "Alarm", "a_", {5, 13}, true},        {kind::nOper, "nOper", "nOper", "no_", {5, 14}, true},
    {kind::nSpec, "nSpec", "nSpec", "ns_", {5, 11}, true},       {kind::nMeas, "nMeas", "nMeas", "ni_", {5}, false},
    {kind::Ed, "Ed", "Ed", "e_", {5, 11}, true},                 {kind::Em, "Em", "Em", "z_", {5, 11}, true},
    {kind::Hour, "Hour", "Hour", "h_", {5, 18}, true},           {kind::Day, "Day", "Day", "d_", {5, 20}, true},
    {kind::Mon, "Mon", "Mon", "m_", {5, 20}, true},              {kind::Chang, "Chang", "Chang", "c_", {5, 14}, true},
    {kind::nAlarmD, "nAlarmD", "nAlarmD", "ad_", {5, 11, 13, 20}, true},
    {kind::nAlarmH, "nAlarmH", "nAlarmH", "ah_", {5, 11, 13, 20}, true},
    {kind::Oper, "Oper", "Oper", "o_", {5, 14}, true},           {kind::Spec, "Spec", "Spec", "s_", {5, 11}, true},
    {kind::Meas, "Meas", "Meas", "i_", {5}, false},
};

// Gives a placeholder field as text for the fixture's fixed clock, 2024-03-05 14:07:09. The time
// texts drop the seconds. For nAlarmH, field 13 is the full date-time, field 15 is 14:07:00 and
// field 16 is 0.
QString Expected(const ArchiveKind& a, int field) {
  if (field == 1) return "1";
  if (a.nowFields.contains(field)) return "2024-03-05 14:07:09";
  const bool alarmTime = field == 15 && (a.bit == kind::nAlarmD || a.bit == kind::nAlarmH);
  if (a.dateTimeTexts && field == 7) return "2024-03-05";
  if (a.dateTimeTexts && (field == 8 || alarmTime)) return "14:07:00";
  return "0";
}

// For nHour and R123456 this gives nHour\nh_R123456.db, the backslash form that home.Path takes.
QString File(const ArchiveKind& a, const QString& ident) {
  return QStringLiteral("%1\\%2%3.db").arg(a.folder, a.prefix, ident);
}

TEST(OpenCreate, EveryArchiveKindMakesItsFileWithThePlaceholderRow) {
  // A kind lost from the table has to be noticed here, since the loops would simply run over fewer
  // entries.
  ASSERT_EQ(std::size(kArchives), 19u);
  for (const ArchiveKind& a : kArchives) {
    dbtest::DbHome home;
    database::OpenTabBD(home.ctx(), a.bit, "R123456");
    const QString path = home.Path(File(a, "R123456"));
    ASSERT_TRUE(QFileInfo::exists(path)) << a.table;
    database::KindTables& k = home.ts().Of(a.bit);
    EXPECT_EQ(k.TabFileBD, QStringLiteral("%1R123456.db").arg(a.prefix));
    EXPECT_EQ(k.TabPathBD, path);
    EXPECT_FALSE(k.T.Active()) << a.table;
    EXPECT_TRUE(home.ui().messages.isEmpty()) << a.table << home.ui().messages.join("; ").toStdString();

    const QList<QVariantMap> rows = dbtest::RawRows(path, a.table);
    ASSERT_EQ(rows.size(), 1) << a.table;
    const database::FieldDefs& defs = home.ts().Defs(a.bit);
    // One column per field definition, so a missing or extra column shows before the values are
    // compared.
    ASSERT_EQ(rows[0].size(), defs.Capacity()) << a.table;
    for (int f = 1; f <= defs.Capacity(); ++f)
      EXPECT_EQ(rows[0].value(defs.FieldName(f)).toString(), Expected(a, f)) << a.table << " field " << f;
  }
}

TEST(OpenCreate, ASecondOpenKeepsTheRowsAndTheListingLeavesOutThePlaceholder) {
  for (const ArchiveKind& a : kArchives) {
    dbtest::DbHome home;
    ASSERT_TRUE(database::SelCorKind(home.ctx(), a.bit, "NR123456")) << a.table;
    database::KindTables& k = home.ts().Of(a.bit);
    EXPECT_TRUE(k.Q.Active());
    EXPECT_EQ(k.Q.RecordCount(), 0) << a.table;
    EXPECT_TRUE(k.T.Active());
    EXPECT_EQ(k.Dat.DataSet(), &k.Q);

    // A stored row of the corrector, written by a writer run through the table.
    k.Dat.Bind(&k.T);
    ASSERT_TRUE(k.T.BeginRun());
    home.ts().NavLast(a.bit);
    k.T.Insert();
    // Field 1 is left out because the table numbers it itself: the placeholder has 1, so this row
    // gets 2, as checked below. The other fields take placeholder values, and field 2 is then
    // overwritten with the identifier of the corrector.
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::ArchivePlaceholder(home.ctx(), k.info, f));
    k.T.SetValue(2, "NR123456");
    ASSERT_TRUE(k.T.Post());
    ASSERT_TRUE(k.T.EndRun());

    database::OpenTabBD(home.ctx(), a.bit, "NR123456");
    EXPECT_FALSE(k.T.Active());
    // Two rows, not three: opening an existing file adds no second placeholder.
    EXPECT_EQ(dbtest::RawRows(home.Path(File(a, "NR123456")), a.table).size(), 2) << a.table;
    ASSERT_TRUE(database::SelCorKind(home.ctx(), a.bit, "NR123456"));
    ASSERT_EQ(k.Q.RecordCount(), 1) << a.table;
    EXPECT_EQ(k.Q.Text(2), "NR123456");
    EXPECT_EQ(k.Q.Value(1).toLongLong(), 2);
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  }
}

TEST(OpenCreate, IdentifierZeroAndIdentifiersThatNameNoFile) {
  for (const ArchiveKind& a : kArchives) {
    dbtest::DbHome home;
    database::OpenTabBD(home.ctx(), a.bit, "0");
    EXPECT_TRUE(QFileInfo::exists(home.Path(File(a, "0")))) << a.table;
    database::KindTables& k = home.ts().Of(a.bit);
    // The path set for identifier 0 is remembered, because a refused identifier must not replace
    // it.
    const QString path = k.TabPathBD;
    // Path separators, a colon, a quote, the empty text, five or seven digits and a third letter
    // are all refused.
    for (const char* bad : {"a/123456", "t12:456", "", "R12345", "R1234567", "NRR123456", "R12345\"", "..\\123456"}) {
      database::OpenTabBD(home.ctx(), a.bit, bad);
      EXPECT_FALSE(database::SelCorKind(home.ctx(), a.bit, bad)) << bad;
      EXPECT_EQ(k.TabPathBD, path) << bad;
    }
    // Only the file for 0 may exist in the kind's folder and none in the home folder, so the
    // refused identifiers created nothing in either place.
    EXPECT_EQ(QDir(home.Path(a.folder)).entryList(QDir::Files), QStringList{QString::fromLatin1(a.prefix) + "0.db"}) << a.table;
    EXPECT_EQ(QDir(home.Path("")).entryList({"*.db"}, QDir::Files), QStringList()) << a.table;
  }
}

// The optional N has to be a capital, while the type letter may be small: z000000 passes and
// nR123456 does not. In NN123456 the first N is the optional one and the second the type letter.
// Only ASCII letters and digits count, so Arabic-Indic or full-width digits and a Cyrillic letter
// are refused.
TEST(OpenCreate, APathIdentifierIsZeroOrSixDigitsAfterAnOptionalNAndTypeLetter) {
  for (const char* good : {"0", "123456", "R123456", "N123456", "NR123456", "NN123456", "z000000"})
    EXPECT_TRUE(database::IsPathIdent(QString::fromUtf8(good))) << good;
  // A line break after the identifier would end up in the file name.
  for (const char* bad : {"123456\n", "0\n", "R123456\n", "\n123456", "00", "nR123456", "RN123456", "N 123456",
                          "R12345a", "Ж123456", "R12345٣", "１２３４５６", "R 123456", " 123456"})
    EXPECT_FALSE(database::IsPathIdent(QString::fromUtf8(bad))) << bad;
}

TEST(OpenCreate, TheIdentifierOfTheCorrectorInHandNamesItsFiles) {
  dbtest::DbHome home;
  auto& rec = home.ctx().Part<params::CorrectRecord>();
  rec.SetText(params::StaticText1, "12");  // shorter than six characters
  const QString ident = archives::GetCorIdent(home.ctx());
  // A number that is too short is replaced by six zeros, not padded: 12 gives 000000 and not
  // 000012. The result is still a path identifier, so the open below makes a file.
  EXPECT_TRUE(ident.endsWith("000000")) << ident.toStdString();
  EXPECT_TRUE(database::IsPathIdent(ident)) << ident.toStdString();
  database::OpenTab_nHour(home.ctx(), ident);
  EXPECT_TRUE(home.Exists("nHour\\nh_" + ident + ".db"));
}

TEST(OpenCreate, AMissingFolderCreatesNothingAndIsShown) {
  dbtest::DbHome home;
  // SQLite creates a database file but not the folder it lies in, so without the folder the open
  // fails with SQLite's own message.
  QDir(home.Path("nDay")).removeRecursively();
  database::OpenTab_nDay(home.ctx(), "R123456");
  EXPECT_FALSE(home.Exists("nDay"));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("unable to open database file")) << home.ui().messages[0].toStdString();
  EXPECT_FALSE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
}

TEST(OpenCreate, AFieldListThatNamesNoFieldLeavesNoTable) {
  dbtest::DbHome home;
  // The special kind's list loses its last two field lines: the placeholder names an empty field.
  QByteArray shortList;
  const QList<QByteArray> lines = home.Read("Work\\Bd_nSpec.txt").split('\n');
  for (int i = 0; i < 10; ++i) shortList += lines[i] + '\n';
  // Starts from new definitions, so that fields 11 and 12, missing from the shortened list, keep
  // no name from an earlier load.
  home.ctx().Part<database::FieldDefsBD>().Of(kind::nSpec) = database::FieldDefs(12);
  home.Write("Work\\Bd_nSpec.txt", shortList);
  // A short list is no load error; the failure comes only when the table is created from it.
  ASSERT_TRUE(database::LoadStructBD(home.ctx(), kind::nSpec, 12, "Work\\Bd_nSpec.txt"));
  database::OpenTab_nSpec(home.ctx(), "R123456");
  EXPECT_FALSE(home.Exists("nSpec\\ns_R123456.db"));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка!: "))) << home.ui().messages[0].toStdString();
  // The failed creation has to leave neither a file nor an open connection.
  EXPECT_EQ(static_cast<database::SqliteTableStore&>(home.ts().Store()).ConnectionCount(), 0);
}

}  // namespace

// The field type a column's declared type stands for: every type the store declares reads back
// as its field, in any case and with blanks around it; other texts are text fields.
TEST(OpenCreate, EveryDeclaredTypeReadsBackAsItsField) {
  using database::FieldType;
  // The auto-increment type is left out, as it depends on the primary key flag, which this loop
  // passes as false. The size travels in the type text: 12 is declared as VARCHAR(12) and read
  // back as 12, while size 0 is declared as TEXT.
  const database::FieldDef declared[] = {{"a", FieldType::Integer, 0}, {"b", FieldType::Float, 0},
                                         {"c", FieldType::Currency, 0}, {"d", FieldType::Text, 12},
                                         {"e", FieldType::Text, 0},    {"f", FieldType::Date, 0},
                                         {"g", FieldType::Time, 0},    {"h", FieldType::DateTime, 0}};
  for (const database::FieldDef& f : declared) {
    // The declared type without its constraint, as the table's column list gives it.
    const QByteArray type = database::SqliteTableStore::DeclaredType(f).remove(" NOT NULL").toUtf8();
    for (const QByteArray& spelt : {type, type.toLower(), "  " + type + " "}) {
      const database::ColumnDef c = database::SqliteTableStore::ColumnOfDeclared(f.name, spelt, false);
      EXPECT_EQ(c.type, f.type) << spelt.constData();
      EXPECT_EQ(c.size, f.size) << spelt.constData();
    }
  }
  struct Case {
    QByteArray declared;
    bool primaryKey;
    FieldType type;
    int size;
  };
  // The text has to match a whole type: INT and DATE alone are plain text, since dates are
  // declared as DATE TEXT. INTEGER is an auto-increment field only with the primary key flag, and
  // a VARCHAR with no readable length gets size 0.
  const Case cases[] = {
      {"INTEGER", true, FieldType::AutoInc, 0},   {"integer", false, FieldType::Integer, 0},
      {"VARCHAR( 7 )", false, FieldType::Text, 7}, {"VARCHAR()", false, FieldType::Text, 0},
      {"VARCHAR(", false, FieldType::Text, 0},     {"INT", false, FieldType::Text, 0},
      {"DATE", false, FieldType::Text, 0},         {"", false, FieldType::Text, 0},
      // Not ASCII: compared in its upper case, so a dotless i reads as the ASCII letter.
      {QStringLiteral(u"\u0131nteger").toUtf8(), false, FieldType::Integer, 0},
      {QStringLiteral(u"REAL\u00a0").toUtf8(), false, FieldType::Float, 0},
      {QStringLiteral(u"ЦЕЛОЕ").toUtf8(), false, FieldType::Text, 0},
  };
  for (const Case& c : cases) {
    const database::ColumnDef col = database::SqliteTableStore::ColumnOfDeclared("x", c.declared, c.primaryKey);
    EXPECT_EQ(col.type, c.type) << c.declared.constData();
    EXPECT_EQ(col.size, c.size) << c.declared.constData();
    EXPECT_EQ(col.name, "x");
  }
}

// The text a table is made with, which a file from outside must hold as it stands: every name
// quoted with its quotes doubled, every field with its declared type.
TEST(OpenCreate, TheCreationTextQuotesEveryNameAndDeclaresEveryType) {
  using database::FieldType;
  const QList<database::FieldDef> fields = {{"a", FieldType::AutoInc, 0}, {"b\"c", FieldType::Text, 255},
                                            {"d", FieldType::Text, 0},    {"e", FieldType::Date, 0},
                                            {"f", FieldType::Currency, 0}, {QStringLiteral(u"ж"), FieldType::Text, 7}};
  // Of these fields only the currency one carries NOT NULL, the constraint that the type test
  // above strips before reading a type back.
  EXPECT_EQ(database::SqliteTableStore::CreationSql("t\"x", fields),
            QStringLiteral(u"CREATE TABLE \"t\"\"x\"(\"a\" INTEGER PRIMARY KEY AUTOINCREMENT,\"b\"\"c\" VARCHAR(255),"
                           u"\"d\" TEXT,\"e\" DATE TEXT,\"f\" CURRENCY NOT NULL,\"ж\" VARCHAR(7))"));
  EXPECT_EQ(database::SqliteTableStore::CreationSql("t", {}), "CREATE TABLE \"t\"()");
}
