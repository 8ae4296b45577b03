#include <QSignalSpy>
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

}  // namespace
