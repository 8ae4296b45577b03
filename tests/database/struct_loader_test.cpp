/*
 * Checks how fixed-column structure files become field definitions, from single lines up to the
 * shipped set and the tables created from them. Most tests write Work\T.txt, load it for one kind
 * and read the shared lists in FieldDefsBD. DbHome has loaded the shipped files by then, so a load
 * overwrites entries in place and those it does not reach keep their earlier values. Messages are
 * cleared before a load whose own messages are compared.
 */
#include <gtest/gtest.h>

#include "database/field_defs.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/struct_loader.h"
#include "db_fixture.h"

namespace {

using database::FieldDefsBD;
using database::FieldType;
namespace kind = database::kind;

// One line of a structure file: a line number, the name in columns 5-24, the type code in
// 25-26 and the size in 27-28.
QByteArray Line(int n, const QString& name, const QString& type, const QString& size) {
  // The padding fills up but never cuts, so a name over 20 characters would shift the type and
  // size columns. Line(1, "a", "fA", "5") gives three blanks and 1, a with 19 blanks, fA, then a
  // blank and 5: 28 characters before the line end.
  return (QString::number(n).rightJustified(4) + name.leftJustified(20) + type.rightJustified(2) + size.rightJustified(2))
             .toLatin1() +
         "\r\n";
}

// Well-formed text fields named prefix1, prefix2 and so on, so a name found in a list tells which
// file and which line it came from.
QByteArray Lines(int count, const char* prefix = "f") {
  QByteArray bytes;
  for (int i = 1; i <= count; ++i) bytes += Line(i, QStringLiteral("%1%2").arg(prefix).arg(i), "fA", "10");
  return bytes;
}

// Both messages repeat the path as it was handed to the loader, relative and with a backslash, not
// the full path in the test's folder.
const QString kOpenError = QStringLiteral(u"ОШИБКА !!! ОТКРЫТИЯ ФАЙЛА : Work\\T.txt");
const QString kFormatError = QStringLiteral(u"ОШИБКА !!! ФОРМАТА ФАЙЛА : Work\\T.txt");

// The gas kind takes 7 field lines; before each load its list holds the shipped names.
TEST(StructLoader, LineLimitEmptyLinesAndSizes) {
  const QStringList shipped = {"gNum", "gDateTime", "gNameGas", "gDen", "gCO2", "gN2", "gComment"};
  // Completes the expected names with the shipped ones at the same positions: then({"a", "b"})
  // gives a, b, gNameGas, gDen, gCO2, gN2, gComment.
  auto then = [&](QStringList first) {
    for (qsizetype i = first.size(); i < shipped.size(); ++i) first << shipped[i];
    return first;
  };
  struct Case {
    const char* what;
    QByteArray file;
    bool ok;
    QString message;
    QStringList names;  // entries 1..7 after the load
  };
  const Case cases[] = {
      {"exactly the limit", Lines(7), true, {}, then({"f1", "f2", "f3", "f4", "f5", "f6", "f7"})},
      {"the limit and one empty line more", Lines(7) + "\r\n", false, kFormatError, then({"f1", "f2", "f3", "f4", "f5", "f6", "f7"})},
      {"one field line more", Lines(8), false, kFormatError, then({"f1", "f2", "f3", "f4", "f5", "f6", "f7"})},
      {"fewer lines, then empty lines", Lines(5) + "\r\n\r\n", true, {}, then({"f1", "f2", "f3", "f4", "f5"})},
      {"empty lines between", Line(1, "a", "fA", "5") + "\r\n\r\n" + Line(2, "b", "fN", " 0"), true, {}, then({"a", "b"})},
      {"last line without its end", Lines(6) + Line(7, "g", "fA", "3").chopped(2), true, {}, then({"f1", "f2", "f3", "f4", "f5", "f6", "g"})},
      {"blanks inside the name are removed", Line(1, "a b c", "f@", " 0"), true, {}, then({"abc"})},
      {"a line of blanks has no size", Line(1, "a", "fA", "5") + "        \r\n", false, kFormatError, then({"a"})},
      {"a size that is no number", Line(1, "a", "fA", "5") + Line(2, "b", "fA", "x1"), false, kFormatError, then({"a"})},
      {"a line cut before its size", Line(1, "a", "fA", "5") + "   2b                   fA\r\n", false, kFormatError, then({"a"})},
  };
  for (const Case& c : cases) {
    // A new folder for each case, because names left by one load would show up in the expected
    // tail of the next.
    dbtest::DbHome home;
    home.Write("Work\\T.txt", c.file);
    home.ui().messages.clear();
    EXPECT_EQ(database::LoadStructBD(home.ctx(), kind::Gas, 7, "Work\\T.txt"), c.ok) << c.what;
    EXPECT_EQ(home.ui().messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
    const database::FieldDefs& defs = home.ctx().Part<FieldDefsBD>().Of(kind::Gas);
    QStringList names;
    for (int i = 1; i <= 7; ++i) names << defs.FieldName(i);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST(StructLoader, TypeLetterIsTheSecondCharacterOfTheCode) {
  struct Case {
    QString code;
    FieldType type;
  };
  // Blanks are trimmed before the second character is taken, so " A" shrinks to "A", has no second
  // character and gives no type. The first character does not count, as "AA" shows, and "Af" fails
  // because f is not a type letter.
  const Case cases[] = {{" A", FieldType::None}, {"fA", FieldType::Text}, {"AA", FieldType::Text}, {"f+", FieldType::AutoInc},
                        {"fN", FieldType::Integer}, {"fF", FieldType::Float}, {"fC", FieldType::Currency},
                        {"fD", FieldType::Date},    {"fT", FieldType::Time},  {"f@", FieldType::DateTime},
                        {"fX", FieldType::None},    {"Af", FieldType::None}};
  dbtest::DbHome home;
  QByteArray file;
  for (int i = 0; i < int(std::size(cases)); ++i) file += Line(i + 1, QStringLiteral("n%1").arg(i + 1), cases[i].code, "20");
  home.Write("Work\\T.txt", file);
  // The read-book kind is used for its room: twelve lines fit under its 47, while the gas kind
  // stops at 7.
  ASSERT_TRUE(database::LoadStructBD(home.ctx(), kind::BookQ, 47, "Work\\T.txt"));
  const database::FieldDefs& defs = home.ctx().Part<FieldDefsBD>().Of(kind::BookQ);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    EXPECT_EQ(defs.TypeAt(i + 1), cases[i].type) << cases[i].code.toStdString();
    EXPECT_EQ(defs.FieldType(i + 1), cases[i].code.trimmed());
    // The list keeps the size for every type, even where it has no meaning; only the creation of a
    // table drops it.
    EXPECT_EQ(defs.FieldSize(i + 1), 20);
  }
  // Only the entries that define a field are created, with their size on text fields alone.
  const QList<database::FieldDef> created = defs.Creation(int(std::size(cases)));
  // Missing are n1, n11 and n12, whose codes " A", "fX" and "Af" give no type.
  QStringList names;
  for (const auto& f : created) names << f.name;
  EXPECT_EQ(names, QStringList({"n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"}));

  // The size counts on the text field alone: the table file declares it there only (SQLite
  // through Qt SQL reads the declarations back).
  database::KindTables& k = home.ts().Of(kind::BookQ);
  // The address must be set first, since Create and Location below both take it from the table.
  k.T.SetAddress({kind::BookQ, "R123456"});
  // Create returns a status that tests true when it holds an error, so false is success.
  ASSERT_FALSE(home.ts().Store().Create(k.T.Address(), created));
  QStringList declared;
  for (const QVariantMap& col : dbtest::RawRows(home.ts().Store().Location(k.T.Address()), "BookQ", "PRAGMA table_info(BookQ)"))
    declared << col.value("type").toString() + (col.value("notnull").toInt() ? " required" : "") +
                    (col.value("pk").toInt() ? " key" : "");
  // Numbers are declared NOT NULL, texts and dates are not. The word TEXT in the date types gives
  // these columns text affinity in SQLite, so dates stay as written. INTEGER as the primary key
  // makes SQLite hand out the record number itself.
  EXPECT_EQ(declared, QStringList({"VARCHAR(20)", "VARCHAR(20)", "INTEGER key", "INTEGER required", "REAL required",
                                   "CURRENCY required", "DATE TEXT", "TIME TEXT", "DATETIME TEXT"}));
}

TEST(StructLoader, ASecondShorterLoadLeavesTheTailOfTheFirst) {
  dbtest::DbHome home;
  home.Write("Work\\T.txt", Lines(7, "a"));
  ASSERT_TRUE(database::LoadStructBD(home.ctx(), kind::Gas, 7, "Work\\T.txt"));
  home.Write("Work\\T.txt", Lines(3, "b"));
  // The load does not empty the list first: three lines replace entries 1 to 3, and 4 to 7 remain
  // from the file before.
  ASSERT_TRUE(database::LoadStructBD(home.ctx(), kind::Gas, 7, "Work\\T.txt"));
  const database::FieldDefs& defs = home.ctx().Part<FieldDefsBD>().Of(kind::Gas);
  QStringList names;
  for (int i = 1; i <= 7; ++i) names << defs.FieldName(i);
  EXPECT_EQ(names, QStringList({"b1", "b2", "b3", "a4", "a5", "a6", "a7"}));
  // Positions run from 1 to the capacity, and one outside, 0 included, gives an empty name.
  EXPECT_EQ(defs.FieldName(8), QString());
  EXPECT_EQ(defs.FieldName(0), QString());
}

TEST(StructLoader, MissingFileAndKindsTheLoaderDoesNotTake) {
  dbtest::DbHome home;
  home.ui().messages.clear();
  EXPECT_FALSE(database::LoadStructBD(home.ctx(), kind::Gas, 7, "Work\\T.txt"));
  EXPECT_EQ(home.ui().messages, QStringList{kOpenError});
  // The gas list kept what the shipped file gave it.
  EXPECT_EQ(home.ctx().Part<FieldDefsBD>().Of(kind::Gas).FieldName(3), "gNameGas");

  // The file is now present and well formed, so the refusals below come from the kind alone: a
  // newer kind given to the older loader, an older kind given to the newer one, and a value with
  // two bits set that is no single kind.
  home.Write("Work\\T.txt", Lines(3));
  EXPECT_FALSE(database::LoadStructBD(home.ctx(), kind::Hour, 25, "Work\\T.txt"));
  EXPECT_FALSE(database::LoadStructBDNewC(home.ctx(), kind::nHour, 53, "Work\\T.txt"));
  EXPECT_FALSE(database::LoadStructBD(home.ctx(), 0x3, 7, "Work\\T.txt"));
  EXPECT_EQ(home.ctx().Part<FieldDefsBD>().Of(kind::Hour).FieldName(1), "hNum");
}

TEST(StructLoader, BothNewerAlarmKindsLoadTheOneAlarmList) {
  dbtest::DbHome home;
  home.Write("Work\\T.txt", Lines(24, "x"));
  // Loaded through one kind and read through the other: both share one list object, so a load for
  // either changes the columns of both.
  ASSERT_TRUE(database::LoadStructBDNewC(home.ctx(), kind::nAlarmH, 24, "Work\\T.txt"));
  const auto& defs = home.ctx().Part<FieldDefsBD>();
  EXPECT_EQ(defs.Of(kind::nAlarmD).FieldName(24), "x24");
  EXPECT_EQ(&defs.Of(kind::nAlarmD), &defs.Of(kind::nAlarmH));
}

TEST(StructLoader, ShippedFilesGiveEveryKindItsFieldCount) {
  dbtest::DbHome home;
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  EXPECT_EQ(home.ctx().shell.BDEnabled, 1);
  for (const database::KindInfo& k : database::Kinds()) {
    const database::FieldDefs& defs = home.ctx().Part<FieldDefsBD>().Of(k.bit);
    EXPECT_EQ(defs.Capacity(), k.limit) << k.name;
    // Creation drops entries without a type, so a full count means that each shipped line has a
    // known type code.
    EXPECT_EQ(defs.Creation(k.limit).size(), k.limit) << k.name;
    EXPECT_EQ(defs.TypeAt(1), FieldType::AutoInc) << k.name;
    // Field 2 is the kind's letter and one of three words: gDateTime for gas, a Group name for the
    // join kind, and otherwise the identifier, such as kIdentif in the registry.
    const char* second = k.bit == kind::Gas ? "DateTime" : k.bit == kind::Join ? "Group" : "Identif";
    EXPECT_EQ(defs.FieldName(2), QLatin1String(k.letter) + QLatin1String(second)) << k.name;
    const QByteArray file = home.Read(QString::fromLatin1(k.structFile));
    // Equal counts mean that each line ends in CRLF, the last one too, and that no empty line
    // follows, which would go past the limit and fail the load.
    EXPECT_EQ(file.count("\r\n"), k.limit) << k.name;
    EXPECT_EQ(file.count('\n'), k.limit) << k.name;
  }
}

TEST(StructLoader, NewerFilesCarryTheOlderNamesTheRegenerationCopies) {
  dbtest::DbHome home;
  const auto& defs = home.ctx().Part<FieldDefsBD>();
  const std::pair<quint32, quint32> pairs[] = {{kind::Hour, kind::nHour}, {kind::Day, kind::nDay},  {kind::Mon, kind::nMon},
                                               {kind::Chang, kind::nChang}, {kind::Oper, kind::nOper}, {kind::Spec, kind::nSpec},
                                               {kind::Meas, kind::nMeas}};
  // Compared up to the newer kind's capacity only, so an older list may have more fields at its
  // end. If it were shorter, its empty names would show as differences.
  for (auto [newer, older] : pairs) {
    const database::FieldDefs& n = defs.Of(newer);
    for (int i = 1; i <= n.Capacity(); ++i) {
      EXPECT_EQ(n.FieldName(i), defs.Of(older).FieldName(i)) << newer << " " << i;
      EXPECT_EQ(n.FieldType(i), defs.Of(older).FieldType(i)) << newer << " " << i;
    }
  }
}

TEST(StructLoader, AFailedFileClearsTheDatabaseAndTheOthersStillLoad) {
  dbtest::DbHome home;
  // Two different failures: one file is missing, the other is well formed but has more lines than
  // its kind takes. Em and Meas get new names so that their loads can be told from the one in
  // DbHome.
  QFile::remove(home.Path("Work\\Bd_nDay.txt"));
  home.Write("Work\\Bd_Spec.txt", Lines(13, "s"));
  home.Write("Work\\Bd_Em.txt", Lines(12, "z"));
  home.Write("Work\\Bd_Meas.txt", Lines(15, "m"));
  home.ui().messages.clear();
  database::LoadAllStructBD(home.ctx());
  // One failed file is enough to turn the flag from 1 to 0, even though the remaining files are
  // still read. The messages come in loading order.
  EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
  EXPECT_EQ(home.ui().messages, QStringList({QStringLiteral(u"ОШИБКА !!! ОТКРЫТИЯ ФАЙЛА : Work\\Bd_nDay.txt"),
                                             QStringLiteral(u"ОШИБКА !!! ФОРМАТА ФАЙЛА : Work\\Bd_Spec.txt")}));
  const auto& defs = home.ctx().Part<FieldDefsBD>();
  EXPECT_EQ(defs.Of(kind::Em).FieldName(12), "z12");  // loaded after the failures
  EXPECT_EQ(defs.Of(kind::Meas).FieldName(15), "m15");
}

// A folder with its folders and shipped files whose structure files were not read yet: the
// first open of a table reads its kind's file, and no table is ever made without fields.
TEST(StructLoader, ATableOpenedBeforeTheLoadReadsItsKindsFileAndNoTableIsMadeWithoutFields) {
  // TempHome is used because DbHome would already have read the structure files. The folders are
  // made before the default files are copied, and BDEnabled is set by hand because LoadAllStructBD
  // does not run here.
  testsupport::TempHome home;
  shell::EnsureDataFolders(home.ctx());
  shell::InstallDefaultFiles(home.ctx(), QStringLiteral(":/defaults"));
  home.ctx().shell.BDEnabled = 1;
  database::OpenTabMesk(home.ctx());
  database::OpenTabBD(home.ctx(), kind::nHour, "R123456");
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join(u'\n').toStdString();
  database::TableSet& ts = database::Tables(home.ctx());
  for (quint32 bit : {kind::Mesk, kind::nHour}) {
    const database::KindInfo& k = *database::FindKind(bit);
    const QString path = ts.Store().Location(ts.Of(bit).T.Address());
    // As many columns as the kind's limit shows that the definitions were read before the table
    // was created, not after.
    EXPECT_EQ(dbtest::RawRows(path, k.name, QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(k.name))).size(),
              int(k.limit))
        << k.name;
  }

  // Gas was not opened here. Creation with an empty field list must fail with a message that names
  // the table and its structure file, and must leave no table behind that a later open would take
  // for a finished one.
  const database::TableAddress gas{kind::Gas, {}};
  const database::DbStatus refused = ts.Store().Create(gas, {});
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->message.contains(QStringLiteral("Gas")) && refused->message.contains(QStringLiteral("Work\\Bd_Gas.txt")))
      << refused->message.toStdString();
  EXPECT_FALSE(ts.Store().Exists(gas));
}

}  // namespace
