/*
 * Checks the tests made before a statistics or protocol report is started. Each one fills the
 * registry, runs the registry query so that the window stands on a corrector, picks corrector or
 * group, and looks at the returned permission and the messages. A corrector's statistics need its
 * parameter file, a group needs an entry in the group index, and without a registry row both kinds
 * are refused silently.
 */
#include <gtest/gtest.h>

#include "dbreports/dispatch/report_prechecks.h"
#include "dbreports/queries/cor_list_select.h"
#include "polling/console_hooks.h"
#include "polling/packs/group_packs.h"
#include "shell/text_lines.h"
#include "report_db.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

// The registry (SQLite files through Qt SQL) with corrector ТАВО-1.01 N 000815 and the
// report window on it through the registry query.
class PreChecks : public ::testing::Test, public ReportDb {
 protected:
  // The query is what puts the identifier into the window, so the row has to be stored first.
  void Registered() {
    Registry(QStringLiteral("t000815"), {{mesk::kSerialNum, QStringLiteral("000815")},
                                         {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    dbreports::SelCorListBD(ctx());
    ASSERT_EQ(rec().Text(R::DBText_IdCor), QStringLiteral("t000815"));
  }
};

// Without its parameter file a corrector statistics report is refused with one message: the
// registry's type and serial when the registry holds the identifier, the short text when not.
TEST_F(PreChecks, AMissingParameterFileIsNamed) {
  Registered();
  const struct {
    const char* ident;
    const char16_t* message;
  } cases[] = {
      {"t000815", u"Внимание!!! Нет файла параметров для корректора - ТАВО-1.01 N000815"},
      {"t999999", u"Внимание!!! Нет файла параметров для корректора"},
      {"../t000815", u"Внимание!!! Нет файла параметров для корректора"},  // no file name
  };
  rec().SetRadio(R::RadioButton_StatD);
  rec().SetRadio(R::RadioButton_Cor);
  for (const auto& c : cases) {
    ui().messages.clear();
    // The query is run again for each case and only then is the identifier overwritten, so the
    // window can name a corrector other than the registry's current row.
    dbreports::SelCorListBD(ctx());
    rec().SetText(R::DBText_IdCor, QString::fromLatin1(c.ident));
    EXPECT_FALSE(dbreports::PrepStatReport(ctx())) << c.ident;
    EXPECT_EQ(ui().messages, QStringList{QString::fromUtf16(c.message)}) << c.ident;
  }
}

TEST_F(PreChecks, WithTheParameterFileTheStatisticsGoOn) {
  Registered();
  // An empty file is enough, because only its presence is checked here.
  Write(QStringLiteral("Param\\p_t000815.000"), QByteArray());
  rec().SetRadio(R::RadioButton_Cor);
  EXPECT_TRUE(dbreports::PrepStatReport(ctx()));
}

TEST_F(PreChecks, WithoutARegistryRowNothingIsAsked) {
  dbreports::SelCorListBD(ctx());
  rec().SetRadio(R::RadioButton_Cor);
  EXPECT_FALSE(dbreports::PrepStatReport(ctx()));
  EXPECT_FALSE(dbreports::PrepProtReport(ctx()));
  EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(PreChecks, AGroupMustBeInTheIndex) {
  Registered();
  // The group lookup goes through this hook, so it is connected to the real index reader before a
  // group is tested.
  ctx().Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) { return polling::GrFileOfName(ctx(), n); };
  // The name compared with the combo box is the third part of the index line, here "Юг"; "Север"
  // has no line and is refused.
  ASSERT_TRUE(shell::WriteTextLines(Path(QStringLiteral("Group\\name_G.000")), {QStringLiteral(u"1/gr_south/Юг/")}));
  rec().SetRadio(R::RadioButton_Group);
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Север"));
  EXPECT_FALSE(dbreports::PrepStatReport(ctx()));
  EXPECT_FALSE(dbreports::PrepProtReport(ctx()));
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  EXPECT_TRUE(dbreports::PrepStatReport(ctx()));
  EXPECT_TRUE(dbreports::PrepProtReport(ctx()));
  rec().SetRadio(R::RadioButton_Cor);
  // No parameter file exists in this test, so the protocol report of a corrector does not depend
  // on one.
  EXPECT_TRUE(dbreports::PrepProtReport(ctx()));
  EXPECT_TRUE(ui().messages.isEmpty());
}

}  // namespace
