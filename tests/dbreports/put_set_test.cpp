/*
 * Checks how the choice of statistics columns is kept as a line of "0" and "1" characters, one per
 * column, both in memory and in a file under a temporary home. A test sets the string directly, or
 * goes through the write and read functions, and then asks column by column what is on. Writing
 * changes the file and the string in memory together, while reading replaces the string from the
 * first line of the file. A group report narrows the result further by a flag in the column table.
 */
#include <gtest/gtest.h>

#include "dbreports/dbreports_register.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/stat_columns.h"
#include "reports/print_ku_record.h"
#include "shell/hooks.h"
#include "support/temp_home.h"

namespace {

// The path is relative to the temporary home; Read, Write and Path of the home take it with the
// backslash.
const char* const kPutSet = "Current\\PutSet.000";
using R = reports::PrintKuRecord;

class PutSet : public ::testing::Test {
 protected:
  PutSet() { dbreports::RegisterDbReports(ctx()); }
  shell::AppContext& ctx() { return home.ctx(); }
  // A reference into the shared selection, so a test can plant a value here and see whether the
  // code under test replaced it.
  QString& set() { return ctx().Part<dbreports::StatSelection>().PutSetStr; }
  QList<bool> OnColumns() {
    QList<bool> on;
    for (int k = 0; k < dbreports::kStatColCount; ++k) on << dbreports::IsStatColOn(ctx(), k);
    return on;
  }
  testsupport::TempHome home;
};

TEST_F(PutSet, TheColumnTableHoldsTheArchiveHeadsAndTheReference) {
  EXPECT_EQ(dbreports::StatColTitle(0), QStringLiteral("ном."));
  EXPECT_EQ(dbreports::StatColTitle(16), QStringLiteral("И/В"));
  EXPECT_EQ(dbreports::StatColTitle(17), QStringLiteral("Справка"));
  // Starts at 1 for the left border, and each column adds its width and one separator. With 18
  // columns the total of 194 leaves 175 characters for the cells.
  int width = 1;
  for (const auto& c : dbreports::kStatColumns) width += c.width + 1;
  EXPECT_EQ(width, 194);
}

TEST_F(PutSet, SavingNothingWritesEighteenZerosAndNoColumnIsOn) {
  set() = QStringLiteral("1");
  ASSERT_TRUE(dbreports::WrPutSetFile(ctx(), QList<bool>(dbreports::kStatColCount, false)));
  EXPECT_EQ(home.Read(kPutSet), QByteArray("000000000000000000\r\n"));
  EXPECT_EQ(set(), QString(18, u'0'));
  EXPECT_FALSE(dbreports::AnyStatItemOn(ctx()));
  EXPECT_EQ(OnColumns(), QList<bool>(18, false));
}

// Index 3 is the fourth character and index 17 the last, hence "000100000000000001". The string is
// cleared before the hook runs, so the value compared afterwards can only come from the file.
TEST_F(PutSet, ASavedChoiceReadsBackThroughTheStartUpHook) {
  QList<bool> on(dbreports::kStatColCount, false);
  on[3] = on[17] = true;
  ASSERT_TRUE(dbreports::WrPutSetFile(ctx(), on));
  EXPECT_EQ(home.Read(kPutSet), QByteArray("000100000000000001\r\n"));
  set().clear();
  shell::Call(ctx().Part<shell::Hooks>().RdPutSetFile);
  EXPECT_EQ(set(), QStringLiteral("000100000000000001"));
  EXPECT_TRUE(dbreports::AnyStatItemOn(ctx()));
  EXPECT_EQ(OnColumns(), on);
}

// A line of 22 ones is cut to 18, and a short "101" turns on two columns because places past its
// end count as off. An empty first line ends the choice; the second line is not taken instead.
TEST_F(PutSet, TheFirstLineGivesAtMostEighteenCharacters) {
  const struct {
    QByteArray file;
    QString set;
    int onCount;
  } cases[] = {
      {"1111111111111111111111\r\n0\r\n", QString(18, u'1'), 18},
      {"101\r\n111111111111111111\r\n", QStringLiteral("101"), 2},
      {"\r\n111\r\n", QString(), 0},
      {"", QString(), 0},
  };
  for (const auto& c : cases) {
    set() = QStringLiteral("111");
    // The string holds "111" before each read, so an empty file has to clear it, unlike an absent
    // file, which leaves it alone.
    home.Write(kPutSet, c.file);
    dbreports::RdPutSetFile(ctx());
    EXPECT_EQ(set(), c.set) << c.file.toStdString();
    EXPECT_EQ(OnColumns().count(true), c.onCount) << c.file.toStdString();
  }
}

TEST_F(PutSet, WithoutAFileTheChoiceStays) {
  set() = QStringLiteral("01");
  dbreports::RdPutSetFile(ctx());
  EXPECT_EQ(set(), QStringLiteral("01"));
  EXPECT_EQ(OnColumns(), QList<bool>({false, true}) + QList<bool>(16, false));
}

// With all 18 characters set, the table's group flag alone decides which columns stay on.
TEST_F(PutSet, AGroupReportLeavesOutTheColumnsNotAllowedInGroups) {
  set() = QString(18, u'1');
  ctx().Part<R>().SetChecked(R::RadioButton_Group, true);
  const QList<bool> on = OnColumns();
  for (int k = 0; k < dbreports::kStatColCount; ++k) EXPECT_EQ(on[k], dbreports::kStatColumns[k].group) << k;
  EXPECT_FALSE(on[0]);
  EXPECT_TRUE(on[16]);
}

TEST_F(PutSet, AFileThatCannotBeWrittenIsReportedAndTheChoiceStays) {
  home.Write("Current\\PutSet.000\\blocker", "x");  // a folder where the file should be
  set() = QStringLiteral("1");
  ctx().shell.LangUI = 2;
  // The string in memory may change only once the file is written, otherwise the running program
  // and the next start would disagree.
  EXPECT_FALSE(dbreports::WrPutSetFile(ctx(), QList<bool>(18, true)));
  EXPECT_EQ(set(), QStringLiteral("1"));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral("Ошибка! при записи файла ")));
  EXPECT_TRUE(home.ui().messages[0].endsWith(home.Path(kPutSet)));
}

}  // namespace
