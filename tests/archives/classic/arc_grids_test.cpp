/*
 * Checks the archive grids without a window: their design sizes, the headings per language,
 * clearing, and the moves of the selected row. The grids live by name in a control record, and the
 * functions change them in place. Row 0 holds the heading and a cleared grid keeps one empty row
 * below it, so the smallest count seen here is 2. The last test repeats the pointer jump through
 * the application context, where grid and pointer are found by the pointer's kind.
 */
#include <gtest/gtest.h>

#include <utility>

#include "archives/classic/arc_grid_keys.h"
#include "archives/common/arc_grids.h"
#include "archives/common/last_poll_state.h"
#include "params/correct_record.h"
#include "support/temp_home.h"
#include "shell/control_record.h"

using namespace archives;

namespace {

const QStringList kGrids = {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4", "strGr_AlHour",
                            "StringGrid2", "StringGrid5", "StringGrid_Rez", "SG_RezUnPack"};

// rows includes the heading, which is left as it is. The columns are those the grid has at the
// call, so set them first.
void Fill(shell::GridModel& g, int rows) {
  g.SetRowCount(rows);
  for (int r = 1; r < rows; ++r)
    for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, r, "v");
}

}  // namespace

TEST(ArcGrids, DesignColumnsAndWidths) {
  shell::ControlRecord rec({}, kGrids);
  SetArcGridDesign(rec);
  EXPECT_EQ(rec.Grid("StringGrid2").ColCount(), 8);
  EXPECT_EQ(rec.Grid("StringGrid2").ColWidth(4), 243);
  EXPECT_EQ(rec.Grid("StringGrid5").ColCount(), 17);
  EXPECT_EQ(rec.Grid("StringGrid5").ColWidth(16), 110);
  EXPECT_EQ(rec.Grid("StringGrid3").ColWidth(13), 2);
  EXPECT_EQ(rec.Grid("strGr_AlHour").ColCount(), 11);
  EXPECT_EQ(rec.Grid("SG_RezUnPack").ColWidth(2), 250);
  for (const QString& g : kGrids) EXPECT_EQ(rec.Grid(g).RowCount(), 2) << g.toStdString();
}

TEST(ArcGrids, ClassicHeadsInTheLanguage) {
  shell::ControlRecord rec({}, kGrids);
  SetArcGridDesign(rec);
  SetArcGridHeads(rec, 2);
  // This reference is read again after the later language changes, so SetArcGridHeads must rewrite
  // the same grid and not put a new one in its place.
  const auto& hour = rec.Grid("StringGrid6");
  EXPECT_EQ(hour.ColCount(), 12);
  EXPECT_EQ(hour.RowTexts(0), QStringList({"N зап.", "ДАТА", "ВРЕМЯ", "Vраб(м.куб)", "Vстд(м.куб)", "Vавр(м.куб)",
                                           "Vстд.авр.(м.куб)", "P", "T(гр.С)", "Ксжим", "Ккорр", "Справка"}));
  const auto& day = rec.Grid("StringGrid1");
  EXPECT_EQ(day.ColCount(), 16);
  EXPECT_EQ(day.Cell(11, 0), "Vсчетч.");
  EXPECT_EQ(day.Cell(12, 0), "Справка");
  EXPECT_EQ(day.Cell(15, 0), "Vстд.общ(м.куб)");
  // The column exists and can be filled, but stays out of sight; later columns keep their indexes.
  EXPECT_TRUE(day.ColHidden(13));
  EXPECT_EQ(rec.Grid("StringGrid4").ColWidth(1), 100);
  EXPECT_TRUE(rec.Grid("StringGrid4").ColHidden(7));
  EXPECT_EQ(rec.Grid("StringGrid5").RowTexts(0),
            QStringList({"N зап.", "ДАТА", "ВРЕМЯ", "P", "T(гр.С)", "Kкорр", "Расход", "Vсчетч."}));
  EXPECT_EQ(rec.Grid("StringGrid2").Cell(4, 0), "ИЗМЕНЯЕМЫЙ ПАРАМЕТР");
  EXPECT_EQ(rec.Grid("StringGrid_Rez").Cell(4, 0), "Пред.код");
  EXPECT_EQ(rec.Grid("SG_RezUnPack").Cell(0, 0), "код(Hex)");

  // A second call replaces the headings of the first, so the language can change without
  // rebuilding the grids.
  SetArcGridHeads(rec, 3);
  EXPECT_EQ(hour.Cell(2, 0), "TIME");
  EXPECT_EQ(hour.Cell(7, 0), "P");
  EXPECT_EQ(rec.Grid("StringGrid4").Cell(6, 0), "Valr.St. (m.cube)");
  SetArcGridHeads(rec, 1);
  EXPECT_EQ(hour.Cell(2, 0), "ЧАС");
  EXPECT_EQ(rec.Grid("StringGrid4").Cell(3, 0), "Поточний код");
}

TEST(ArcGrids, ClearingLeavesHeadAndOneEmptyRow) {
  shell::ControlRecord rec({}, kGrids);
  SetArcGridHeads(rec, 2);
  for (const QString& g : kGrids) Fill(rec.Grid(g), 10);
  // Besides emptying rows this call sets new column counts: StringGrid6 goes from 12 to 25, while
  // its heading text in row 0 survives.
  SetArcGridCols(rec, true);
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4", "StringGrid2", "StringGrid5",
                        "StringGrid_Rez"}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(rec.Grid(g).RowCount(), 2);
    EXPECT_EQ(rec.Grid(g).RowTexts(1).join(""), "");
    EXPECT_EQ(rec.Grid(g).Cell(0, 0), "N зап.");
  }
  const std::pair<const char*, int> cols[] = {{"StringGrid6", 25}, {"StringGrid1", 25}, {"StringGrid3", 25},
                                               {"StringGrid5", 14}, {"StringGrid2", 8},  {"StringGrid4", 17},
                                               {"strGr_AlHour", 17}};
  for (const auto& [g, n] : cols) EXPECT_EQ(rec.Grid(g).ColCount(), n) << g;
  // Its column count was set to 17 above, but its rows remain; emptying it takes ClearArcGrid with
  // number 12.
  EXPECT_EQ(rec.Grid("strGr_AlHour").RowCount(), 10);  // never emptied by SetArcGridCols
  ClearArcGrid(rec, 12);
  EXPECT_EQ(rec.Grid("strGr_AlHour").RowCount(), 2);
  // None of these numbers may reach SG_RezUnPack, which keeps its 10 rows.
  for (int n : {0, 1, 7, 8, 10, 13}) ClearArcGrid(rec, n);
  EXPECT_EQ(rec.Grid("SG_RezUnPack").RowCount(), 10);
}

TEST(ArcGrids, F3SelectsTheRowOfThePointer) {
  struct Case {
    const char* first;  // record number in cell (0, 1)
    int pointer, rows, startRow, expectRow;
  };
  // Row 1 holds record n, so pointer P lies in row P + 1 - n: 30 + 1 - 10 = 21. In the second case
  // row 21 would exist among 25 rows, but a grid with fewer rows than the pointer is left alone.
  // The fourth would give row 2 and is stopped by the minimum of 4 rows.
  const Case cases[] = {
      {"00010", 30, 40, 1, 21},  // row P + 1 - n
      {"00010", 30, 25, 1, 1},   // fewer rows than the pointer: nothing
      {"00030", 30, 40, 5, 5},   // first record not below the pointer
      {"00001", 2, 3, 1, 1},     // fewer than 4 rows
      {"", 30, 40, 7, 7},        // empty grid
      {"abc", 30, 40, 7, 7},     // no decimal number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    shell::GridModel g(12, c.rows);
    g.SetCell(0, 1, c.first);
    // Start rows other than 1 show that a refused jump keeps the selection and does not send it to
    // the top.
    g.SetRow(c.startRow);
    GoToLastArcRecord(g, c.pointer);
    EXPECT_EQ(g.Row(), c.expectRow);
  }
  EXPECT_EQ(ArcGridOfPointerKind(2), "StringGrid6");
  EXPECT_EQ(PointerKindOfPage(4), 4);
}

TEST(ArcGrids, ToolBarMovesOnTheAlarmPage) {
  shell::ControlRecord rec({}, kGrids);
  Fill(rec.Grid("StringGrid4"), 6);
  Fill(rec.Grid("strGr_AlHour"), 4);
  // On page 3 First and Last move both grids, each to its own end: 6 rows give row 5, 4 rows give
  // row 3. Down and Up move StringGrid4 alone.
  MoveArcRow(rec, 3, ArcMove::Last);
  EXPECT_EQ(rec.Grid("StringGrid4").Row(), 5);
  EXPECT_EQ(rec.Grid("strGr_AlHour").Row(), 3);
  MoveArcRow(rec, 3, ArcMove::First);
  EXPECT_EQ(rec.Grid("StringGrid4").Row(), 1);
  EXPECT_EQ(rec.Grid("strGr_AlHour").Row(), 1);
  MoveArcRow(rec, 3, ArcMove::Down);
  EXPECT_EQ(rec.Grid("StringGrid4").Row(), 2);
  EXPECT_EQ(rec.Grid("strGr_AlHour").Row(), 1);
  MoveArcRow(rec, 3, ArcMove::Up);
  // The second Up finds row 1 already selected and stays there, so the heading is never selected.
  MoveArcRow(rec, 3, ArcMove::Up);
  EXPECT_EQ(rec.Grid("StringGrid4").Row(), 1);
}

TEST(ArcGrids, F3OnTheRecordOfTheCorrector) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& hour = ctx.Part<params::CorrectRecord>().Grid("StringGrid6");
  hour.SetRowCount(40);
  hour.SetCell(0, 1, "00010");
  // Kind 2 indexes this pointer and also selects StringGrid6, so both must be set for the same
  // kind.
  ctx.Part<archives::LastPollState>().ArcPointers[2] = 30;  // hourly write pointer
  archives::GoToLastArcRecord(ctx, 2);
  EXPECT_EQ(hour.Row(), 21);
  // An unknown kind must return before any grid is touched; the row from the first jump remains.
  archives::GoToLastArcRecord(ctx, 9);  // no such pointer kind
  EXPECT_EQ(hour.Row(), 21);
}
