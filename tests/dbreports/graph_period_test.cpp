/*
 * Checks how a chosen chart period is kept in a small text file between a begin and an end date
 * and time. SaveGraphPeriodMK writes the four values in a fixed order, one per line, and
 * LoadGraphPeriod reads them back over the values the caller passes in. So a field the file does
 * not supply keeps what it held before. Each test has its own temporary home, whose recorded
 * messages show what the user was told.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/graph_period_file.h"
#include "support/temp_home.h"

namespace {

const char* const kGraphFile = "Current\\graph.000";

class GraphPeriodFile : public ::testing::Test {
 protected:
  // These values differ from those in the test files, so an untouched field can be told from one
  // that was read.
  dbreports::GraphPeriod Initial() const {
    return {QDate(2026, 1, 1), QTime(1, 0), QDate(2026, 1, 2), QTime(2, 0)};
  }
  testsupport::TempHome home;
};

TEST_F(GraphPeriodFile, FourLinesWrittenAndReadBackWithoutBlanks) {
  const dbreports::GraphPeriod chosen{QDate(2026, 3, 5), QTime(8, 30), QDate(2026, 12, 27), QTime(23, 59, 7)};
  ASSERT_TRUE(dbreports::SaveGraphPeriodMK(home.ctx(), chosen));
  EXPECT_EQ(home.Read(kGraphFile), QByteArray("05.03.2026\r\n08:30:00\r\n27.12.2026\r\n23:59:07\r\n"));
  dbreports::GraphPeriod read = Initial();
  ASSERT_TRUE(dbreports::LoadGraphPeriod(home.ctx(), read));
  EXPECT_EQ(read.begDate, chosen.begDate);
  EXPECT_EQ(read.begTime, chosen.begTime);
  EXPECT_EQ(read.endDate, chosen.endDate);
  EXPECT_EQ(read.endTime, chosen.endTime);

  // Blanks inside a line are dropped before parsing, so "8 :30" reads as 08:30. The file ends
  // after two lines, which is no error: the end of the period stays as passed in.
  home.Write(kGraphFile, " 05.03. 2026\r\n8 :30\r\n");
  read = Initial();
  ASSERT_TRUE(dbreports::LoadGraphPeriod(home.ctx(), read));
  EXPECT_EQ(read.begDate, QDate(2026, 3, 5));
  EXPECT_EQ(read.begTime, QTime(8, 30));
  EXPECT_EQ(read.endDate, Initial().endDate);
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(GraphPeriodFile, WithoutAFileThePickersKeepTheirValues) {
  dbreports::GraphPeriod read = Initial();
  EXPECT_TRUE(dbreports::LoadGraphPeriod(home.ctx(), read));
  EXPECT_EQ(read.begDate, Initial().begDate);
  EXPECT_EQ(read.endTime, Initial().endTime);
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(GraphPeriodFile, ALineThatIsNoDateOrTimeIsReportedAndEndsTheReading) {
  // The flags tell which begin fields hold the file's value after the failure. With 31.02.2026 the
  // first line already fails, so the valid 08:30:00 below it is not taken either.
  const struct {
    QByteArray file;
    bool begDateNew, begTimeNew;
  } cases[] = {
      {"05.03.2026\r\nnoon\r\n27.12.2026\r\n23:00:00\r\n", true, false},
      {"31.02.2026\r\n08:30:00\r\n27.12.2026\r\n23:00:00\r\n", false, false},
      {"05.03.2026\r\n25:00:00\r\n", true, false},
  };
  for (const auto& c : cases) {
    home.ui().messages.clear();
    home.Write(kGraphFile, c.file);
    dbreports::GraphPeriod read = Initial();
    EXPECT_FALSE(dbreports::LoadGraphPeriod(home.ctx(), read)) << c.file.toStdString();
    ASSERT_EQ(home.ui().messages.size(), 1) << c.file.toStdString();
    EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка!: ")));
    EXPECT_EQ(read.begDate == QDate(2026, 3, 5), c.begDateNew) << c.file.toStdString();
    EXPECT_EQ(read.begTime == QTime(8, 30), c.begTimeNew) << c.file.toStdString();
    EXPECT_EQ(read.endDate, Initial().endDate);
    EXPECT_EQ(read.endTime, Initial().endTime);
  }
}

TEST_F(GraphPeriodFile, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  // A plain file named Current takes the folder's place, so graph.000 cannot be created under it.
  home.Write("Current", "a file where the folder belongs");
  EXPECT_FALSE(dbreports::SaveGraphPeriodMK(home.ctx(), Initial()));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains(home.Path(kGraphFile)));
}

}  // namespace
