/*
 * Drives the corrector configurator as a user would, by typing, menu items and Escape, and then
 * checks the widgets and the stored records. PrepareEdCorBD fills the edit state for a mode, 0
 * being a new record, before the window is constructed from the same context. The last test goes
 * in by the other way, through the form openers that ConfigWindows keeps under class names while
 * it lives, and opens the gas editor there too.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "../config_fixture.h"
#include "database/ui/config_windows.h"
#include "database/ui/ed_cor_bd_window.h"
#include "database/ui/ed_gas_window.h"
#include "shell/delay_ms.h"
#include "support/screen_reader.h"
#include "window_probe.h"

namespace {

using dbtest::ConfigHome;
using dbtest::Find;
using dbtest::Shoot;
using dbtest::TypeText;

// Searches only the actions placed directly on the menu bar, not those inside submenus. An unknown
// name is recorded as a failure and gives null, so callers must pass the name of an existing item.
QAction* MenuItem(QWidget& window, const char* name) {
  for (QAction* a : window.findChild<QMenuBar*>()->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  ADD_FAILURE() << name;
  return nullptr;
}

TEST(EdCorBDWindow, ShowsTheCorrectorAtBothHeightsAndSavesANewRecord) {
  ConfigHome home;
  home.AddGas(QStringLiteral(u"Природный"), "0.68");
  database::PrepareEdCorBD(home.ctx(), 0);
  database::TfEdCorBD window(home.ctx());
  window.show();
  // Keeps the event loop running for a moment, so that what the window does after being shown is
  // finished before it is checked.
  shell::DelayMs(120);
  EXPECT_EQ(window.windowTitle(), QStringLiteral(u"Конфигуратор корректора"));
  EXPECT_EQ(window.size(), QSize(560, 475));
  EXPECT_EQ(window.pos().y(), 0);
  EXPECT_EQ(MenuItem(window, "saveCorBD")->text(), QStringLiteral(u"СОХРАНИТЬ"));
  EXPECT_EQ(MenuItem(window, "Exit")->text(), QStringLiteral(u"ВЫХОД"));
  EXPECT_EQ(Find<QLabel>(window, "Label_NumCor")->text(), QStringLiteral(u"сер.номер  : 123456"));
  EXPECT_EQ(ScreenReaderText(Find<QLabel>(window, "Label_NumCor"), QAccessible::Name),
            QStringLiteral(u"сер.номер  : 123456"));
  // A screen reader gets the whole text with the number as the name and the fixed caption alone as
  // the description.
  EXPECT_EQ(ScreenReaderText(Find<QLabel>(window, "Label_NumCor"), QAccessible::Description),
            QStringLiteral(u"сер.номер"));
  EXPECT_EQ(Find<QLineEdit>(window, "LabeledEdit_adrOrg")->text(), QStringLiteral(u"ООО Газ"));
  EXPECT_EQ(Find<QLineEdit>(window, "LabeledEdit_adrOrg")->accessibleName(), QStringLiteral(u"Владелец"));
  EXPECT_EQ(Find<QComboBox>(window, "ComboBox_Line")->accessibleName(), QStringLiteral(u"Вид связи"));
  EXPECT_EQ(Find<QComboBox>(window, "ComboBox_Gas")->itemText(0), QStringLiteral(u"Природный"));
  EXPECT_EQ(Find<QSpinBox>(window, "SpinEdit_ToutRD")->value(), 4500);
  EXPECT_EQ(Find<QSpinBox>(window, "SpinEdit_ToutRD")->maximum(), 10000);
  EXPECT_FALSE(Find<QSpinBox>(window, "SpinEdit_BreakConnect")->isVisible());
  EXPECT_EQ(Find<QCheckBox>(window, "CheckBox_ArcHour")->text(), QStringLiteral(u"Часовой архив"));
  EXPECT_FALSE(Find<QCheckBox>(window, "CheckBox_GroupQuery")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(window, "chAlarmHour")->isVisible());
  QLineEdit* password = Find<QLineEdit>(window, "LabeledEdit_Parole");
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  // The masking character is a style hint, so it is asked of the field's own style with the field
  // passed along.
  EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), int('X'));
  EXPECT_EQ(password->accessibleName(), QStringLiteral(u"Пароль"));
  EXPECT_FALSE(Find<QWidget>(window, "Panel_Teleph")->isVisible());
  Shoot(window, "TfEdCorBD_475");

  QComboBox* line = Find<QComboBox>(window, "ComboBox_Line");
  line->setFocus();
  // Selecting the present text makes the typed word replace it and not add to it.
  line->lineEdit()->selectAll();
  TypeText(line->lineEdit(), QStringLiteral(u"телефон"));
  // Choosing the telephone line makes the window 95 pixels taller, from 475 to 570, as the
  // telephone panel appears.
  EXPECT_EQ(window.size(), QSize(560, 570));
  EXPECT_TRUE(Find<QWidget>(window, "Panel_Teleph")->isVisible());
  EXPECT_TRUE(Find<QLineEdit>(window, "LabeledEdit_TelCor")->isVisible());
  EXPECT_EQ(Find<QLineEdit>(window, "LabeledEdit_LineInitMod")->text(), "AT&FE0S0=0");
  Shoot(window, "TfEdCorBD_570");

  TypeText(Find<QLineEdit>(window, "LabeledEdit_TelCor"), "0441234567");
  MenuItem(window, "saveCorBD")->trigger();
  EXPECT_FALSE(window.isVisible());
  // The registry already holds one entry before anything is saved, at index 0, so the new record
  // is number 1. Its field 2 is the kind of link and field 5 the telephone number.
  const QStringList fields = home.LinkFields(1);
  EXPECT_EQ(fields[2], QStringLiteral(u"телефон"));
  EXPECT_EQ(fields[5], "0441234567");
}

TEST(EdCorBDWindow, ExitAndEscapeCloseWithoutSaving) {
  // Both ways out are tried, each on a new home, so that a record saved by one could not be
  // mistaken for the other's.
  for (bool escape : {false, true}) {
    ConfigHome home;
    database::PrepareEdCorBD(home.ctx(), 0);
    database::TfEdCorBD window(home.ctx());
    window.show();
    shell::DelayMs(120);
    if (escape) QTest::keyClick(&window, Qt::Key_Escape);
    else MenuItem(window, "Exit")->trigger();
    EXPECT_FALSE(window.isVisible());
    // One is the count without any save. A stored record would make it 2.
    EXPECT_EQ(home.Registry().size(), 1);
  }
}

TEST(EdCorBDWindow, TheFormOpenersOpenTheConfiguratorAndTheGasEditorByClassName) {
  ConfigHome home;
  home.AddGas("A", "0.68");
  ASSERT_TRUE(home.RegisterLinks("123456", dbtest::DefaultLinks("owner")));
  database::SelAllGas(home.ctx());
  // Declared outside the block below, because it must outlive the windows that are given it.
  QWidget owner;
  auto& openers = home.ctx().Part<shell::MainHooks>().FormOpeners;
  {
    database::ConfigWindows windows(home.ctx(), owner);
    ASSERT_TRUE(openers.contains("TfEdCorBD"));
    ASSERT_TRUE(openers.contains("TfEd_Gas"));
    QStringList seen;
    // The openers return only after their window closes, so the closing has to be queued before
    // each call. With no modal window in front an empty string is noted, and the comparison of
    // seen fails without a null being used.
    const auto closeFront = [&seen] {
      QTimer::singleShot(150, [&seen] {
        QWidget* front = QApplication::activeModalWidget();
        seen << (front ? front->objectName() + ":" + front->windowTitle() : QString());
        if (front) QTest::keyClick(front, Qt::Key_Escape);
      });
    };
    closeFront();
    openers.value("TfEdCorBD")(1);
    // The argument of the opener arrives as the edit mode, and the record edited is the one
    // selected in the registry.
    EXPECT_EQ(home.state().EdCorMode, 1);
    EXPECT_EQ(home.state().EdCorId, database::DBText_kIdentif(home.ctx()));
    closeFront();
    openers.value("TfEd_Gas")(1);
    EXPECT_EQ(home.ctx().Part<database::GasEditState>().GasEdName, "A");
    EXPECT_EQ(seen, QStringList({QStringLiteral(u"TfEdCorBD:Конфигуратор корректора"),
                                 QStringLiteral(u"TfEd_Gas:Состав газа")}));
  }
  // ConfigWindows takes its openers away when the block ends, so no call by name can reach
  // destroyed windows.
  EXPECT_FALSE(openers.contains("TfEdCorBD"));
  EXPECT_FALSE(openers.contains("TfEd_Gas"));
}

}  // namespace
