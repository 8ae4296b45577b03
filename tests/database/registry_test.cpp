#include <gtest/gtest.h>

#include "archives/paged/paged_state.h"
#include "database/field_access.h"
#include "database/queries.h"
#include "database/registry.h"
#include "registry_fixture.h"
#include "shell/text_lines.h"

namespace {

namespace kind = database::kind;
using dbtest::RegistryHome;

// Registry rows through Qt SQL and its SQLite driver, by field position.
QString At(RegistryHome& home, const QVariantMap& row, int pos) {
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

  QStringList expected = {"t123456", "123456", QStringLiteral(u"ТАВО-2.01  "), "2024-03-05 14:07:09",
                          QStringLiteral(u"ООО Газ"), QStringLiteral(u"Ветка 1"), "17"};
  for (int i = 0; i < 15; ++i) expected << QStringLiteral("cfg%1").arg(i);
  expected << "010000000000" << "0" << "0" << "2000-01-01 00:00:00";
  for (int pos = 2; pos <= 27; ++pos) EXPECT_EQ(At(home, rows[1], pos), expected[pos - 2]) << "field " << pos;

  // Positioned on it, the corrector is of the older type; the list file names it.
  database::FindCorMeskClose(home.ctx(), "t123456");
  EXPECT_EQ(database::DBText_kIdentif(home.ctx()), "t123456");
  EXPECT_EQ(database::DBText_fNewCor(home.ctx()), "0");
  EXPECT_FALSE(database::IsNewTypeCorSel(home.ctx()));
  EXPECT_FALSE(database::LoadNewCorPages(home.ctx()));
  EXPECT_EQ(shell::ReadTextLines(home.Path("Current\\SynCor.000")), QStringList({"t123456"}));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(Registry, AnOwnerIsStoredAsItsFirst32CharactersAndANumberThatNamesNoFileIsRefused) {
  RegistryHome home;
  home.InHand("123456");
  home.ctx().Part<database::LinkCfgState>().EdLinkCfg[0] = QString(40, u'ж');
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  EXPECT_EQ(At(home, home.Registry()[1], 9), QString(32, u'ж'));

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
  EXPECT_EQ(database::PageFileNameN(home.ctx()), "N_pb_Nt004321.prb");
  database::OpenTabMesk(home.ctx());
  const QList<QVariantMap> rows = home.Registry();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(At(home, rows[0], 26), "N_pb_Nt004321.prb");
  EXPECT_EQ(At(home, rows[0], 5), "2024-03-05 14:07:09");
  EXPECT_EQ(At(home, rows[0], 4), "0");
  ASSERT_TRUE(database::SelAllMesk(home.ctx()));
  EXPECT_EQ(home.ts().Of(kind::Mesk).Q.RecordCount(), 0);
  EXPECT_FALSE(database::IsNewTypeCorSel(home.ctx()));
}

TEST(Registry, TheNewTypeMarkerNamesThePageFileOnlyWhenItsStemMayNameAFile) {
  struct Case {
    const char* comment;
    const char* stem;
  };
  const Case cases[] = {
      {"N_pb_Nt004321.prb", "Nt004321"}, {"N_pb_NR123456.prb", "NR123456"}, {"0", ""},
      {"N_pb_..\\..\\Work\\x.prb", ""},  {"N_pb_N12345.prb", ""},          {"N_pb_Nt004321.db", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(database::MarkerPageStem(c.comment), c.stem) << c.comment;
}

TEST(Registry, AFieldChangeGoesToTheFirstRowOfTheIdentifierOnly) {
  RegistryHome home;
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
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 10, 4), "0.68");
  EXPECT_TRUE(database::SelGasByName(home.ctx(), "' OR '1'='1"));
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 1);
  EXPECT_FALSE(database::SelGasByName(home.ctx(), QStringLiteral(u"Газ \"Юг\"")));
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 0);

  // The name "0" is the placeholder row's; a change reaches it and lists the gases again.
  database::SetGasField(home.ctx(), "0", "0.5", 4);
  rows = dbtest::RawRows(path, "Gas");
  EXPECT_EQ(rows[0].value("gNameGas").toString(), "0");
  EXPECT_EQ(rows[0].value("gDen").toString(), "0.5");
  EXPECT_EQ(rows[1].value("gDen").toString(), "0.68");
  EXPECT_EQ(home.ts().Of(kind::Gas).Q.RecordCount(), 2);
  database::SetGasField(home.ctx(), quoted, "0.69", 4);
  EXPECT_EQ(dbtest::RawRows(path, "Gas")[1].value("gDen").toString(), "0.69");
}

}  // namespace
