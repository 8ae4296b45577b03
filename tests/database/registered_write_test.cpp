#include <gtest/gtest.h>

#include "database/db_register.h"
#include "database/registry.h"
#include "database/write_request.h"
#include "database/write_task_flags.h"
#include "link/classic_link.h"
#include "write_fixture.h"

namespace {

namespace kind = database::kind;
using dbtest::HourRow;

// A cable read of a registered corrector written through the registry, the last-record
// reads, the parameter file and the read-book of the database itself.
TEST(RegisteredWrite, ACableReadStoresItsRowsParameterFileAndReadBookRow) {
  dbtest::WriteHome home;
  database::RegisterDatabase(home.ctx());
  home.rec().SetText(params::LabeledEdit29, QStringLiteral(u"ООО Газ"));
  ASSERT_TRUE(database::AddCorMesk(home.ctx()));
  const QString id = home.Id();
  home.rec().SetText(params::LabeledEdit29, QStringLiteral(u"ООО Новое"));  // taken into the registry
  auto& present = home.ctx().Part<devlink::ClassicLink>().ArcPresentCor;
  present.fill(0);
  present[2] = 1;
  home.SetGrid("StringGrid6", {HourRow(1, 10), HourRow(2, 11)});
  home.ws().DataSrcKind = database::src::CableRead;
  database::SetWrTaskFlags(home.ctx());
  database::RunWaitWrBD(home.ctx());
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  ASSERT_EQ(home.Stored(kind::nHour).size(), 2);
  EXPECT_TRUE(home.Exists("Param\\p_" + id + ".000"));
  EXPECT_EQ(dbtest::RawRows(home.Path("Data\\Bd_Mesk.DB"), "Mesk")[1].value("kNameOrg").toString(),
            QStringLiteral(u"ООО Новое"));

  const QList<QVariantMap> book = home.Stored(kind::BookQ);
  ASSERT_EQ(book.size(), 1);
  const auto B = [&](int n) { return book[0].value(home.Field(kind::BookQ, n)).toString(); };
  EXPECT_EQ(B(2), id);
  EXPECT_EQ(B(6), "5");
  EXPECT_EQ(B(7), QStringLiteral(u"кабель"));
  EXPECT_EQ(B(8), "01000000000");
  EXPECT_EQ(B(9), "01000000000");
  EXPECT_EQ(B(10), "2024-03-05 14:07:09");  // the parameter file was written now
  EXPECT_EQ(B(11), "2024-03-05 10:00:00");  // first and last hourly record
  EXPECT_EQ(B(12), "1");
  EXPECT_EQ(B(13), "2024-03-05 11:00:00");
  EXPECT_EQ(B(14), "2");
  EXPECT_EQ(B(15), "2000-01-01 00:00:00");  // no daily record
  EXPECT_EQ(B(16), "-1");

  // Written once more, nothing is stored twice and the read-book has its second row.
  database::RunWaitWrBD(home.ctx());
  EXPECT_EQ(home.Stored(kind::nHour).size(), 2);
  EXPECT_EQ(home.Stored(kind::BookQ).size(), 2);
}

}  // namespace
