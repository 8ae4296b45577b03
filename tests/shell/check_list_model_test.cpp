/*
 * Tests a list of tickable items with one selected row, first through its own methods and then
 * through the Qt model interface that a view uses. Both ways reach the same ticks, and removing or
 * replacing items must keep ticks and selection in step with the rows.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "shell/check_list_model.h"

namespace {

using shell::CheckListModel;

TEST(CheckListModel, ItemsTicksAndTheSelectionFollowEachOther) {
  CheckListModel list;
  list.Add(QStringLiteral("a"));
  list.Add(QStringLiteral("b"), true);
  list.Add(QStringLiteral("c"));
  EXPECT_EQ(list.Items(), (QStringList{"a", "b", "c"}));
  EXPECT_TRUE(list.Checked(1));
  EXPECT_FALSE(list.Checked(3));
  EXPECT_EQ(list.Item(-1), QString());

  list.SetItemIndex(2);
  list.Remove(0);
  EXPECT_EQ(list.ItemIndex(), 1) << "the selected item moves up with the list";
  EXPECT_EQ(list.Item(list.ItemIndex()), QStringLiteral("c"));
  list.Remove(1);
  EXPECT_EQ(list.ItemIndex(), -1) << "the selected item is gone";
  // Only "b" is left by now, so row 5 does not exist and the selection stays at -1.
  list.SetItemIndex(5);
  EXPECT_EQ(list.ItemIndex(), -1);

  list.SetAllChecked(true);
  EXPECT_TRUE(list.Checked(0));
  list.SetItems({QStringLiteral("x")});
  EXPECT_FALSE(list.Checked(0));
}

TEST(CheckListModel, APersonsTickGoesInThroughTheModel) {
  CheckListModel list;
  list.Add(QStringLiteral("Часовой архив"));
  // The spy covers both setData calls below, so the single signal at the end also shows that the
  // refused text edit reported no change.
  QSignalSpy changed(&list, &CheckListModel::dataChanged);
  const QModelIndex at = list.index(0);
  EXPECT_TRUE(list.flags(at) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(at.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Часовой архив"));
  ASSERT_TRUE(list.setData(at, Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(at.data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_FALSE(list.setData(at, QStringLiteral("y"), Qt::EditRole));
  EXPECT_EQ(list.Item(0), QStringLiteral("Часовой архив"));
  EXPECT_EQ(changed.size(), 1);
}

}  // namespace
