/*
 * Drives the modal TfPrPar dialog with real clicks and key presses and checks which saved
 * parameter set it loads. The fixture first writes two registry rows and a parameter file for
 * each, then builds the window objects; every test opens the dialog through WhileOpen and does its
 * checks inside the callback. The dialog and the tests meet in the shared CorrectRecord: a loaded
 * set shows up there as the organisation name that Org() returns. What a test puts into that
 * record or the context before opening decides how the dialog starts.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "database/db_register.h"
#include "database/param_file.h"
#include "database/pr_par_bd.h"
#include "database/ui/database_windows.h"
#include "params/param_state.h"
#include "params/ui/param_windows.h"
#include "registry_fixture.h"
#include "shell/codec1251.h"
#include "shell/main_hooks.h"

namespace {

using dbtest::RegistryHome;

// Opens the programming window through its form opener and runs `act` while it is shown.
void WhileOpen(shell::AppContext& ctx, const std::function<void(QDialog&)>& act) {
  // Queued before the opener is called, because that call returns only once the dialog is closed;
  // the timer fires from the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // An unexpected modal window is rejected too, so that the test fails instead of waiting in its
    // event loop.
    if (!w || w->objectName() != "TfPrPar") {
      ADD_FAILURE() << "no modal TfPrPar";
      if (w) w->reject();
      return;
    }
    QTest::qWait(250);  // the window's start timer
    act(*w);
    // An ASSERT that fails inside act leaves only act, so this line still runs and ends the modal
    // loop.
    w->reject();
  });
  ctx.Part<shell::MainHooks>().FormOpeners.value("TfPrPar")(0);
}

template <class W = QLineEdit>
W* Child(QWidget& w, const char* name) {
  W* c = w.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// The programming window over a registry of two correctors of one model, each with a saved
// parameter set of its own enterprise, the database in use and no corrector read.
class PrParWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    database::RegisterDatabase(home.ctx());
    for (const auto& [serial, org] : {std::pair{"111111", u"Первая"}, std::pair{"222222", u"Вторая"}}) {
      ASSERT_TRUE(home.Register(serial));
      SaveSet(serial, QString::fromUtf16(org));
    }
    // Replaces the serial so that the dialog does not open on either registered corrector; a test
    // that wants one preselected writes its serial here before opening.
    home.ctx().Part<params::CorrectRecord>().SetText(params::StaticText1, "X");
    params = std::make_unique<params::ParamWindows>(home.ctx(), owner);
    windows = std::make_unique<database::DatabaseWindows>(home.ctx());
  }
  void SaveSet(const QString& serial, const QString& org) {
    auto& ps = home.ctx().Part<params::ParamState>();
    // Starts from an empty table, so nothing of the corrector saved before gets into this set.
    ps.ParamTable = {};
    ps.ParamTable[99] = serial.toLatin1();
    const QByteArray text = shell::ToCp1251(org).leftJustified(32, ' ');
    // The name is encoded before it is padded and cut, since entries 113 to 120 take four bytes
    // each, 32 in all. For the first corrector 113 gets the first four letters, 114 the last two
    // and two spaces, and the rest only spaces.
    for (int k = 0; k < 8; ++k) ps.ParamTable[113 + k] = text.mid(4 * k, 4);
    rec().SetText(params::StaticText2, "MESK-1.01  T47a 2264");
    ASSERT_TRUE(database::WrParFile(home.ctx(), "t" + serial));
  }
  params::CorrectRecord& rec() { return home.ctx().Part<params::CorrectRecord>(); }
  QString Org() { return rec().Text(params::LabeledEdit29); }

  // Members are destroyed in reverse order: the two window objects go first, then the owner
  // widget, and last the home whose context they were built on.
  RegistryHome home;
  QWidget owner;
  std::unique_ptr<params::ParamWindows> params;
  std::unique_ptr<database::DatabaseWindows> windows;
};

TEST_F(PrParWindow, TheFiltersFindARegisteredCorrectorAndLoadItsSet) {
  WhileOpen(home.ctx(), [&](QDialog& w) {
    QWidget* panel = Child<QWidget>(w, "Panel_BD");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_FALSE(Child<QLabel>(w, "DBText_Ident")->isVisible());
    auto* serialCheck = Child<QCheckBox>(w, "CheckBox_SerNum");
    serialCheck->click();
    QTest::keyClicks(Child(w, "Edit_SerNum"), "222222");
    EXPECT_EQ(Org(), QStringLiteral(u"Вторая"));
    EXPECT_EQ(rec().Text(params::StaticText1), "222222");
    EXPECT_EQ(Child<QLabel>(w, "DBText_SerNum")->text(), "222222");
    // The label shows the model as stored, with its two trailing spaces, while the combo box in
    // the next test offers it without them.
    EXPECT_EQ(Child<QLabel>(w, "DBText_TypeMesk")->text(), QStringLiteral(u"ТАВО-2.01  "));

    QTest::keyClick(Child(w, "Edit_SerNum"), Qt::Key_Backspace);  // no such serial: the set stays
    EXPECT_EQ(Child<QLabel>(w, "DBText_SerNum")->text(), "");
    EXPECT_EQ(Org(), QStringLiteral(u"Вторая"));

    serialCheck->click();  // unticked: the whole list, the first corrector's set
    EXPECT_EQ(Org(), QStringLiteral(u"Первая"));
    Child<QToolButton>(w, "DBNavigator_Mesk_Next")->click();
    EXPECT_EQ(Org(), QStringLiteral(u"Вторая"));
    Child<QToolButton>(w, "DBNavigator_Mesk_First")->click();
    EXPECT_EQ(Org(), QStringLiteral(u"Первая"));
    EXPECT_EQ(Child<QToolButton>(w, "DBNavigator_Mesk_Prior")->accessibleName(), QStringLiteral(u"Предыдущая запись"));
  });
  // The whole walk, including the serial that matched nothing, must not raise a message.
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST_F(PrParWindow, OpenedWithACorrectorInHandItsOwnSavedSetIsShown) {
  rec().SetText(params::StaticText1, "222222");
  home.ctx().Part<params::ModelProfile>().ModelName = QStringLiteral(u"ТАВО-2.01  ");
  WhileOpen(home.ctx(), [&](QDialog& w) {
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_TypeMesk")->isChecked());
    EXPECT_EQ(Child<QComboBox>(w, "ComboBox_TypeMesk")->currentText(), QStringLiteral(u"ТАВО-2.01"));
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_SerNum")->isChecked());
    EXPECT_EQ(Child(w, "Edit_SerNum")->text(), "222222");
    EXPECT_EQ(Org(), QStringLiteral(u"Вторая"));
    EXPECT_EQ(Child(w, "LabeledEdit_Meter")->text(), rec().Text(params::LabeledEdit7));
  });
}

TEST_F(PrParWindow, WithoutTheDatabaseThePanelStaysHiddenAndTheSetAsItIs) {
  // Switched off only after SetUp has stored both sets, so the unchanged text shows that the
  // dialog did not load, not that there was nothing to load.
  home.ctx().shell.BDEnabled = 0;
  rec().SetText(params::LabeledEdit29, QStringLiteral(u"Как прочитано"));
  WhileOpen(home.ctx(), [&](QDialog& w) {
    EXPECT_FALSE(Child<QWidget>(w, "Panel_BD")->isVisible());
    EXPECT_EQ(Org(), QStringLiteral(u"Как прочитано"));
  });
}

}  // namespace
