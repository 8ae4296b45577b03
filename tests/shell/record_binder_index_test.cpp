/*
 * Tests how a record and its bound widgets keep each other up to date when a choice is stored as
 * an item index, and how a label falls back to its caption when it has no value. The fixture binds
 * a combo box, a list and a label to one record; the tests then change either side and read the
 * other.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "shell/control_record.h"
#include "shell/ui/record_binder.h"
#include "support/screen_reader.h"

namespace {

// A window whose choices are kept as item indexes (a device type, a device list) and whose
// labels show a value, or their caption while the value is empty.
class IndexBoundWindow : public ::testing::Test {
 protected:
  // The ids are positions in the name list passed to the record, so both must keep the same order.
  enum Id { ComboBox_Type, lbDevices, lStop };
  IndexBoundWindow() : rec({"ComboBox_Type", "lbDevices", "lStop"}), bind(rec) {
    auto* lay = new QVBoxLayout(&window);
    combo = new QComboBox(&window);
    list = new QListWidget(&window);
    label = new QLabel(&window);
    lay->addWidget(combo);
    lay->addWidget(list);
    lay->addWidget(label);
    bind.Bind(combo, ComboBox_Type, nullptr, shell::ComboChoice::Index);
    bind.Bind(list, lbDevices);
    bind.BindValue(label, lStop);
    window.show();
  }

  // Members are destroyed in reverse order, so the window and its child widgets go before the
  // binder and the record they are bound to.
  shell::ControlRecord rec;
  shell::RecordBinder bind;
  QWidget window;
  QComboBox* combo;
  QListWidget* list;
  QLabel* label;
};

TEST_F(IndexBoundWindow, ChoicesFollowTheItemIndexBothWaysEvenAmongEqualTexts) {
  // Two devices of one name: only the index tells them apart.
  const QStringList items{QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("1234")};
  rec.SetItems(ComboBox_Type, items);
  rec.SetItems(lbDevices, items);
  // Index 2 repeats the text of index 0, so a lookup by text would select the first item instead.
  rec.SetItemIndex(ComboBox_Type, 2);
  rec.SetItemIndex(lbDevices, 2);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(combo->objectName(), "ComboBox_Type");
  EXPECT_EQ(list->objectName(), "lbDevices");

  combo->setCurrentIndex(1);
  list->setCurrentRow(0);
  EXPECT_EQ(rec.ItemIndex(ComboBox_Type), 1);
  EXPECT_EQ(rec.ItemIndex(lbDevices), 0);

  // New items are shown without the widget's passing clear state into the record.
  rec.SetItems(ComboBox_Type, {QStringLiteral("A"), QStringLiteral("B")});
  // Refilling a widget can reset its current item. The record must still hold 1 and 0, which now
  // select B and A.
  rec.SetItems(lbDevices, {QStringLiteral("A"), QStringLiteral("B")});
  EXPECT_EQ(rec.ItemIndex(ComboBox_Type), 1);
  EXPECT_EQ(rec.ItemIndex(lbDevices), 0);
  EXPECT_EQ(combo->currentText(), "B");
  EXPECT_EQ(list->currentItem()->text(), "A");

  // Index -1 means no choice and must clear the list's current row.
  rec.SetItemIndex(lbDevices, -1);
  EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(IndexBoundWindow, AValueLabelShowsItsCaptionUntilItHasAValue) {
  rec.SetCaption(lStop, QStringLiteral(u"время\rотключения"));
  // The caption's carriage return is shown as a line feed.
  EXPECT_EQ(label->text(), QStringLiteral(u"время\nотключения"));
  // While the caption itself is on show, a description would only repeat it.
  EXPECT_EQ(ScreenReaderText(label, QAccessible::Description), "");

  // The second value looks like markup with an ampersand, and must be shown and read out character
  // for character.
  for (const char* shown : {"12:30", "<b>A&B</b>"}) {
    rec.SetText(lStop, QString::fromLatin1(shown));
    EXPECT_EQ(label->text(), QString::fromLatin1(shown));
    EXPECT_EQ(ScreenReaderText(label, QAccessible::Name), QString::fromLatin1(shown)) << shown;
    EXPECT_EQ(ScreenReaderText(label, QAccessible::Description), QStringLiteral(u"время отключения")) << shown;
  }
  // Emptying the value brings the caption back and drops the description again.
  rec.SetText(lStop, QString());
  EXPECT_EQ(label->text(), QStringLiteral(u"время\nотключения"));
  EXPECT_EQ(ScreenReaderText(label, QAccessible::Description), "");
}

}  // namespace
