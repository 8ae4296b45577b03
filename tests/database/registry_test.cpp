/*
 * Exercises the corrector registry with the gas and read-book tables beside it, on SQLite files in
 * the fixture's program folder. A typical test puts a corrector in hand, calls the registry code
 * and reads the file back with raw SQL, so stored rows are judged apart from the code that wrote
 * them. Calls that work on the selected corrector, such as the type check and the page file load,
 * need FindCorMesk or a similar selection first.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "archives/paged/paged_state.h"
#include "database/book_q.h"
#include "database/field_access.h"
#include "database/last_records.h"
#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/registry_lists.h"
#include "registry_fixture.h"
#include "shell/text_lines.h"
#include "archives/paged/device_lists.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_file_hooks.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/paged_register.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"

namespace {

namespace kind = database::kind;
using dbtest::RegistryHome;

// Registry rows through Qt SQL and its SQLite driver, by field position.
QString At(RegistryHome& home, const QVariantMap& row, int pos) {
  // The column name comes from the loaded field definitions, so positions count from 1 as in the
  // structure file. A name the row lacks gives an empty string, not a failure.
  return row.value(home.FieldName(kind::Mesk, pos)).toString();
}

TEST(Registry, RegisteringTheCorrectorInHandFillsEveryField) {
  RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  const QList<QVariantMap> rows = home.Registry();
  ASSERT_EQ(rows.size(), 2);  // the placeholder row and the corrector
  const QVariantMap& placeholder = rows[0];
  EXPECT_EQ(At(home, placeholder, 2), "0");
  EXPECT_EQ(At(home, placeholder, 26), "0");  // no corrector of the newer type in hand
  EXPECT_EQ(At(home, placeholder, 27), "2000-01-01 00:00:00");

  // Entry i of this list belongs to field i + 2: seven values for fields 2 to 8, fifteen link
  // settings for 9 to 23, then the sixteenth setting, which Register replaced with the poll flags,
  // at 24, and three more up to 27.
  QStringList expected = {"t123456", "123456", QStringLiteral(u"ТАВО-2.01  "), "2024-03-05 14:07:09",
                          QStringLiteral(u"ООО Газ"), QStringLiteral(u"Ветка 1"), "17"};
  for (int i = 0; i < 15; ++i) expected << QStringLiteral("cfg%1").arg(i);
  expected << "010000000000" << "0" << "0" << "2000-01-01 00:00:00";
  // Field 1 is left out because it is the record number and not a value taken from the corrector.
  for (int pos = 2; pos <= 27; ++pos) EXPECT_EQ(At(home, rows[1], pos), expected[pos - 2]) << "field " << pos;

  // Positioned on it, the corrector is of the older type; the list file names it.
  database::FindCorMeskClose(home.ctx(), "t123456");
  EXPECT_EQ(database::DBText_kIdentif(home.ctx()), "t123456");
  EXPECT_EQ(database::DBText_fNewCor(home.ctx()), "0");
  EXPECT_FALSE(database::IsNewTypeCorSel(home.ctx()));
  // False here means that the selected corrector has no page file to load, which is no error: the
  // message list stays empty.
  EXPECT_FALSE(database::LoadNewCorPages(home.ctx()));
  EXPECT_EQ(shell::ReadTextLines(home.Path("Current\\SynCor.000")), QStringList({"t123456"}));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(Registry, AnOwnerIsStoredAsItsFirst32CharactersAndANumberThatNamesNoFileIsRefused) {
  RegistryHome home;
  home.InHand("123456");
  // Set after InHand, which rewrites all sixteen settings. The first setting lands in field 9,
  // where 40 letters are cut to 32.
  home.ctx().Part<database::LinkCfgState>().EdLinkCfg[0] = QString(40, u'ж');
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  EXPECT_EQ(At(home, home.Registry()[1], 9), QString(32, u'ж'));

  // The slash would go into file names built from the identifier, so the row is refused before it
  // is stored: the count stays at two and one message names t12/456.
  home.InHand("12/456");
  EXPECT_FALSE(database::AddCorMesk(home.ctx()));
  EXPECT_EQ(home.Registry().size(), 2);
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("t12/456"));
}

TEST(Registry, ARegistryMadeWithANewerCorrectorInHandMarksItsHiddenPlaceholder) {
  RegistryHome home;
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  home.ctx().Part<archives::PagedState>().IdentRecNewC[0] = "4321";
  // The fixture's T-model flags are still set, so the stem is N, the type code t and the serial
  // filled up to six digits: 4321 becomes Nt004321.
  EXPECT_EQ(database::PageFileNameN(home.ctx()), "N_pb_Nt004321.prb");
  database::OpenTabMesk(home.ctx());
  const QList<QVariantMap> rows = home.Registry();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(At(home, rows[0], 26), "N_pb_Nt004321.prb");
  EXPECT_EQ(At(home, rows[0], 5), "2024-03-05 14:07:09");
  EXPECT_EQ(At(home, rows[0], 4), "0");
  // Raw SQL sees the one placeholder row, but the list of correctors leaves it out. With no row
  // selected, the type check must answer false even though the placeholder's marker names a page
  // file.
  ASSERT_TRUE(database::SelAllMesk(home.ctx()));
  EXPECT_EQ(home.ts().Of(kind::Mesk).Q.RecordCount(), 0);
  EXPECT_FALSE(database::IsNewTypeCorSel(home.ctx()));
}

TEST(Registry, TheNewTypeMarkerNamesThePageFileOnlyWhenItsStemMayNameAFile) {
  struct Case {
    const char* comment;
    const char* stem;
  };
  // The stem is what stands between N_pb_ and .prb, and an empty result means that no file may be
  // named. N12345 fails with five digits, the path fails for its separators and dots, and the last
  // one for its extension.
  const Case cases[] = {
      {"N_pb_Nt004321.prb", "Nt004321"}, {"N_pb_NR123456.prb", "NR123456"}, {"0", ""},
      {"N_pb_..\\..\\Work\\x.prb", ""},  {"N_pb_N12345.prb", ""},          {"N_pb_Nt004321.db", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(database::MarkerPageStem(c.comment), c.stem) << c.comment;
}

TEST(Registry, AFieldChangeGoesToTheFirstRowOfTheIdentifierOnly) {
  RegistryHome home;
  // Registering the same corrector twice is allowed and gives two rows with one identifier, rows 1
  // and 2 below; the change must stop at the first of them.
  ASSERT_TRUE(home.Register("123456"));
  ASSERT_TRUE(home.Register("123456"));
  ASSERT_TRUE(home.Register("654321"));
  database::SetMeskField(home.ctx(), "t123456", QStringLiteral(u"Новая"), 6);
  QList<QVariantMap> rows = home.Registry();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(At(home, rows[1], 6), QStringLiteral(u"Новая"));
  EXPECT_EQ(At(home, rows[2], 6), QStringLiteral(u"ООО Газ"));
  EXPECT_EQ(At(home, rows[3], 6), QStringLiteral(u"ООО Газ"));
  // The list of all registered correctors runs again afterwards.
  EXPECT_EQ(home.ts().Of(kind::Mesk).Q.RecordCount(), 3);

  // An identifier that is not registered is passed over without a message, as are the positions
  // outside the writable fields. Comparing all rows with the earlier reading shows that none of
  // the three calls touched the file.
  database::SetMeskField(home.ctx(), "t999999", "x", 6);
  database::SetMeskField(home.ctx(), "t654321", "x", 1);   // the record number is never written
  database::SetMeskField(home.ctx(), "t654321", "x", 28);  // past the fields
  EXPECT_EQ(home.Registry(), rows);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(Registry, GasRowsAreAddedChangedByNameAndFoundWithQuotesInTheirNames) {
  RegistryHome home;
  const QString quoted = QStringLiteral(u"Газ \"Юг\" 'A'");
  ASSERT_TRUE(database::AddGasRec(home.ctx(), {quoted, "0.68", "1.2", "0.9"}));
  // Pasted into the SQL text, this name would end the literal and make the condition true for
  // every row. The count of 1 after its selection shows that it is compared as a plain value.
  ASSERT_TRUE(database::AddGasRec(home.ctx(), {QStringLiteral("' OR '1'='1"), "0.7", "1", "1"}));
  const QString path = home.Path("Data\\Bd_Gas.DB");
  QList<QVariantMap> rows = dbtest::RawRows(path, "Gas");
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].value("gDateTime").toString(), "2024-03-05 14:07:09");
  EXPECT_EQ(rows[1].value("gNameGas").toString(), quoted);
  EXPECT_EQ(rows[1].value("gDen").toString(), "0.68");
  EXPECT_EQ(rows[1].value("gComment").toString(), "0");

  EXPECT_TRUE(database::SelGasByName(home.ctx(), quoted));
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 1);
  // Position 4 is gDen, read from the row SelGasByName has just selected, so the selection must
  // come first.
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 10, 4), "0.68");
  EXPECT_TRUE(database::SelGasByName(home.ctx(), "' OR '1'='1"));
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 1);
  // The name must match as a whole: this one is only the beginning of the stored name, and the
  // query is left with no rows.
  EXPECT_FALSE(database::SelGasByName(home.ctx(), QStringLiteral(u"Газ \"Юг\"")));
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 0);

  // The name "0" is the placeholder row's; a change reaches it and lists the gases again.
  database::SetGasField(home.ctx(), "0", "0.5", 4);
  rows = dbtest::RawRows(path, "Gas");
  EXPECT_EQ(rows[0].value("gNameGas").toString(), "0");
  EXPECT_EQ(rows[0].value("gDen").toString(), "0.5");
  EXPECT_EQ(rows[1].value("gDen").toString(), "0.68");
  // Three rows are stored, but the list shows two because the placeholder is left out, although a
  // change by its name still reaches it.
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 2);
  database::SetGasField(home.ctx(), quoted, "0.69", 4);
  EXPECT_EQ(dbtest::RawRows(path, "Gas")[1].value("gDen").toString(), "0.69");
}

}  // namespace

namespace {

// A registry row of a newer-type corrector in hand: no model flags, so its type code is "N".
void RegisterNewer(RegistryHome& home, int serial) {
  // InHand comes first because it sets the T-model flag and lowers NewCorFlag; the lines below
  // undo both. Run the other way round, the row would be stored as one of an older corrector.
  home.InHand(QString::number(serial).rightJustified(6, '0'));
  params::ModelProfile& p = home.ctx().Part<params::ModelProfile>();
  p.ModelFlags.fill(0);
  p.NewCorFlag = 1;
  home.ctx().Part<archives::PagedState>().IdentRecNewC[0] = QString::number(serial);
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  // Lowered again so that what a later load does depends on the stored row and not on a flag left
  // over from the registration.
  p.NewCorFlag = 0;
}

TEST(Registry, TheSelectedNewerCorrectorLoadsItsPageFile) {
  RegistryHome home;
  archives::RegisterPagedLine(home.ctx());  // as the program registers the paged-memory line
  archives::BindPageFileHooks(home.ctx());
  // The paged-memory simulator's page file, loaded once to learn the type code its
  // identification gives, then kept under the stem of that code and registered.
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 815;
  dev.SetIdent(id);
  ASSERT_TRUE(sim::WritePageFileImage(dev, home.Path("EEx_NewC\\pb_probe.prb")));
  archives::LoadPrbIdentLoop(home.ctx(), "probe");
  // The flag must be up before AddCorMesk, which then stores the page file marker in field 26 in
  // place of "0".
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;  // as the newer line's own reading leaves it
  const QString stem = archives::DeviceStem(home.ctx());
  const QString page = archives::PageFilePath(home.ctx(), stem);
  // The marker holds only the stem, so the file has to lie under exactly that name for a later
  // selection to find it.
  ASSERT_TRUE(QFile::rename(home.Path("EEx_NewC\\pb_probe.prb"), page));
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  const QString ident = archives::GetCorIdent(home.ctx());
  EXPECT_TRUE(ident.startsWith(u'N')) << ident.toStdString();

  // Overwrites the serial and lowers NewCorFlag, so the 1 and the 000815 expected below can only
  // come from loading the page file.
  home.InHand("X");
  database::FindCorMesk(home.ctx(), ident);
  EXPECT_EQ(database::DBText_fNewCor(home.ctx()), "N_pb_" + stem + ".prb");
  ASSERT_TRUE(database::IsNewTypeCorSel(home.ctx()));
  ASSERT_TRUE(database::LoadNewCorPages(home.ctx()));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  EXPECT_EQ(home.ctx().Part<database::RegistryState>().SelCorPagePath, page);
  EXPECT_EQ(home.ctx().Part<params::ModelProfile>().NewCorFlag, 1);
  EXPECT_EQ(home.ctx().Part<archives::PagedState>().IdentRecNewC[0], "815");
  EXPECT_EQ(home.ctx().Part<params::CorrectRecord>().Text(params::StaticText1), "000815");

  // Without its page file the load says so and ends.
  RegisterNewer(home, 4711);
  database::FindCorMesk(home.ctx(), "N004711");
  // True although nothing was loaded: the result tells that the selected corrector is of the newer
  // type, and the missing file is reported by message alone. The path is stored even so.
  EXPECT_TRUE(database::LoadNewCorPages(home.ctx()));
  EXPECT_EQ(home.ui().messages, QStringList({QStringLiteral(u"Нет файла: ") + home.Path("EEx_NewC\\pb_N004711.prb")}));
  EXPECT_EQ(home.ctx().Part<database::RegistryState>().SelCorPagePath, home.Path("EEx_NewC\\pb_N004711.prb"));
}

TEST(Registry, TheMainWindowsTableCommandsOpenTheRegistryGasAndReadBookTables) {
  struct Case {
    quint32 bit;
    const char* ident;
    const char* file;
    const char* table;
  };
  const Case cases[] = {{kind::Mesk, "", "Data\\Bd_Mesk.DB", "Mesk"},
                        {kind::Gas, "", "Data\\Bd_Gas.DB", "Gas"},
                        {kind::BookQ, "0", "BookQ\\b_0.db", "BookQ"},
                        {kind::BookQ, "t123456", "BookQ\\b_t123456.db", "BookQ"}};
  for (const Case& c : cases) {
    // A fresh folder for each case, so the table file can only come from this one open; its single
    // row is the placeholder.
    RegistryHome home;
    database::OpenTabKind(home.ctx(), c.bit, c.ident);
    ASSERT_TRUE(home.Exists(c.file)) << c.file;
    EXPECT_EQ(home.ts().Of(c.bit).TabPathBD, home.Path(c.file));
    EXPECT_EQ(dbtest::RawRows(home.Path(c.file), c.table).size(), 1) << c.file;
  }
  RegistryHome home;
  // An identifier with path parts must not lead out of the folder, and the open leaves no file in
  // BookQ either.
  database::OpenTabKind(home.ctx(), kind::BookQ, "..\\Work\\b");
  EXPECT_TRUE(QDir(home.Path("BookQ")).entryList(QDir::Files).isEmpty());
}

TEST(Registry, ARegistryIdentifierThatMayNotNameAFileNamesNone) {
  RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  const QString bad = "..\\..\\Work\\t1";
  // Written by raw SQL because registering refuses such an identifier. Row 1 is the placeholder,
  // so kNum 2 is the corrector.
  ASSERT_EQ(dbtest::RawExec(home.RegistryPath(), {QStringLiteral("UPDATE Mesk SET kIdentif = '%1' WHERE kNum = 2").arg(bad)}), "");
  // The selection still finds the row, so the calls below really meet the bad identifier. Each of
  // them builds file names from it and must refuse by itself.
  ASSERT_TRUE(database::SelCorBD(home.ctx(), bad));
  EXPECT_FALSE(database::WrBookQRec(home.ctx(), bad));
  database::CreateEdEmAll(home.ctx());
  database::FindCorMesk(home.ctx(), bad);
  database::RdLastRecsBD(home.ctx());
  database::RdParFile(home.ctx(), bad);
  // The identifier ends in t1 and points into Work, so a file made from it would show that text in
  // its name. The good corrector, t123456, also contains t1 and must therefore have no file here.
  for (const char* folder : {"BookQ", "Ed", "Em", "nHour", "nMeas", "Param", "Work"})
    for (const QString& f : QDir(home.Path(folder)).entryList(QDir::Files)) EXPECT_FALSE(f.contains("t1")) << folder << "/" << f.toStdString();
  EXPECT_TRUE(QDir(home.Path("Ed")).entryList(QDir::Files).isEmpty());
}

}  // namespace
