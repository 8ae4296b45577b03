/*
 * Types into the gas editor and checks how it marks and refuses a density, how the navigator
 * changes the gas being edited and which buttons a new gas gets. Both tests call PrepareEdGas
 * before constructing the window, with 1 for an existing gas and 0 for a new one. They then
 * compare the widgets with the gas records the home reads back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../config_fixture.h"
#include "database/ui/ed_gas_window.h"
#include "shell/delay_ms.h"
#include "window_probe.h"

namespace {

using dbtest::ConfigHome;
using dbtest::Find;

TEST(EdGasWindow, ColoursATypedDensityAndRefusesIt) {
  ConfigHome home;
  // The last value, 1.2, is the one expected in LabeledEdit_Ngas. The second gas gives the
  // navigator somewhere to go.
  home.AddGas(QStringLiteral(u"Природный"), "0.68", "0.5", "1.2");
  home.AddGas("B", "0.70");
  database::SelAllGas(home.ctx());
  database::PrepareEdGas(home.ctx(), 1);
  database::TfEd_Gas window(home.ctx());
  window.show();
  shell::DelayMs(120);
  EXPECT_EQ(window.windowTitle(), QStringLiteral(u"Состав газа"));
  EXPECT_EQ(Find<QLabel>(window, "DBText_NameGas")->text(), QStringLiteral(u"Природный"));
  QLineEdit* density = Find<QLineEdit>(window, "LabeledEdit_DenGas");
  EXPECT_EQ(density->text(), "0.68");
  EXPECT_EQ(density->accessibleName(), QStringLiteral(u"Плотность газа, кг/м3"));
  EXPECT_EQ(Find<QLineEdit>(window, "LabeledEdit_Ngas")->text(), "1.2");
  QStringList captions;
  for (const char* b : {"BitBtn_NewGas", "BitBtn_DelGas", "BitBtn_ChGas", "BitBtn_Esc"})
    captions << Find<QPushButton>(window, b)->text();
  EXPECT_EQ(captions, QStringList({QStringLiteral(u"Добавить"), QStringLiteral(u"Удалить"), QStringLiteral(u"Изменить"),
                                   QStringLiteral(u"Отмена")}));

  density->setFocus();
  density->selectAll();
  QTest::keyClicks(density, "1.06");
  // The colour marks 1.06 while it is being typed. The change button then answers with a message
  // and leaves the window open.
  EXPECT_EQ(density->palette().color(QPalette::Text), QColor(0, 255, 0));
  Find<QPushButton>(window, "BitBtn_ChGas")->click();
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"проверь набор параметров!!!")});
  EXPECT_TRUE(window.isVisible());
  dbtest::Shoot(window, "TfEd_Gas");

  density->selectAll();
  QTest::keyClicks(density, "0.9");
  // Compared with the window's own text colour and not a fixed one, so the check holds under any
  // colour scheme.
  EXPECT_EQ(density->palette().color(QPalette::Text), window.palette().color(QPalette::Text));
  // The navigator moves the edits to the next gas.
  QList<QToolButton*> nav = Find<QWidget>(window, "DBNavigator_Gas")->findChildren<QToolButton*>();
  // The count is asserted first because the buttons are picked by position, index 2 being the step
  // forward.
  ASSERT_EQ(nav.size(), 4);
  EXPECT_EQ(nav[2]->accessibleName(), QStringLiteral(u"Следующая"));
  nav[2]->click();
  EXPECT_EQ(density->text(), "0.70");
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  // The typed 0.9 was never stored, neither by the navigator nor by Escape, so field 4 still reads
  // 0.68.
  EXPECT_EQ(home.GasAt(home.Gases()[1], 4), "0.68");
}

TEST(EdGasWindow, ANewGasHasNoDeleteOrChange) {
  ConfigHome home;
  database::PrepareEdGas(home.ctx(), 0);
  database::TfEd_Gas window(home.ctx());
  window.show();
  shell::DelayMs(120);
  // There is no stored gas to delete or change yet, so adding is the way to save.
  EXPECT_FALSE(Find<QPushButton>(window, "BitBtn_DelGas")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(window, "BitBtn_ChGas")->isEnabled());
  QTest::keyClicks(Find<QLineEdit>(window, "LabeledEdit_NameGas"), "A");
  QTest::keyClicks(Find<QLineEdit>(window, "LabeledEdit_DenGas"), "0.7");
  Find<QPushButton>(window, "BitBtn_NewGas")->click();
  EXPECT_FALSE(window.isVisible());
  // One entry is there beforehand, so the added gas makes two and stands at index 1.
  ASSERT_EQ(home.Gases().size(), 2);
  EXPECT_EQ(home.GasAt(home.Gases()[1], 3), "A");
}

}  // namespace
