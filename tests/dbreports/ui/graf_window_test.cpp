/*
 * Exercises the chart windows on real widgets over a small database: the chart itself, its colour
 * and style settings, and the set-up window that leads to it. The fixture tests open one window,
 * wait until its start or first build is done, then click and compare series, axes, pixels and
 * settings files. The wait window is replaced there by an opener that performs the build within
 * the call. The two end-to-end tests go through the set-up window instead and use a repeating
 * timer to act on the modal windows as they appear. Settings files are written before a window is
 * shown, because its start reads them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QValueAxis>

#include "database/bdmesk_openers.h"
#include "database/db_start_steps.h"
#include "dbreports/chart_fixture.h"
#include "dbreports/charts/chart_settings.h"
#include "dbreports/ui/chart_windows.h"
#include "dbreports/ui/color_g_window.h"
#include "dbreports/ui/graf_chart_view.h"
#include "dbreports/ui/graf_window.h"
#include "dbreports/ui/make_graf_mk_window.h"
#include "dbreports/ui/set_gr_window.h"
#include "shell/main_hooks.h"
#include "shell/wr_bd_state.h"
#include "shell/ui/wr_bd_form.h"
#include "support/opening_ui.h"
#include "support/screenshot.h"

namespace {

using charttest::ChartDb;
using charttest::HourAt;

// Pumps the event loop until the condition holds or the time is up. The last call of the condition
// decides the result, so a timeout gives false without failing the test by itself; callers have to
// check it.
bool WaitFor(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// How many pixels of the image are near the colour.
int NearPixels(const QImage& image, QRgb colour, int tolerance = 40) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // The distance is the sum of the three channel differences. Against FF00FF, a pixel (240,
      // 10, 250) is 15 + 10 + 5 = 30 away and counts at the default 40; tolerance 0 accepts the
      // exact colour only.
      if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) + std::abs(qBlue(p) - qBlue(colour)) <=
          tolerance)
        ++n;
    }
  return n;
}

// The chart windows over the program's own tables (SQLite files through the table layer):
// windows open by name, and the wait window's operation runs the build at once.
class ChartWindow : public ::testing::Test {
 protected:
  ChartWindow() {
    auto ui = std::make_unique<testsupport::OpeningUi>(db.ctx());
    // Kept before ownership passes to the context; the pointer is good only while that UI stays
    // installed.
    port = ui.get();
    db.ctx().SetUi(std::move(ui));
    // Runs the operation directly inside the opener, so no modal window appears and the build is
    // finished when the opener returns.
    db.ctx().Part<shell::MainHooks>().FormOpeners.insert(
        QStringLiteral("TWr_BD"), [this](int op) { database::RunWrBDOperation(db.ctx(), quint8(op)); });
  }
  void HourRows(int n) {
    for (int i = 0; i < n; ++i)
      db.HourRow(HourAt(i), {{9, QString::number(10 + i % 7)}, {10, QString::number(20 + i % 5)}, {11, QString::number(i)}});
  }
  // A chart window on the screen with its first build drawn.
  std::unique_ptr<dbreports::TfGraf> Open(int rows) {
    auto w = std::make_unique<dbreports::TfGraf>(db.ctx());
    w->resize(1200, 800);
    w->show();
    // `rows` must equal the number of rows stored, otherwise this waits out its time. The legend
    // is checked too because the points alone do not show that the build has finished. EXPECT is
    // needed as the function returns a value, so a caller goes on even after a timeout.
    EXPECT_TRUE(WaitFor([&] { return w->Series[0]->count() == rows && !w->RichEdit_Legend->toPlainText().isEmpty(); }));
    return w;
  }
  ChartDb db;
  testsupport::OpeningUi* port = nullptr;
};

TEST_F(ChartWindow, AnHourlyChartOfThreeItemsDrawsItsLinesAndLegendInTheSeriesColours) {
  HourRows(48);
  db.Chart(1, {1, 2, 3});
  ASSERT_TRUE(dbreports::LoadChartColors(db.ctx()));
  // Has to be written before the window opens, since the quality is loaded during its start.
  db.Write("Work\\Compr.000", "80\r\n");
  auto w = Open(48);
  EXPECT_EQ(db.ctx().shell.ChartJpegQuality, 80);  // the window start loads the snapshot quality
  EXPECT_EQ(w->Series[1]->count(), 48);
  EXPECT_EQ(w->Series[2]->count(), 48);
  EXPECT_FALSE(w->Series[3]->isVisible());
  EXPECT_FALSE(w->Series[11]->isVisible());
  EXPECT_EQ(w->Series[0]->color(), QColor(0xFF, 0x00, 0xFF));
  // The panel grows by 14 for each item: three items give 63 + 42 = 105.
  EXPECT_EQ(w->Panel_Legend->height(), 63 + 14 * 3);
  EXPECT_TRUE(w->CaliberGr->isVisible());
  EXPECT_TRUE(w->FileGraf->isEnabled());  // the snapshot window is registered
  EXPECT_EQ(w->Chart_Graf->chart()->titleFont().pixelSize(), 17);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // the time labels' layout pass
  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.size(), w->size());
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("TfGraf_hourly")));
  const QImage chart = w->Chart_Graf->grab().toImage();
  // The lines are matched exactly, while the legend below uses the default tolerance because
  // smoothed text has few pixels of the pure colour.
  EXPECT_GT(NearPixels(chart, qRgb(0xFF, 0x00, 0xFF), 0), 100);  // Vраб, fuchsia
  EXPECT_GT(NearPixels(chart, qRgb(0x00, 0xFF, 0xFF), 0), 100);  // Vстанд, aqua
  const QImage legend = w->RichEdit_Legend->grab().toImage();
  for (QRgb c : {qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0x00, 0x00, 0x80)})
    EXPECT_GT(NearPixels(legend, c), 5) << std::hex << c;
  // Red is not among the three series colours, so a single exact red pixel would mean a legend
  // line drawn in the wrong colour.
  EXPECT_EQ(NearPixels(legend, qRgb(0xFF, 0x00, 0x00), 0), 0);
}

TEST_F(ChartWindow, MasshtabRebuildsScaledBetweenTheFrameLinesWithThePercentColumn) {
  HourRows(24);
  db.Chart(1, {1, 2});
  auto w = Open(24);
  // The 3D view is switched on first so that the check below can show that scaling switches it off
  // again.
  w->CheckBox_Flag3D->click();
  w->CaliberGr->trigger();
  EXPECT_FALSE(w->CaliberGr->isVisible());
  EXPECT_FALSE(w->CheckBox_Flag3D->isChecked());
  // Series 11 is hidden in an unscaled chart and gets one point per row only in the scaled build,
  // so its count together with the percent sign marks the end of the second build.
  ASSERT_TRUE(WaitFor([&] { return w->Series[11]->count() == 24 && w->RichEdit_Legend->toPlainText().contains("% "); }));
  EXPECT_TRUE(w->Series[11]->isVisible());
  // Scaled values reach up to 100, and the axis leaves 10 units of room beyond both 0 and 100.
  EXPECT_EQ(w->Chart_Graf->AxisValue()->min(), -10);
  EXPECT_EQ(w->Chart_Graf->AxisValue()->max(), 110);
  double top = 0;
  for (const QPointF& p : w->Series[0]->points()) top = std::max(top, p.y());
  EXPECT_EQ(top, 100);
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("TfGraf_scaled")));
  EXPECT_EQ(w->grab().size(), w->size());
}

TEST_F(ChartWindow, AFlowClassChartShowsTheChartsOwnLegendWithoutTheMarksPanel) {
  for (int i = 0; i < 4; ++i) db.HourRow(HourAt(i), {{17, "abcdx.oO?xxxxxxx"}});
  db.Chart(6, {});
  auto w = std::make_unique<dbreports::TfGraf>(db.ctx());
  w->resize(1200, 800);
  w->show();
  // Four rows give 48 points in the first series, twelve for each row, so this kind of chart does
  // not draw one point a row as the hourly one does.
  ASSERT_TRUE(WaitFor([&] { return w->Series[0]->count() == 48 && w->Panel_Legend->height() == 119; }));
  EXPECT_FALSE(w->Panel_Marks->isVisible());
  EXPECT_TRUE(w->Chart_Graf->chart()->legend()->isVisible());
  EXPECT_FALSE(w->CaliberGr->isVisible());
  EXPECT_TRUE(w->RichEdit_Legend->toPlainText().contains("Qmax"));
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("TfGraf_flow")));
  EXPECT_GT(NearPixels(w->Chart_Graf->grab().toImage(), qRgb(0, 0, 0xFF), 0), 50);
}

TEST_F(ChartWindow, TheThreeDViewDrawsRibbonsInASmallerPlot) {
  HourRows(24);
  db.Chart(1, {1, 2});
  auto w = Open(24);
  // Taken before the click as the reference for the 3D view. The new plot area is set later by the
  // event loop, which is why the test waits for it to differ.
  const QRectF flat = w->Chart_Graf->chart()->plotArea();
  const QImage before = w->Chart_Graf->grab().toImage();
  w->CheckBox_Flag3D->click();
  EXPECT_TRUE(w->Chart_Graf->Is3D());
  ASSERT_TRUE(WaitFor([&] { return w->Chart_Graf->chart()->plotArea() != flat; }));
  EXPECT_TRUE(w->CheckBox_Turn->isVisible());
  EXPECT_FALSE(w->ScrollBar_Rot->isVisible());
  // The plot has to shrink in both directions, which leaves room for the depth of the ribbons.
  const QRectF deep = w->Chart_Graf->chart()->plotArea();
  EXPECT_LT(deep.width(), flat.width());
  EXPECT_LT(deep.height(), flat.height());
  const QImage after = w->Chart_Graf->grab().toImage();
  EXPECT_NE(before, after);
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("TfGraf_3d")));
  w->CheckBox_Turn->click();
  EXPECT_TRUE(w->ScrollBar_Rot->isVisible());
  // `after` was grabbed before the rotation was touched, so a different picture here comes from
  // the new angle.
  w->ScrollBar_Rot->setValue(90);
  EXPECT_NE(w->Chart_Graf->grab().toImage(), after);
  w->CheckBox_Marks->click();
  EXPECT_TRUE(w->CheckBox_Transp->isVisible());
  EXPECT_TRUE(w->Series[0]->pointLabelsVisible());
  EXPECT_EQ(db.state().MarksOn, 1);
}

// The marks boxes follow their state whatever changed it: a click, or a screen reader's
// toggle action, which changes the state without a click.
TEST_F(ChartWindow, TheMarksBoxesFollowAScreenReadersToggleAsAClick) {
  HourRows(24);
  db.Chart(1, {1, 2});
  // Each entry is one way to change a box; the loop runs the same steps with both and expects the
  // same results.
  const std::function<void(QCheckBox*)> ways[] = {
      [](QCheckBox* b) { b->click(); },
      [](QCheckBox* b) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        // An ASSERT inside a lambda leaves only the lambda. The test goes on, and the state checks
        // after the call then fail as well.
        ASSERT_TRUE(a && a->actionInterface());
        ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      }};
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "click" : "screen reader");
    // The window is new for each pass but the state in `db` is shared, so the steps have to end
    // with both flags back at 0 for the next pass to start clean.
    auto w = Open(24);
    ways[way](w->CheckBox_Marks);
    EXPECT_EQ(db.state().MarksOn, 1);
    // The transparency box is shown only while the marks are on, so the marks have to be ticked
    // first and unticked last.
    EXPECT_TRUE(w->CheckBox_Transp->isVisible());
    EXPECT_TRUE(w->Series[0]->pointLabelsVisible());
    EXPECT_TRUE(w->Series[1]->pointLabelsVisible());
    ways[way](w->CheckBox_Transp);
    EXPECT_EQ(db.state().TranspOn, 1);
    ways[way](w->CheckBox_Transp);
    EXPECT_EQ(db.state().TranspOn, 0);
    ways[way](w->CheckBox_Marks);
    EXPECT_EQ(db.state().MarksOn, 0);
    EXPECT_FALSE(w->CheckBox_Transp->isVisible());
    EXPECT_FALSE(w->Series[0]->pointLabelsVisible());
  }
}

TEST_F(ChartWindow, TheColourWindowShowsItsRowsInItsOrderAndKeepsTheChoice) {
  ASSERT_TRUE(dbreports::LoadChartColors(db.ctx()));
  dbreports::TfColorG w(db.ctx());
  w.show();
  // Index 13 is the stored colour of the first entry; seeing it means that the window's start has
  // filled the boxes. Setting a choice earlier could be undone by that start.
  ASSERT_TRUE(WaitFor([&] { return w.Boxes[0]->currentIndex() == 13; }));
  auto* grid = qobject_cast<QGridLayout*>(w.layout());
  ASSERT_NE(grid, nullptr);
  const char16_t* order[] = {u"Vраб", u"Vстанд", u"Vвнш", u"Vст.внш", u"P", u"T(град.С)", u"Ксжим",
                             u"Ккорр", u"Vобщ", u"Vсум.раб", u"Vсум.ст.", u"Qраб.", u"Qстд.", u"Батарея"};
  // The rows on screen do not follow the numbering of the boxes: row 11 holds box 9, as checked
  // below. Code that takes a grid row for a box index would change the wrong series.
  for (int r = 0; r < 14; ++r) {
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf16(order[r])) << r;
  }
  EXPECT_EQ(grid->itemAtPosition(11, 1)->widget(), w.Boxes[9]);  // "Qраб." is entry 10
  EXPECT_EQ(w.Boxes[1]->currentIndex(), 14);
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfColorG")));
  EXPECT_EQ(w.grab().size(), w.size());
  w.Boxes[0]->setCurrentIndex(9);
  w.accept();
  // The file has one index per line in the order of the boxes, not of the rows. The first line
  // changes from 13 to the new 9, and the second keeps 14.
  EXPECT_TRUE(db.Read("Graph\\ColorG.000").startsWith("9\r\n14\r\n4\r\n"));
}

TEST_F(ChartWindow, TheStyleWindowKeepsDashesWithWidthOne) {
  // The first line is the solid style and the last one the line width. Leaving solid style turns 1
  // into 0 and forces the width from 4 back to 1, while the three lines between stay as they were.
  db.Write("Current\\GrStyle.000", "1\r\n0\r\n1\r\n0\r\n4\r\n");
  dbreports::TfSet_Gr w(db.ctx());
  w.show();
  ASSERT_TRUE(WaitFor([&] { return w.spHeigLine->value() == 4; }));
  EXPECT_TRUE(w.rbSolid->isChecked());
  EXPECT_FALSE(w.chVertic->isChecked());
  EXPECT_TRUE(w.pHeigLine->isVisible());
  w.rbStyleGr->click();
  EXPECT_FALSE(w.pHeigLine->isVisible());
  w.BitBtn_Exit->click();
  EXPECT_EQ(db.Read("Current\\GrStyle.000"), QByteArray("0\r\n0\r\n1\r\n0\r\n1\r\n"));
}

// Просмотр of the set-up window opens the chart window through ShowGraf; its build runs in
// the real wait window TWr_BD (operation 5); the window is closed with ВЫХОД.
TEST(ChartEndToEnd, PreviewOpensTheChartThatTheWaitWindowBuildsOnePointARowAndSeries) {
  ChartDb db;
  for (int i = 0; i < 30; ++i) db.HourRow(HourAt(i), {{9, QString::number(i)}, {13, "0.5"}});
  db.setup().period = {HourAt(0).date(), QTime(0, 0), HourAt(48).date(), QTime(0, 0)};
  db.Write("Current\\graph.000", "01.03.2024\r\n00:00:00\r\n03.03.2024\r\n00:00:00\r\n");
  auto ui = std::make_unique<testsupport::OpeningUi>(db.ctx());
  db.ctx().SetUi(std::move(ui));
  QWidget owner;
  dbreports::ChartWindows windows(db.ctx(), owner);
  auto& main = db.ctx().Part<shell::MainHooks>();
  // The wait window opened below is the real one, so the operation it is to run has to be supplied
  // separately through this hook.
  main.RunWrBDOperation = [&db](quint8 op) { database::RunWrBDOperation(db.ctx(), op); };
  main.FormOpeners.insert(QStringLiteral("TWr_BD"), [&db, &owner](int op) {
    QPointer<shell::TWr_BD> w;
    shell::OpenModal(w, shell::FrontWindow(&owner), db.ctx(), quint8(op));
  });

  int step = 0;
  int points1 = -1, points2 = -1, points3 = -1;
  bool sawWait = false;
  QElapsedTimer clock;
  clock.start();
  // ShowMakeGrafMK does not return until its window is closed, so the test cannot act after
  // calling it. The timer keeps firing inside the nested modal loops and does the clicking from
  // there.
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* front = QApplication::activeModalWidget();
    // After 15 seconds each tick rejects the front dialog, so nested windows close one after
    // another and the blocked call can return. `step` then stays below 3 and the test fails.
    if (clock.elapsed() > 15000) {  // never hang: close whatever is open
      if (auto* d = qobject_cast<QDialog*>(front)) d->reject();
      return;
    }
    if (front && front->objectName() == "TWr_BD") sawWait = true;
    if (step == 0) {
      auto* setup = qobject_cast<dbreports::TfMakeGrafMK*>(front);
      // The front window may still be filling its list; returning leaves `step` unchanged, so the
      // same check is repeated 20 ms later.
      if (!setup || setup->CheckListBox_Par->count() != 10) return;
      setup->CheckListBox_Par->item(0)->setCheckState(Qt::Checked);
      // Entries 0 and 4 are the two parameters for which the rows have values. They become series
      // 0 and 1, and series 2 has to stay empty.
      setup->CheckListBox_Par->item(4)->setCheckState(Qt::Checked);
      setup->BitBtn_WinGr->click();
      step = 1;
    } else if (step == 1) {
      auto* graf = qobject_cast<dbreports::TfGraf*>(front);
      // The chart is at the front before its data is complete, so both the points and the legend
      // have to be there before the counts are taken.
      if (!graf || graf->Series[0]->count() == 0 || graf->RichEdit_Legend->toPlainText().isEmpty()) return;
      points1 = int(graf->Series[0]->count());
      points2 = int(graf->Series[1]->count());
      points3 = int(graf->Series[2]->count());
      graf->N1->trigger();
      step = 2;
    } else if (step == 2) {
      auto* setup = qobject_cast<dbreports::TfMakeGrafMK*>(front);
      if (!setup) return;
      setup->BitBtn_Esc->click();
      step = 3;
    }
  });
  driver.start(20);
  database::ShowMakeGrafMK(db.ctx(), 1);
  driver.stop();
  // Reached only if the set-up window, the chart and the set-up window again each came to the
  // front in turn.
  EXPECT_EQ(step, 3);
  EXPECT_TRUE(sawWait);
  EXPECT_EQ(points1, 30);
  EXPECT_EQ(points2, 30);
  EXPECT_EQ(points3, 0);
  EXPECT_EQ(db.ctx().Part<shell::WrBDState>().WrBDOp, 5);
  // The period was not edited, so going through both windows has to leave the stored file as it
  // was.
  EXPECT_EQ(db.Read("Current\\graph.000"), QByteArray("01.03.2024\r\n00:00:00\r\n03.03.2024\r\n00:00:00\r\n"));
}

// A person who chooses as soon as the set-up window shows gets the chart of that choice: the
// window's start has run before its first input and leaves the archive, the tick and the
// period alone; the chart draws the rows of that period.
TEST(ChartEndToEnd, AChoiceMadeAsTheSetUpWindowShowsIsWhatTheChartDraws) {
  ChartDb db;
  for (int i = 0; i < 30; ++i) db.HourRow(HourAt(i), {{9, QString::number(i)}});
  db.Write("Current\\graph.000", "01.03.2024\r\n00:00:00\r\n03.03.2024\r\n00:00:00\r\n");
  db.ctx().SetUi(std::make_unique<testsupport::OpeningUi>(db.ctx()));
  QWidget owner;
  dbreports::ChartWindows windows(db.ctx(), owner);
  auto& main = db.ctx().Part<shell::MainHooks>();
  main.FormOpeners.insert(QStringLiteral("TWr_BD"), [&db](int op) { database::RunWrBDOperation(db.ctx(), quint8(op)); });
  // Starts from the daily archive so that the click on the hourly button is a real change; the
  // value 1 checked at the end shows that the click won.
  dbreports::ChartKind(db.ctx()) = 2;  // the caller's archive: daily

  int points = -1;
  QElapsedTimer clock;
  clock.start();
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* graf = qobject_cast<dbreports::TfGraf*>(QApplication::activeModalWidget());
    if (!graf) return;
    if (clock.elapsed() > 15000) {  // never hang
      graf->reject();
      return;
    }
    // A filled title marks a finished build. The test on `points` makes the later ticks do
    // nothing, so the count is read and the window closed only once.
    if (db.plot().Title.isEmpty() || points >= 0) return;
    points = int(graf->Series[0]->count());
    graf->N1->trigger();
  });
  driver.start(20);
  dbreports::TfMakeGrafMK setup(db.ctx(), &owner);
  setup.show();
  // There is deliberately no wait between show and this click: a start that ran late would reset
  // the choices, and the checks at the end would catch it.
  setup.RadioGroup_SelArc->button(0)->click();  // Часовой
  ASSERT_EQ(setup.CheckListBox_Par->count(), 10);
  setup.CheckListBox_Par->item(0)->setCheckState(Qt::Checked);
  setup.DateTimePicker_EndDate->setDate(QDate(2024, 3, 2));  // up to 02.03.2024 00:00: 25 hours
  setup.BitBtn_WinGr->click();
  // The set-up window was opened with show and is not modal, so no active modal widget means that
  // the chart is gone. This has to hold before `setup` leaves scope.
  EXPECT_TRUE(WaitFor([&] { return points >= 0 && !QApplication::activeModalWidget(); }, 15000));
  driver.stop();
  // Hours from 01.03 00:00 to 02.03 00:00 with both ends make 25 rows. All 30 stored rows fit into
  // the period from graph.000, so 30 here would mean that the edited end date was lost.
  EXPECT_EQ(points, 25);
  EXPECT_EQ(dbreports::ChartKind(db.ctx()), 1);
  EXPECT_EQ(setup.CheckListBox_Par->item(0)->checkState(), Qt::Checked);
  ASSERT_FALSE(db.plot().Title.isEmpty());
  EXPECT_TRUE(db.plot().Title[0].contains(QStringLiteral(u"по 02.03.2024 00:00"))) << db.plot().Title[0].toStdString();
}

}  // namespace
