#include <gtest/gtest.h>

#include "database/write_request.h"
#include "database/write_fixture.h"
#include "dbreports/dbreports_register.h"
#include "polling/packs/tuning_file.h"
#include "shell/codec1251.h"

namespace {

// SQLite through Qt SQL: the hourly rows the check-and-write stores in the corrector's table
// file also go, in the order written, to the automatic CSV file of the minute.
TEST(QuesCsvWriter, TheRowsStoredByTheTableWriterGoToTheAutomaticFile) {
  dbtest::WriteHome home;
  dbreports::RegisterDbReports(home.ctx());
  home.ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 26), QTime(10, 15))));
  auto& t = home.ctx().Part<polling::TuningOptions>();
  t.CsvArcFlags = {1, 1, 0, 0, 0, 0};
  t.CsvDelim = u';';
  home.SetGrid("StringGrid6", {dbtest::HourRow(4, 11), dbtest::HourRow(3, 10)});
  const int cols = home.rec().Grid("StringGrid6").ColCount();
  database::RunWaitWrBD(home.ctx());
  ASSERT_EQ(home.Stored(database::kind::nHour).size(), 2);

  QByteArray expected;
  for (const QStringList& row : {dbtest::HourRow(3, 10), dbtest::HourRow(4, 11)}) {
    QStringList cells = row;
    while (cells.size() < cols) cells << QString();
    expected += shell::ToCp1251(cells.join(u';') + u';') + "\r\n";
  }
  const QString file = "Ques_CSV\\h2412261015_" + home.Id() + ".csv";
  ASSERT_TRUE(home.Exists(file)) << file.toStdString();
  EXPECT_EQ(home.Read(file), expected);
}

}  // namespace
