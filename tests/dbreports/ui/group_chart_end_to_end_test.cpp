/*
 * Drives a group chart from its set-up window to a drawn chart in one pass, with real windows over
 * a small test database. The test stores three hours for two correctors, fills in the set-up and
 * clicks preview. A timer then acts as the user inside the nested windows: it presses the continue
 * button of the selection and inspects and closes the chart. What it saw goes into a SeenChart,
 * which the test body checks only after the wait ends, since the chart window has been told to
 * close by then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "../group_fixture.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_items.h"
#include "dbreports/charts/chart_state.h"
#include "dbreports/ui/chart_output_windows.h"
#include "dbreports/ui/chart_windows.h"
#include "dbreports/ui/graf_window.h"
#include "dbreports/ui/make_graf_gr_window.h"
#include "dbreports/ui/select_bd_window.h"
#include "support/pty_pair.h"
#include "support/opening_ui.h"
#include "support/screenshot.h"

namespace {

using namespace dbreportstest;

// Counts the pixels whose red, green and blue differences from the colour add up to at most 40, so
// slightly blended edges of drawn text still count. For 200,0,0 a pixel of 180,10,10 is counted
// (20 + 10 + 10 = 40) and one of 180,10,11 is not.
int NearPixels(const QImage& image, QRgb colour) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // The comparison binds looser than the additions and is evaluated before +=, so each pixel
      // adds 1 or 0, not its distance.
      n += std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) + std::abs(qBlue(p) - qBlue(colour)) <= 40;
    }
  return n;
}

// What the chart window showed once its first build was drawn.
struct SeenChart {
  bool seen = false;
  // Starts true so that the later check holds only if the timer handler really looked and found no
  // visible selection window.
  bool selectionOpen = true;
  // One entry for each series of the chart: its number of points, or -1 if the series is hidden.
  QList<int> counts;
  QSize panel, shot;
  QString legend;
  int colour1 = 0, colour2 = 0;
};

// Просмотр of the group chart set-up over a group whose correctors' tables the program made
// (SQLite through Qt SQL): the group selection collects, "ПРОДОЛЖИТЬ" opens the chart, which is
// drawn from the selection grid, and the selection window is closed after the build.
class GroupChartEndToEnd : public ::testing::Test, public GroupDb {};

TEST_F(GroupChartEndToEnd, PreviewCollectsTheGroupAndTheChartDrawsOnePointASlotAndSeries) {
  Corrector("t000001", "000001", "B1");
  Corrector("t000002", "000002", "B2");
  Group({"t000001", "t000002"});
  // Three hours in both correctors give three slots on the time axis. The second value differs by
  // hour only in t000001, so the group sum rises from 15 to 17 and the first and last slots can be
  // told apart.
  for (int h = 10; h <= 12; ++h) {
    const QDateTime t(QDate(2024, 3, 1), QTime(h, 0), Qt::UTC);
    HourRec("t000001", t, {"1", QString::number(h), "0", "0", "1", QString::number(h)});
    HourRec("t000002", t, {"2", "5", "0", "0", "2", "5"});
  }
  auto ui = std::make_unique<testsupport::OpeningUi>(ctx());
  // Ownership moves to the context on the next line; the raw pointer is kept to read the opened
  // windows and messages later.
  testsupport::OpeningUi* port = ui.get();
  ctx().SetUi(std::move(ui));
  QWidget owner;
  dbreports::GroupWindows groupWindows(ctx(), owner);
  dbreports::ChartWindows chartWindows(ctx(), owner);
  dbreports::ChartOutputWindows outputWindows(ctx(), owner);
  ASSERT_TRUE(dbreports::LoadChartColors(ctx()));

  dbreports::TfMakeGrafGr setup(ctx(), 1);
  setup.show();
  // The start of the window sets kind 2 and source 1. Waiting for both keeps the choices below
  // from being made before those defaults are in place.
  ASSERT_TRUE(WaitFor([&] { return dbreports::ChartKind(ctx()) == 2 && dbreports::ChartSource(ctx()) == 1; }, 4000));
  setup.RadioGroup_SelArc->button(0)->click();
  setup.ComboBox_NameGr->setEditText(QStringLiteral(u"Юг"));
  setup.DateTimePicker_BegDate->setDate(QDate(2024, 3, 1));
  setup.DateTimePicker_BegTime->setTime(QTime(10, 0));
  setup.DateTimePicker_EndDate->setDate(QDate(2024, 3, 1));
  setup.DateTimePicker_EndTime->setTime(QTime(12, 0));
  // List rows count from 0, while the parameter numbers used for colours count from 1: rows 1 and
  // 4 are parameters 2 and 5.
  setup.CheckListBox_Par->item(1)->setCheckState(Qt::Checked);
  setup.CheckListBox_Par->item(4)->setCheckState(Qt::Checked);

  // The nested modal windows are driven from a timer: "ПРОДОЛЖИТЬ" once it shows, and the
  // chart window looked at and closed once its legend is written.
  SeenChart seen;
  // The timer goes on firing while the selection collects, so this flag limits the continue button
  // to one click.
  bool continued = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* sel = qobject_cast<dbreports::TfSelectBD*>(w); sel && sel->isVisible() && !continued) {
        auto* next = sel->findChild<QToolButton*>(QStringLiteral("sbNext"));
        if (next && next->isVisible()) {
          continued = true;
          // The click is queued, so this handler returns before whatever the click opens begins to
          // run. With the button as context, the call is dropped if the button is destroyed first.
          QTimer::singleShot(0, next, &QToolButton::click);
        }
      }
      auto* chart = qobject_cast<dbreports::TfGraf*>(w);
      if (!chart || !chart->isVisible() || seen.seen || chart->RichEdit_Legend->toPlainText().isEmpty()) continue;
      // Set before the processEvents call below, which can let the timer fire again and re-enter
      // this handler; a second pass then skips the chart.
      seen.seen = true;
      for (QLineSeries* s : chart->Series) seen.counts << (s->isVisible() ? int(s->count()) : -1);
      seen.selectionOpen = false;
      for (QWidget* other : QApplication::topLevelWidgets())
        if (qobject_cast<dbreports::TfSelectBD*>(other) && other->isVisible()) seen.selectionOpen = true;
      chart->resize(1000, 700);
      // Lets the resize and its layout take effect before the sizes and pictures are taken.
      QCoreApplication::processEvents();
      seen.panel = chart->findChild<QWidget*>(QStringLiteral("Panel_WinGraf"))->size();
      seen.shot = chart->grab().size();
      SaveScreenshot(*chart, QStringLiteral("TfGraf_group_end_to_end"));
      seen.legend = chart->RichEdit_Legend->toPlainText();
      const QImage legend = chart->RichEdit_Legend->grab().toImage();
      seen.colour1 = NearPixels(legend, dbreports::ChartColorRgb(dbreports::GroupSeriesColor(ctx(), 2)));
      seen.colour2 = NearPixels(legend, dbreports::ChartColorRgb(dbreports::GroupSeriesColor(ctx(), 5)));
      // Closing is queued too, so the chart is not closed while this loop still works with it.
      QTimer::singleShot(0, chart, &QDialog::reject);
    }
  });
  // Started ahead of the click, because the nested windows can hold up its return and need the
  // driver already running.
  driver.start(20);
  setup.BitBtn_WinGr->click();
  ASSERT_TRUE(WaitFor([&] { return seen.seen; }, 20000)) << port->messages.join(" / ").toStdString();
  driver.stop();
  EXPECT_TRUE(port->opened.contains(QStringLiteral("TfSelectBD:0")));
  EXPECT_FALSE(seen.selectionOpen);
  const int slotCount = 3;
  // The two ticked parameters take series 0 and 1 in list order, not the series of their row
  // numbers. Series 2 to 10 must be hidden; 11 and 12 are not checked.
  ASSERT_EQ(seen.counts.size(), 13);
  EXPECT_EQ(seen.counts[0], slotCount);
  EXPECT_EQ(seen.counts[1], slotCount);
  for (int n = 2; n < 11; ++n) EXPECT_EQ(seen.counts[n], -1) << n;
  EXPECT_TRUE(seen.legend.contains(QStringLiteral(u"Vстд"))) << seen.legend.toStdString();
  EXPECT_TRUE(seen.legend.contains(QStringLiteral(u"Vсум.раб"))) << seen.legend.toStdString();
  EXPECT_EQ(seen.shot, QSize(1000, 700));
  EXPECT_GT(seen.colour1, 5);
  EXPECT_GT(seen.colour2, 5);
  // The group sums: 10 + 5 .. 12 + 5 standard volume.
  EXPECT_TRUE(seen.legend.contains(QStringLiteral("|15.0 * 01.03.2024 10:00"))) << seen.legend.toStdString();
  EXPECT_TRUE(seen.legend.contains(QStringLiteral("|17.0 * 01.03.2024 12:00"))) << seen.legend.toStdString();
}

}  // namespace
