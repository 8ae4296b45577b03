#include <gtest/gtest.h>

#include "archives/classic/gap_check.h"
#include "params/correct_record.h"
#include "shell/codec1251.h"
#include "shell/control_record.h"
#include "support/temp_home.h"

namespace {

// The parameters window's archive grids with their column counts; row 0 holds the heads.
class ArcGrids {
 public:
  ArcGrids() : rec({}, {archives::kGapGridNames.begin(), archives::kGapGridNames.end()}) {
    const int cols[7] = {12, 16, 16, 8, 8, 8, 5};
    for (int g = 0; g < 7; ++g) {
      Grid(g + 1).SetColCount(cols[g]);
      Grid(g + 1).SetRowCount(2);  // heads and the always empty last row
      for (int c = 0; c < cols[g]; ++c) Grid(g + 1).SetCell(c, 0, QStringLiteral("head"));
    }
  }
  shell::GridModel& Grid(int g) { return rec.Grid(archives::kGapGridNames[g - 1]); }
  // Appends rows like the decoders do; `empty` lists the data columns left empty,
  // `numberOnly` leaves every column but the number empty.
  void AddRow(int g, QList<int> empty = {}, bool numberOnly = false) {
    shell::GridModel& grid = Grid(g);
    const int row = grid.RowCount() - 1;
    grid.SetRowCount(row + 2);
    grid.SetCell(0, row, QString::number(row - 1).rightJustified(5, QLatin1Char('0')));
    if (numberOnly) return;
    for (int c = 1; c < grid.ColCount(); ++c)
      if (!empty.contains(c)) grid.SetCell(c, row, QStringLiteral("v"));
  }
  shell::ControlRecord rec;
};

TEST(GapCheck, ListsRowsWithEmptyCellsInsideTheFilledPart) {
  ArcGrids a;
  EXPECT_TRUE(archives::ArcGapLines(archives::ArcGridsOf(a.rec)).isEmpty()) << "heads only";

  // Hourly: complete, complete, number only, complete: one line for row 3.
  a.AddRow(1);
  a.AddRow(1);
  a.AddRow(1, {}, true);
  a.AddRow(1);
  // Monthly: a gap of two rows listed in ascending order; rows without data at the end never.
  a.AddRow(3);
  a.AddRow(3, {5});
  a.AddRow(3, {}, true);
  a.AddRow(3);
  a.AddRow(3, {}, true);
  a.AddRow(3, {}, true);
  // Daily without thermal energy: column 14 empty in every row, so every third row from the
  // second on is listed.
  for (int i = 0; i < 9; ++i) a.AddRow(2, {14});
  // Alarm: its last column has no data and is not looked at.
  for (int i = 0; i < 3; ++i) a.AddRow(4, {7});
  // Service, all complete.
  for (int i = 0; i < 4; ++i) a.AddRow(7);

  EXPECT_EQ(archives::ArcGapLines(archives::ArcGridsOf(a.rec)),
            QStringList({"Часовой ном.зап.2", "Суточный ном.зап.1", "Суточный ном.зап.4",
                         "Суточный ном.зап.7", "Месячный ном.зап.1", "Месячный ном.зап.2"}));
  EXPECT_EQ(archives::GetArcGridCell(archives::ArcGridsOf(a.rec), 1, 1, 1), "v");
  EXPECT_EQ(archives::GetArcGridCell(archives::ArcGridsOf(a.rec), 8, 1, 1), "");
  EXPECT_EQ(archives::GetArcGridCell(archives::ArcGridsOf(a.rec), 1, 12, 1), "") << "beyond the grid";
}

TEST(GapCheck, WritesTheFileAnewInCodePage1251WithCrLf) {
  testsupport::TempHome home;
  home.Write("Current\\ErrGr.000", "old contents that must go\r\n");
  ArcGrids a;
  for (int i = 0; i < 3; ++i) a.AddRow(5, {}, i == 1);
  a.AddRow(6);
  a.AddRow(6, {3});
  a.AddRow(6);
  ASSERT_TRUE(archives::CheckArcGaps(home.ctx(), a.rec));
  EXPECT_EQ(home.Read("Current\\ErrGr.000"),
            shell::ToCp1251("Вмешательств ном.зап.1\r\nОперативный ном.зап.1\r\n"));

  ArcGrids complete;
  complete.AddRow(1);
  ASSERT_TRUE(archives::CheckArcGaps(home.ctx(), complete.rec));
  EXPECT_TRUE(home.Exists("Current\\ErrGr.000"));
  EXPECT_EQ(home.Read("Current\\ErrGr.000"), QByteArray()) << "no gaps: an empty file";
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST(GapCheck, CreatesTheMissingFolderAndReportsAWriteFailure) {
  testsupport::TempHome home;
  ArcGrids a;
  ASSERT_TRUE(archives::CheckArcGaps(home.ctx(), a.rec));
  EXPECT_TRUE(home.Exists("Current\\ErrGr.000"));

  testsupport::TempHome blocked;
  blocked.Write("Current", "a file where the folder should be");
  blocked.ctx().shell.LangUI = 3;
  EXPECT_FALSE(archives::CheckArcGaps(blocked.ctx(), a.rec));
  ASSERT_EQ(blocked.ui().messages.size(), 1);
  EXPECT_TRUE(blocked.ui().messages[0].startsWith("Cannot write the file "));
  EXPECT_EQ(blocked.Read("Current"), "a file where the folder should be") << "nothing lost";
}

TEST(GapCheck, ReadsTheParametersWindowGrids) {
  testsupport::TempHome home;
  auto& rec = home.ctx().Part<params::CorrectRecord>();
  shell::GridModel& oper = rec.Grid("StringGrid5");
  oper.SetColCount(8);
  oper.SetRowCount(5);
  for (int r = 1; r <= 3; ++r)
    for (int c = 0; c < 8; ++c) oper.SetCell(c, r, r == 2 && c > 0 ? QString() : QStringLiteral("v"));
  ASSERT_TRUE(archives::CheckArcGaps(home.ctx()));
  EXPECT_EQ(home.Read("Current\\ErrGr.000"), shell::ToCp1251("Оперативный ном.зап.1\r\n"));
}

}  // namespace
