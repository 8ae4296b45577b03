/*
 * Builds the database table window over a small registry and checks what it shows and how it
 * reacts to clicks, hints and its modal opening. Each test makes its own WindowHome, changes the
 * shell state it needs and only then constructs the window. Grids and buttons are reached by
 * object name through Grid and Button. Results are read back from the widgets, from the state in
 * the home's context or from the list of windows the home's user interface was asked to open.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../registry_fixture.h"
#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "database/ui/bdmesk_window.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"

namespace {

namespace kind = database::kind;

// The titles of the columns a grid shows, in order.
QStringList ShownHeads(QTableView* view) {
  // Goes by model column, not by header position, so a column dragged elsewhere would still be
  // listed at its model place.
  QStringList heads;
  for (int c = 0; c < view->model()->columnCount(); ++c)
    if (!view->isColumnHidden(c)) heads << view->model()->headerData(c, Qt::Horizontal).toString();
  return heads;
}

// A right release on a grid's first row.
void RightClickFirstRow(QTableView* view) {
  // visualRect gives viewport coordinates, so the events go to the viewport and not to the view.
  // Row 0 must exist and column 1 must be shown, or there is no cell to aim at.
  const QPoint at = view->visualRect(view->model()->index(0, 1)).center();
  QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
  QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
}

// Two registered correctors, of which only 123456 gets archive rows. The other one stays empty, so
// a test can tell by a row count of 0 that the lower tables have followed the selection.
struct WindowHome : dbtest::RegistryHome {
  WindowHome() {
    EXPECT_TRUE(Register("123456"));
    EXPECT_TRUE(Register("654321"));
    // Each pair is a field number and its value. In the monthly row below, field 11 holds 5.5 and
    // field 17 holds 12345.6, two different volumes, so that a grid showing the wrong one is
    // caught.
    Append(kind::nHour, "t123456", {{6, 7}, {7, "04.03.2024"}, {8, "12:00"}});
    Append(kind::nMon, "t123456", {{6, 3}, {7, "01.03.2024"}, {8, "10:00"}, {11, "5.5"}, {17, "12345.6"}});
    EXPECT_TRUE(database::AddGasRec(ctx(), {QStringLiteral(u"Газ-1"), "0.68", "1.2", "0.9"}));
    // Has to be in place before a window is built: the first test reads 250 back as the size of
    // the splitter's upper part.
    ctx().shell.BDSplit = 250;
    database::RefreshAllBD(ctx());
  }
};

TEST(BDmeskWindow, ShowsTheRegistryTheGasesAndTheSelectedCorrectorsTables) {
  WindowHome home;
  // With 0 the hourly grid starts at the record number, date and time. The click on the type
  // switch further down then puts type and serial number in front of them.
  home.ctx().shell.TypeBDFlag = 0;
  database::TBDmesk window(home.ctx());
  window.show();
  EXPECT_EQ(window.size(), QSize(900, 700));
  // Only the two ends of the title are compared, so the text between the opening words and the
  // number is left open.
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral(u"Таблицы БД   (выбран: ")));
  EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(u" №123456)")));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

  QStringList upper, lower;
  for (int i = 0; i < window.PageUpper->count(); ++i) upper << window.PageUpper->tabText(i);
  for (int i = 0; i < window.PageLower->count(); ++i) lower << window.PageLower->tabText(i);
  EXPECT_EQ(upper, (QStringList{QStringLiteral(u"Корректор"), QStringLiteral(u"Газ")}));
  EXPECT_EQ(lower, (QStringList{QStringLiteral(u"Часовой"), QStringLiteral(u"Суточный"), QStringLiteral(u"Месячный"),
                                QStringLiteral(u"Изменений"), QStringLiteral(u"Внештатный"),
                                QStringLiteral(u"Оперативный"), QStringLiteral(u"Мгновенный"),
                                QStringLiteral(u"Служебный"), QStringLiteral(u"Журнал запросов"),
                                QStringLiteral(u"Тепл.эн.день"), QStringLiteral(u"Тепл.эн.месяц")}));
  EXPECT_EQ(window.Splitter1->sizes().value(0), 250);

  QTableView* mesk = window.Grid("DBGrid_Mesk");
  EXPECT_EQ(mesk->model()->rowCount(), 2);
  EXPECT_EQ(mesk->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(mesk->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
  EXPECT_TRUE(mesk->font().fixedPitch());
  EXPECT_EQ(mesk->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(ShownHeads(mesk).mid(0, 3),
            (QStringList{QStringLiteral(u"идент."), QStringLiteral(u"Тип прибора"), QStringLiteral(u"Сер.номер")}));
  EXPECT_EQ(window.Grid("DBGridGas")->model()->rowCount(), 1);

  QTableView* hour = window.Grid("DBGrHour");
  EXPECT_EQ(hour->model()->rowCount(), 1);
  EXPECT_EQ(ScreenReaderText(hour, QAccessible::Name), QStringLiteral(u"Часовой"));
  EXPECT_EQ(ScreenReaderText(mesk, QAccessible::Name), QStringLiteral(u"Корректор"));
  EXPECT_EQ(ScreenReaderText(window.Button("ToolButton_Exit"), QAccessible::Name), QStringLiteral(u"Выход"));
  EXPECT_EQ(ShownHeads(hour).mid(0, 3),
            (QStringList{QStringLiteral(u"ном.зап."), QStringLiteral(u"дата"), QStringLiteral(u"время")}));

  // The monthly meter volume is field 17, not the volume under alarm.
  QTableView* mon = window.Grid("DBGrMon");
  // The columns are found by heading, not by number, so the check does not depend on their place
  // in the grid. A heading that is not there leaves -1, which the assertion stops before it is
  // used as a column.
  int meter = -1, alarm = -1;
  for (int c = 0; c < mon->model()->columnCount(); ++c) {
    const QString head = mon->model()->headerData(c, Qt::Horizontal).toString();
    if (head == QStringLiteral(u"Vсчетчик")) meter = c;
    if (head == QStringLiteral(u"Vвнш.")) alarm = c;
  }
  ASSERT_GE(meter, 0);
  EXPECT_EQ(mon->model()->index(0, meter).data().toString().toDouble(), 12345.6);
  EXPECT_EQ(mon->model()->index(0, alarm).data().toString().toDouble(), 5.5);

  // The type switch shows the type and serial columns.
  window.Button("TB_Cl_typC")->click();
  EXPECT_EQ(ShownHeads(hour).mid(0, 2), (QStringList{QStringLiteral(u"тип прибора"), QStringLiteral(u"cер.номер")}));
  window.Button("TB_Cl_typC")->click();

  // Windows of later parts: disabled until registered.
  EXPECT_FALSE(window.Button("ToolButton_Graf")->isEnabled());
  EXPECT_TRUE(window.Button("ToolButton_Help")->isEnabled());
  EXPECT_EQ(window.Button("ToolButton_EditCor")->accessibleName(),
            QStringLiteral(u"Конфигуратор параметров опроса корректора"));
  EXPECT_EQ(window.Button("ToolButton_EditCor")->toolTip(), QStringLiteral(u"Конфигуратор параметров опроса корректора"));
  EXPECT_EQ(mesk->toolTip(), QStringLiteral(u"Правая кнопка мышки вызывает \"Конфигуратор корректора...\""));
  EXPECT_EQ(window.Grid("DBGridBookQ")->toolTip(), QStringLiteral(u"Архив \"журнал запросов\""));
  // The two panels are alternatives: this corrector shows pOldAlarm, and the test with a newer
  // type row expects the reverse.
  EXPECT_TRUE(!window.pOldAlarm->isHidden());
  EXPECT_FALSE(!window.pNewC->isHidden());

  window.PageLower->setCurrentIndex(0);
  // grab() renders in device pixels. At a pixel ratio of 2 the 900 by 700 window gives an image of
  // 1800 by 1400, hence the factor in the comparison.
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(900, 700) * window.devicePixelRatio());
  EXPECT_TRUE(SaveScreenshot(window, "TBDmesk"));

  // Hints off: every hinted control but the read-book grid loses its tool tip.
  database::ShowHintBDmesk(home.ctx(), false);
  EXPECT_TRUE(mesk->toolTip().isEmpty());
  EXPECT_TRUE(window.Button("ToolButton_Exit")->toolTip().isEmpty());
  EXPECT_FALSE(window.Grid("DBGridBookQ")->toolTip().isEmpty());
}

// No heading is clipped: every shown column of every grid is at least as wide as its title.
TEST(BDmeskWindow, EveryShownColumnIsAsWideAsItsHeading) {
  WindowHome home;
  // Both passes share one home. The flag is set before each construction, and the first window is
  // destroyed at the end of its pass, before the second is built.
  for (quint8 typeBD : {0, 1}) {
    home.ctx().shell.TypeBDFlag = typeBD;
    database::TBDmesk window(home.ctx());
    window.show();
    // Lets pending show and layout events run before the widths are read.
    QCoreApplication::processEvents();
    int checked = 0;
    for (QTableView* view : window.findChildren<QTableView*>()) {
      // The title is measured in the header's own font, which need not be the fixed-pitch font of
      // the cells.
      const QFontMetrics fm = view->horizontalHeader()->fontMetrics();
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c)) continue;
        const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
        // The comparison is strict: a title of 60 pixels needs a column of 61 or more.
        EXPECT_GT(view->columnWidth(c), fm.horizontalAdvance(title))
            << view->objectName().toStdString() << " " << title.toStdString() << " TypeBDFlag " << int(typeBD);
        ++checked;
      }
    }
    // Without this floor the test would also pass if no grid were found or every column were
    // hidden.
    EXPECT_GT(checked, 50) << "the grids of both panels";
  }
}

TEST(BDmeskWindow, ANewerTypeRowShowsTheTwoNewerAlarmGridsWithEveryField) {
  WindowHome home;
  // This comment text is the one thing that sets the row apart from the other tests' registry, and
  // it is what makes the corrector count as a newer type.
  database::SetMeskField(home.ctx(), "t123456", "N_pb_t123456.prb", database::mesk::kComment);
  database::TBDmesk window(home.ctx());
  window.show();
  database::ShowCorTabsBD(home.ctx());
  EXPECT_FALSE(!window.pOldAlarm->isHidden());
  EXPECT_TRUE(!window.pNewC->isHidden());
  QTableView* daily = window.Grid("nDBGrAlarmD");
  // The data set is null or inactive when the table is not open, so both are asserted before its
  // fields are counted.
  const database::DataSetBD* ds = database::Tables(home.ctx()).Of(kind::nAlarmD).Dat.DataSet();
  ASSERT_TRUE(ds && ds->Active());
  EXPECT_EQ(daily->model()->columnCount(), ds->Fields().size());
  for (int c = 0; c < daily->model()->columnCount(); ++c) EXPECT_FALSE(daily->isColumnHidden(c));
}

TEST(BDmeskWindow, ClickingARowSelectsItsCorrectorAndRightClicksFollowTheSynchronisation) {
  // A new home for each pass keeps the selection and the list of opened windows from leaking into
  // the next.
  for (bool synch : {true, false}) {
    WindowHome home;
    home.ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_SynchBD, synch);
    database::TBDmesk window(home.ctx());
    window.show();
    QTableView* mesk = window.Grid("DBGrid_Mesk");
    // Row 1 is the corrector registered second, 654321. It has no hourly rows, so the hourly grid
    // must drop from one row to none.
    const QPoint second = mesk->visualRect(mesk->model()->index(1, 1)).center();
    QTest::mouseClick(mesk->viewport(), Qt::LeftButton, {}, second);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(u" №654321)"))) << window.windowTitle().toStdString();
    EXPECT_EQ(window.Grid("DBGrHour")->model()->rowCount(), 0);
    RightClickFirstRow(mesk);
    // The gas grid sits on the second upper tab, which must be in front before its cells can be
    // aimed at.
    window.PageUpper->setCurrentIndex(1);
    RightClickFirstRow(window.Grid("DBGridGas"));
    // With synchronisation on, neither right click opens anything. With it off, both editors are
    // asked for with argument 1, in the order of the clicks.
    EXPECT_EQ(home.ui().opened, synch ? QStringList{} : QStringList({"TfEdCorBD:1", "TfEd_Gas:1"})) << synch;
  }
}

TEST(BDmeskWindow, TheOpenerShowsTheWindowMaximisedAndTheExitButtonLeavesIt) {
  WindowHome home;
  database::BDmeskOpener opener(home.ctx());
  // Starts at 1 so that the 0 read in the timer proves that opening the window cleared it.
  home.ctx().Part<database::BDmeskRecord>().KeyLockBD = 1;
  // The opener call below does not return until the window is left, so the checks and the exit
  // click are queued first and run inside the window's event loop.
  QTimer::singleShot(50, &opener.Window(), [&] {
    EXPECT_TRUE(opener.Window().isMaximized() || opener.Window().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(home.ctx().Part<database::BDmeskRecord>().KeyLockBD, 0);
    opener.Window().Button("ToolButton_Exit")->click();
  });
  home.ctx().Part<shell::MainHooks>().FormOpeners.value("TBDmesk")(0);
  EXPECT_FALSE(opener.Window().isVisible());
}

}  // namespace
