#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

#include "shell/control_record.h"

namespace {

TEST(ControlRecord, NameAndIdAddressTheSameControl) {
  shell::ControlRecord rec({"StaticText1", "LabeledEdit29"}, {"StringGrid1"});
  QSignalSpy spy(&rec, &shell::ControlRecord::Changed);
  rec.SetText("LabeledEdit29", "12.5");
  EXPECT_EQ(rec.Text(1), "12.5");
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
  rec.SetText(1, "12.5");
  EXPECT_EQ(spy.count(), 1) << "an unchanged value emits nothing";
  rec.SetItems("StaticText1", {"a", "b"});
  rec.SetItemIndex("StaticText1", 1);
  EXPECT_EQ(rec.ItemText("StaticText1"), "b");
  rec.SetItemIndex("StaticText1", 5);
  EXPECT_EQ(rec.ItemText("StaticText1"), "");
}

TEST(ControlRecord, RestorePutsBackWhatSaveKept) {
  shell::ControlRecord rec({"StaticText1", "LabeledEdit29", "Label1"}, {"StringGrid1", "StringGrid2"});
  rec.SetText(0, "kept");
  rec.SetText(2, "same");
  rec.SetItems(1, {"a", "b"});
  shell::GridModel& g = rec.Grid("StringGrid2");
  g.SetColCount(3);
  g.SetCell(2, 1, "cell");
  g.SetRow(2);
  g.SetColWidth(1, 1);
  rec.Save();

  for (int round = 0; round < 2; ++round) {
    rec.SetText(0, "changed");
    rec.SetChecked(1, true);
    rec.SetItemIndex(1, 1);
    rec.SetText(2, "same");  // no change
    g.SetCell(2, 1, "other");
    g.SetCell(0, 3, "more");
    g.SetColCount(7);
    g.SetRowCount(40);
    g.SetRow(30);
    g.SetColWidth(1, 50);
    g.SetDefaultColWidth(20);
    QSignalSpy changed(&rec, &shell::ControlRecord::Changed);
    QSignalSpy reset(&g, &QAbstractItemModel::modelReset);
    QSignalSpy untouched(&rec.Grid("StringGrid1"), &QAbstractItemModel::modelReset);
    rec.Restore();

    EXPECT_EQ(rec.Text(0), "kept");
    EXPECT_FALSE(rec.Checked(1));
    EXPECT_EQ(rec.ItemIndex(1), -1);
    EXPECT_EQ(rec.Items(1), QStringList({"a", "b"}));
    EXPECT_EQ(rec.Text(2), "same");
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cell(2, 1), "cell");
    EXPECT_EQ(g.Cell(0, 3), "");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_TRUE(g.ColHidden(1));
    EXPECT_EQ(g.DefaultColWidth(), 64);
    ASSERT_EQ(changed.count(), 2) << "each control put back says it changed, the unchanged one not";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(untouched.count(), 0) << "an unchanged grid stays as it is";
  }
  // Cells set one by one in a grid that kept its size are put back one by one, also when set
  // twice or after a resize in the same round.
  shell::GridModel& one = rec.Grid("StringGrid1");
  for (const bool resize : {false, true, false}) {
    one.SetCell(0, 0, "head");
    one.SetCell(0, 0, "again");
    one.SetCell(0, 1, "below");
    if (resize) one.SetRowCount(9);
    one.SetCell(0, 2, "last");
    rec.Restore();
    EXPECT_EQ(one.RowCount(), 5) << resize;
    for (int r = 0; r < one.RowCount(); ++r) EXPECT_EQ(one.Cell(0, r), "") << resize << " row " << r;
  }
}

// Every field of a control goes back to what Save kept, also a text set again to an equal one
// made elsewhere.
TEST(ControlRecord, RestorePutsBackEachField) {
  struct Case {
    const char* what;
    std::function<void(shell::ControlRecord&)> change;
  };
  const Case cases[] = {
      {"text", [](shell::ControlRecord& r) { r.SetText(0, "other"); }},
      {"checked", [](shell::ControlRecord& r) { r.SetChecked(0, false); }},
      {"item index", [](shell::ControlRecord& r) { r.SetItemIndex(0, 0); }},
      {"items", [](shell::ControlRecord& r) { r.SetItems(0, {"x"}); }},
      {"value", [](shell::ControlRecord& r) { r.SetValue(0, 2.5); }},
      {"visible", [](shell::ControlRecord& r) { r.SetVisible(0, true); }},
      {"enabled", [](shell::ControlRecord& r) { r.SetEnabled(0, true); }},
      {"read-only", [](shell::ControlRecord& r) { r.SetReadOnly(0, false); }},
      {"caption", [](shell::ControlRecord& r) { r.SetCaption(0, "other"); }},
      {"colour", [](shell::ControlRecord& r) { r.SetColour(0, shell::ColourRole::Normal); }},
      {"hint", [](shell::ControlRecord& r) { r.SetHint(0, "other"); }},
  };
  shell::ControlRecord rec({"Edit1"});
  rec.SetText(0, "text");
  rec.SetChecked(0, true);
  rec.SetItems(0, {"a", "b"});
  rec.SetItemIndex(0, 1);
  rec.SetValue(0, 7);
  rec.SetVisible(0, false);
  rec.SetEnabled(0, false);
  rec.SetReadOnly(0, true);
  rec.SetCaption(0, "caption");
  rec.SetColour(0, shell::ColourRole::Warning);
  rec.SetHint(0, "hint");
  rec.Save();
  const auto kept = [&] {
    const shell::ControlState& s = rec.State(0);
    return s.text == "text" && s.checked && s.itemIndex == 1 && s.items == QStringList({"a", "b"}) && s.value == 7 &&
           !s.visible && !s.enabled && s.readOnly && s.caption == "caption" && s.colour == shell::ColourRole::Warning &&
           s.hint == "hint";
  };
  for (const Case& c : cases) {
    c.change(rec);
    EXPECT_FALSE(kept()) << c.what << ": the change shows";
    rec.Restore();
    EXPECT_TRUE(kept()) << c.what;
  }
  // Set to an equal text made anew, the field holds other data: still put back as kept.
  rec.SetText(0, "changed");
  rec.SetText(0, QString::fromLatin1("text"));
  rec.Restore();
  EXPECT_TRUE(kept());
}

// The record puts back the grids that changed since Save or the last Restore, whatever the
// change, round after round, and leaves the others alone.
TEST(ControlRecord, RestorePutsBackEachKindOfGridChange) {
  struct Case {
    const char* what;
    std::function<void(shell::GridModel&)> change;
  };
  const Case cases[] = {
      {"cell", [](shell::GridModel& g) { g.SetCell(1, 1, "x"); }},
      {"row of cells", [](shell::GridModel& g) { g.SetRowTexts(2, {"a", "b"}); }},
      {"rows of texts", [](shell::GridModel& g) { g.SetRowsTexts(1, {"a", "b", "c"}); }},
      {"current row", [](shell::GridModel& g) { g.SetRow(3); }},
      {"column width", [](shell::GridModel& g) { g.SetColWidth(0, 1); }},
      {"default width", [](shell::GridModel& g) { g.SetDefaultColWidth(20); }},
      {"row count", [](shell::GridModel& g) { g.SetRowCount(9); }},
      {"rows far past the kept ones", [](shell::GridModel& g) {
         g.SetRowCount(20000);
         g.SetCell(1, 19999, "last");
       }},
      {"column count", [](shell::GridModel& g) { g.SetColCount(2); }},
      {"cleared", [](shell::GridModel& g) { g.ClearCells(); }},
  };
  shell::ControlRecord rec({"Label1"}, {"StringGrid1", "StringGrid2"});
  shell::GridModel& g = rec.Grid("StringGrid1");
  shell::GridModel& other = rec.Grid("StringGrid2");
  g.SetCell(0, 0, "head");
  g.SetCell(1, 1, "one");
  rec.Save();
  const auto same = [&] {
    return g.ColCount() == 5 && g.RowCount() == 5 && g.Row() == 1 && g.DefaultColWidth() == 64 &&
           g.ColWidth(0) == 64 && g.Cell(0, 0) == "head" && g.Cell(1, 1) == "one" && g.Cell(0, 1).isEmpty() &&
           g.Cell(1, 2).isEmpty();
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      c.change(g);
      EXPECT_FALSE(same()) << c.what << ": the change shows";
      QSignalSpy reset(&g, &QAbstractItemModel::modelReset);
      QSignalSpy untouched(&other, &QAbstractItemModel::modelReset);
      rec.Restore();
      EXPECT_TRUE(same()) << c.what << " in round " << round;
      EXPECT_EQ(reset.count(), 1) << c.what;
      EXPECT_EQ(untouched.count(), 0) << c.what;
    }
}

TEST(GridModel, RowsOfTextsAreOneResetAndPutBackWhole) {
  shell::ControlRecord rec({"Label1"}, {"StringGrid1"});
  shell::GridModel& g = rec.Grid("StringGrid1");
  g.SetColCount(2);
  g.SetRowCount(3);
  g.SetCell(0, 0, "head");
  rec.Save();
  QSignalSpy reset(&g, &QAbstractItemModel::modelReset);
  QSignalSpy cells(&g, &QAbstractItemModel::dataChanged);
  g.SetRowsTexts(1, {"a", "b", "c", "d", "past the last row"});
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(cells.count(), 0);
  EXPECT_EQ(g.RowTexts(0), QStringList({"head", ""}));
  EXPECT_EQ(g.RowTexts(1), QStringList({"a", "b"}));
  EXPECT_EQ(g.RowTexts(2), QStringList({"c", "d"}));
  EXPECT_EQ(g.RowCount(), 3);
  g.SetRowsTexts(2, {"e"});
  EXPECT_EQ(g.RowTexts(2), QStringList({"e", "d"}));
  for (const int outside : {-1, 3}) {
    g.SetRowsTexts(outside, {"x", "y"});
    EXPECT_EQ(g.RowTexts(2), QStringList({"e", "d"})) << outside;
  }
  rec.Restore();
  for (int r = 1; r < 3; ++r) EXPECT_EQ(g.RowTexts(r), QStringList({"", ""})) << r;
  EXPECT_EQ(g.Cell(0, 0), "head");
}

// A grid set whole in place takes the rows asked for (at least one) and hands fill its own
// cells: those fill leaves keep their texts, new ones are empty. It keeps its widths, moves a
// current row past the end onto the last row, tells one reset and goes back whole on Restore.
TEST(GridModel, AGridSetWholeInPlaceTakesTheRowsAskedFor) {
  struct Case {
    const char* name;
    int rows;
    QList<std::pair<int, QString>> sets;  // cell index, text
    QList<QStringList> after;
    int currentRow;  // after, from row 3
  };
  const Case cases[] = {
      {"fewer rows", 2, {{0, "h1"}, {3, "b"}}, {{"h1", ""}, {"", "b"}}, 1},
      {"as many rows", 4, {{2, "a"}}, {{"", ""}, {"a", ""}, {"", ""}, {"old", ""}}, 3},
      {"more rows", 6, {{11, "z"}},
       {{"", ""}, {"", ""}, {"", ""}, {"old", ""}, {"", ""}, {"", "z"}}, 3},
      {"no rows", 0, {}, {{"", ""}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell::ControlRecord rec({"Label1"}, {"StringGrid1"});
    shell::GridModel& g = rec.Grid("StringGrid1");
    g.SetColCount(2);
    g.SetRowCount(4);
    g.SetCell(0, 3, "old");
    g.SetColWidth(1, 1);
    g.SetRow(3);
    rec.Save();
    QSignalSpy reset(&g, &QAbstractItemModel::modelReset);
    QSignalSpy cells(&g, &QAbstractItemModel::dataChanged);
    QString seen;
    g.SetAllTexts(c.rows, [&](QString* cell) {
      if (c.rows >= 4) seen = cell[6];
      for (const auto& [at, text] : c.sets) cell[at] = text;
    });
    if (c.rows >= 4) EXPECT_EQ(seen, "old") << "fill sees the grid's cells";
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(cells.count(), 0);
    ASSERT_EQ(g.RowCount(), c.after.size());
    for (int r = 0; r < g.RowCount(); ++r) EXPECT_EQ(g.RowTexts(r), c.after[r]) << "row " << r;
    EXPECT_EQ(g.Row(), c.currentRow);
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_TRUE(g.ColHidden(1));
    rec.Restore();
    EXPECT_EQ(g.RowCount(), 4) << "the record puts the grid back";
    EXPECT_EQ(g.Cell(0, 3), "old");
    EXPECT_EQ(g.Cell(0, 0), "");
    EXPECT_EQ(g.Cell(1, 1), "");
    EXPECT_EQ(g.Row(), 3);
  }
  // Shrunk and grown again, the rows that come back are empty.
  shell::GridModel g(2, 4);
  g.SetCell(1, 3, "gone");
  g.SetAllTexts(2, [](QString*) {});
  g.SetAllTexts(4, [](QString*) {});
  EXPECT_EQ(g.Cell(1, 3), "");
}

// Rows dropped and taken again come back empty, whatever was set in them before or past the
// last row while they were gone.
TEST(GridModel, RowsDroppedAndTakenAgainComeBackEmpty) {
  shell::GridModel g(2, 4);
  for (int r = 0; r < 4; ++r) g.SetRowTexts(r, {QStringLiteral("a%1").arg(r), QStringLiteral("b%1").arg(r)});
  g.SetRowCount(2);
  g.SetRowsTexts(1, {"x", "y", "past", "the end"});
  g.SetCell(0, 3, "outside");
  g.SetRowCount(4);
  EXPECT_EQ(g.RowTexts(1), QStringList({"x", "y"}));
  for (int r = 2; r < 4; ++r) EXPECT_EQ(g.RowTexts(r), QStringList({"", ""})) << r;
  g.ClearCells();
  g.SetRowCount(1);
  g.SetRowCount(3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(g.RowTexts(r), QStringList({"", ""})) << r;
}

// A grid resized to other columns keeps each cell of the rows and columns both sizes hold at its
// column and row, and every other cell is empty, also where an earlier size held a text; a
// record puts the grid back as it was kept, and a cell set after that leaves the kept texts as
// they are.
TEST(GridModel, ResizedToOtherColumnsKeepsTheCellsBothSizesHold) {
  struct Case {
    const char* what;
    QList<std::pair<int, int>> sizes;  // columns and rows, one after another, from 4 x 5
  };
  const Case cases[] = {
      {"wider, more rows", {{7, 8}}},
      {"wider, fewer rows", {{9, 2}}},
      {"narrower, more rows", {{2, 9}}},
      {"narrower, fewer rows", {{3, 3}}},
      {"narrower then wider again", {{1, 5}, {4, 5}}},
      {"fewer rows then wider", {{4, 2}, {6, 5}}},
      {"wider then narrower", {{8, 5}, {2, 6}, {5, 7}}},
      {"one cell then back", {{1, 1}, {4, 5}}},
  };
  const auto text = [](int c, int r) { return QStringLiteral("%1,%2").arg(c).arg(r); };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    shell::ControlRecord rec({"Label1"}, {"StringGrid1"});
    shell::GridModel& g = rec.Grid("StringGrid1");
    g.SetColCount(4);
    g.SetRowCount(5);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 4; ++c) g.SetCell(c, r, text(c, r));
    rec.Save();
    int keepCols = 4, keepRows = 5;  // the cells every size so far held
    for (const auto& [cols, rows] : k.sizes) {
      g.SetColCount(cols);
      g.SetRowCount(rows);
      keepCols = qMin(keepCols, cols);
      keepRows = qMin(keepRows, rows);
      ASSERT_EQ(g.ColCount(), cols);
      ASSERT_EQ(g.RowCount(), rows);
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          EXPECT_EQ(g.Cell(c, r), c < keepCols && r < keepRows ? text(c, r) : QString())
              << cols << " x " << rows << " at " << c << "," << r;
    }
    for (int round = 0; round < 2; ++round) {
      rec.Restore();
      ASSERT_EQ(g.ColCount(), 4);
      ASSERT_EQ(g.RowCount(), 5);
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.Cell(c, r), text(c, r)) << "round " << round << " at " << c << "," << r;
      g.SetCell(1, 1, "changed");
      g.SetColCount(6);
    }
  }
}

TEST(GridModel, KeepsCellsOnResizeAndHidesWidthOneColumns) {
  shell::GridModel g(3, 2);
  g.SetCell(2, 1, "x");
  g.SetCell(5, 5, "ignored");
  g.SetRowCount(10);
  EXPECT_EQ(g.Cell(2, 1), "x");
  EXPECT_EQ(g.RowCount(), 10);
  g.SetColCount(2);
  EXPECT_EQ(g.Cell(2, 1), "");
  g.SetColWidth(1, 1);
  EXPECT_TRUE(g.ColHidden(1));
  EXPECT_FALSE(g.ColHidden(0));
  g.SetRow(99);
  EXPECT_EQ(g.Row(), 9);
}

// A row set whole says once which cells changed (the span from the first to the last), puts
// no text past the grid's columns, and the cells it set go back on Restore.
TEST(GridModel, RowSetWholeSaysItsChangedSpanOnce) {
  shell::GridModel g(5, 3);
  g.SetRowTexts(1, {"a", "b", "c", "d"});
  g.Save();
  struct Case {
    const char* name;
    QStringList texts;
    QStringList row;           // the row's cells after
    int said, first, last;  // dataChanged count and its columns
  };
  const Case cases[] = {
      {"nothing new", {"a", "b"}, {"a", "b", "c", "d", ""}, 0, -1, -1},
      {"inner cells", {"a", "B", "C", "d"}, {"a", "B", "C", "d", ""}, 1, 1, 2},
      {"past the columns", {"a", "b", "c", "d", "e", "dropped"}, {"a", "b", "c", "d", "e"}, 1, 4, 4},
      {"the first and the last", {"x", "b", "c", "d", "y"}, {"x", "b", "c", "d", "y"}, 1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSignalSpy changed(&g, &QAbstractItemModel::dataChanged);
    g.SetRowTexts(1, c.texts);
    EXPECT_EQ(g.RowTexts(1), c.row);
    ASSERT_EQ(changed.count(), c.said);
    if (c.said) {
      EXPECT_EQ(changed.at(0).at(0).toModelIndex(), g.index(1, c.first));
      EXPECT_EQ(changed.at(0).at(1).toModelIndex(), g.index(1, c.last));
    }
    g.Restore();
    EXPECT_EQ(g.RowTexts(1), QStringList({"a", "b", "c", "d", ""}));
  }
  QSignalSpy outside(&g, &QAbstractItemModel::dataChanged);
  g.SetRowTexts(3, {"no row 3"});
  g.SetRowTexts(-1, {"no row -1"});
  EXPECT_EQ(outside.count(), 0);
}

// A set cell is told to every listener of dataChanged, through the signal with its roles as
// through the short form that a view connects by name, and to a listener that comes later; the
// grid set while nobody listens holds the cell all the same.
TEST(GridModel, ACellSetIsToldToEachListener) {
  shell::GridModel g(3, 3);
  g.SetCell(1, 1, "unheard");
  EXPECT_EQ(g.Cell(1, 1), "unheard");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QSignalSpy full(&g, &QAbstractItemModel::dataChanged);
    QSignalSpy byName(&g, SIGNAL(dataChanged(QModelIndex, QModelIndex)));
    ASSERT_TRUE(byName.isValid());
    g.SetCell(2, 1, round ? "b" : "a");
    ASSERT_EQ(full.count(), 1);
    ASSERT_EQ(byName.count(), 1);
    EXPECT_EQ(full.at(0).at(0).toModelIndex(), g.index(1, 2));
    EXPECT_EQ(full.at(0).at(1).toModelIndex(), g.index(1, 2));
    EXPECT_EQ(full.at(0).at(2).value<QList<int>>(), QList<int>({Qt::DisplayRole}));
    EXPECT_EQ(byName.at(0).at(0).toModelIndex(), g.index(1, 2));
    g.SetCell(2, 1, round ? "b" : "a");
    EXPECT_EQ(full.count(), 1) << "an unchanged cell says nothing";
  }
  g.SetCell(0, 2, "unheard again");
  EXPECT_EQ(g.Cell(0, 2), "unheard again");
}

// A row cleared empties only its own cells, says once the span that held texts, and the cells
// it emptied go back on Restore.
TEST(GridModel, RowClearedSaysTheSpanThatHeldTexts) {
  shell::GridModel g(5, 3);
  g.SetRowTexts(0, {"head", "head"});
  g.SetRowTexts(2, {"next"});
  struct Case {
    const char* name;
    QStringList row;        // row 1 before
    int said, first, last;  // dataChanged count and its columns
  };
  const Case cases[] = {
      {"empty already", {"", "", "", "", ""}, 0, -1, -1},
      {"one inner cell", {"", "", "x", "", ""}, 1, 2, 2},
      {"first and last", {"a", "", "", "", "e"}, 1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.SetRowTexts(1, c.row);
    g.Save();
    QSignalSpy changed(&g, &QAbstractItemModel::dataChanged);
    g.ClearRow(1);
    EXPECT_EQ(g.RowTexts(1), QStringList(5, QString()));
    EXPECT_EQ(g.RowTexts(0), QStringList({"head", "head", "", "", ""}));
    EXPECT_EQ(g.Cell(0, 2), "next");
    ASSERT_EQ(changed.count(), c.said);
    if (c.said) {
      EXPECT_EQ(changed.at(0).at(0).toModelIndex(), g.index(1, c.first));
      EXPECT_EQ(changed.at(0).at(1).toModelIndex(), g.index(1, c.last));
    }
    g.Restore();
    EXPECT_EQ(g.RowTexts(1), c.row);
  }
  QSignalSpy outside(&g, &QAbstractItemModel::dataChanged);
  g.ClearRow(3);
  g.ClearRow(-1);
  EXPECT_EQ(outside.count(), 0);
}

// A grid reshaped or emptied goes back cell for cell, over many cells: every cell holds its
// kept text again, the one changed among unchanged neighbours and those in a short last stretch
// included, round after round.
TEST(GridModel, AReshapedGridGoesBackCellForCell) {
  constexpr int kCols = 3, kRows = 45;  // not a whole number of any power of two of cells
  struct Case {
    const char* what;
    std::function<void(shell::GridModel&)> change;
  };
  const Case cases[] = {
      {"cleared", [](shell::GridModel& g) { g.ClearCells(); }},
      {"one cell among the kept ones", [](shell::GridModel& g) {
         g.SetRowCount(kRows + 1);
         g.SetRowCount(kRows);
         g.SetCell(1, 20, "changed");
       }},
      {"the last cell", [](shell::GridModel& g) {
         g.SetRowsTexts(kRows - 1, {"a", "b", "last"});
       }},
      {"equal copies of the kept texts", [](shell::GridModel& g) {
         const QStringList row = g.RowTexts(7);
         g.ClearCells();
         QStringList copies;
         for (const QString& t : row) copies << QString(t.constData(), t.size());
         g.SetRowTexts(7, copies);
       }},
      {"columns narrowed", [](shell::GridModel& g) { g.SetColCount(1); }},
      {"columns widened", [](shell::GridModel& g) { g.SetColCount(kCols + 2); }},
  };
  shell::GridModel g(kCols, kRows);
  const auto text = [](int c, int r) { return (r + c) % 4 == 0 ? QString() : QStringLiteral("%1:%2").arg(c).arg(r); };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) g.SetCell(c, r, text(c, r));
  g.Save();
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " in round " << round);
      c.change(g);
      g.Restore();
      ASSERT_EQ(g.ColCount(), kCols);
      ASSERT_EQ(g.RowCount(), kRows);
      for (int r = 0; r < kRows; ++r)
        for (int col = 0; col < kCols; ++col) EXPECT_EQ(g.Cell(col, r), text(col, r)) << col << "," << r;
    }
}

}  // namespace
