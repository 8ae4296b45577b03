/*
 * Drives the two outputs of the chart window, printing to a PDF file and the JPEG snapshot,
 * through the real widgets while the test answers the dialogs. The fixture fills 24 hourly rows,
 * registers the outputs, shows the chart and waits until it is drawn. The tests then trigger its
 * actions and check the files left on disk, the messages and questions recorded by the UI port,
 * and the quality kept in the shared context. The UI port and the form openers have to be in place
 * before the chart is shown, since its build goes through them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include "database/bdmesk_openers.h"
#include "database/db_start_steps.h"
#include "dbreports/chart_fixture.h"
#include "dbreports/chart_output/chart_jpeg.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/ui/chart_output_windows.h"
#include "dbreports/ui/graf_window.h"
#include "dbreports/ui/save_g_window.h"
#include "platform/ui/qt_printer.h"
#include "shell/main_hooks.h"
#include "support/pty_pair.h"
#include "support/opening_ui.h"

namespace {

using charttest::ChartDb;
using charttest::HourAt;

// Qt Print Support printing to a PDF file, as when no printer is installed.
class PdfOnlyPrinter : public platform::QtPrinterPort {
 public:
  QStringList PrinterNames() override { return {}; }
};

class PdfDialogs : public platform::PrintDialogPort {
 public:
  // Only the PDF path gets an answer here; the page range and printer questions return nullopt, so
  // neither offers the print run a choice.
  std::optional<platform::PageRange> AskPageRange(int, int, int, int) override { return std::nullopt; }
  QString AskPdfPath(const QString&) override { return path; }
  std::optional<QString> AskPrinter(const QStringList&, const QString&) override { return std::nullopt; }
  QString path;
};

// The chart window over the program's own tables (SQLite files through the table layer) with
// its outputs registered; the save dialog answers what the test chose.
class ChartOutput : public ::testing::Test {
 protected:
  ChartOutput() {
    auto ui = std::make_unique<testsupport::OpeningUi>(db.ctx());
    // Ownership moves to the context on the next line, so this raw pointer is valid only while the
    // context keeps this UI.
    port = ui.get();
    db.ctx().SetUi(std::move(ui));
    db.ctx().Part<shell::MainHooks>().FormOpeners.insert(
        QStringLiteral("TWr_BD"), [this](int op) { database::RunWrBDOperation(db.ctx(), quint8(op)); });
    outputs = std::make_unique<dbreports::ChartOutputWindows>(db.ctx(), owner);
    // Assigned after the output windows are constructed, so this answer is the one left in the
    // hook. It records the folder offered and returns whatever `chosen` holds when the button is
    // clicked.
    db.ctx().Part<dbreports::ChartJpegHooks>().AskJpegName = [this](const QString& folder) {
      asked << folder;
      return chosen;
    };
    // The three columns repeat with different periods so that their lines differ: row 8 gets 10 +
    // 1 = 11, 20 + 3 = 23 and 8.
    for (int i = 0; i < 24; ++i)
      db.HourRow(HourAt(i), {{9, QString::number(10 + i % 7)}, {10, QString::number(20 + i % 5)}, {11, QString::number(i)}});
    db.Chart(1, {1, 2, 3});
    EXPECT_TRUE(dbreports::LoadChartColors(db.ctx()));
    chart = std::make_unique<dbreports::TfGraf>(db.ctx());
    chart->resize(1000, 700);
    chart->show();
    // The points and the legend are both awaited because either may be filled first. EXPECT is
    // used since a constructor cannot take the early return of ASSERT.
    EXPECT_TRUE(WaitFor([&] { return chart->Series[0]->count() == 24 && !chart->RichEdit_Legend->toPlainText().isEmpty(); }, 8000));
  }
  QWidget* panel() { return chart->findChild<QWidget*>(QStringLiteral("Panel_WinGraf")); }
  // Сохранить in the snapshot window at the quality, the name chosen; true once the picture
  // was taken (Panel_Marks back).
  bool Save(const QString& name, int quality) {
    chosen = name;
    dbreports::TfSaveG save(db.ctx(), chart.get());
    // Lets the window's own start put the stored quality into the spin box first; otherwise it
    // could overwrite the value set below. The result is ignored, so a timeout only costs 200 ms.
    WaitFor([&] { return save.SpinEdit_Compr->value() == db.ctx().shell.ChartJpegQuality; }, 200);
    save.SpinEdit_Compr->setValue(quality);
    save.BitBtn_Yes->click();
    // Read straight after the click, before events run again, which is the only moment the hidden
    // panel can be seen. A true result below means that the panel came back, not that a file was
    // written: the unwritable folder gets true as well.
    marksHiddenWhileSaving = chart->Panel_Marks->isHidden();
    return WaitFor([&] { return !chart->Panel_Marks->isHidden(); }, 3000);
  }
  QString Home(const QString& rel) { return db.ctx().Path(rel); }

  // Members are destroyed in reverse order, so the chart and the output windows go before the
  // owner widget and the database whose context they use.
  ChartDb db;
  testsupport::OpeningUi* port = nullptr;
  QWidget owner;
  std::unique_ptr<dbreports::ChartOutputWindows> outputs;
  std::unique_ptr<dbreports::TfGraf> chart;
  QString chosen;
  QStringList asked;
  bool marksHiddenWhileSaving = false;
};

TEST_F(ChartOutput, PrintingToAPdfFileShowsTheLegendHeaderAndTheTickedRowsInListOrder) {
  EXPECT_TRUE(chart->printGraph->isEnabled());
  auto& access = db.ctx().Part<platform::PrinterAccess>();
  access.printer = std::make_unique<PdfOnlyPrinter>();
  auto dialogs = std::make_unique<PdfDialogs>();
  dialogs->path = Home(QStringLiteral("Graph\\chart.pdf"));
  // The path is copied here because `dialogs` is empty after the move below.
  const QString pdf = dialogs->path;
  access.dialogs = std::move(dialogs);
  chart->printGraph->trigger();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(port->messages.last().contains(QDir::toNativeSeparators(pdf)));
  // Read back with poppler's pdftotext.
  QProcess p;
  // Needs pdftotext on the search path; if it cannot start, waitForFinished returns false and the
  // test stops. The final "-" sends the text to standard output.
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  QStringList lines;
  for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (!l.simplified().isEmpty()) lines << l.simplified();
  // Both sides are simplified, so column padding does not count. Four lines are expected for a
  // chart of three items.
  QStringList legend;
  for (const polling::ColouredLine& l : db.plot().Legend.Lines()) legend << l.text.simplified();
  ASSERT_EQ(legend.size(), 4);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 4), legend);  // the legend lines lie above the chart's top
}

TEST_F(ChartOutput, TheSnapshotIsThePanelItselfAtTheChosenQualityAndTheMarksPanelReturns) {
  ASSERT_TRUE(Save(Home(QStringLiteral("Graph\\low")), 5));
  EXPECT_TRUE(marksHiddenWhileSaving);
  ASSERT_TRUE(Save(Home(QStringLiteral("Graph\\high.jpg")), 100));
  // Two equal entries: the name was asked for once per save, each time with the Graph folder. The
  // first name gains ".jpg", the second already has it and is not extended again.
  EXPECT_EQ(asked, QStringList(2, Home(QStringLiteral("Graph\\"))));
  const QString low = Home(QStringLiteral("Graph\\low.jpg")), high = Home(QStringLiteral("Graph\\high.jpg"));
  for (const QString& f : {low, high}) {
    QImageReader reader(f);
    EXPECT_EQ(reader.format(), "jpeg") << f.toStdString();
    EXPECT_EQ(reader.read().size(), panel()->size()) << f.toStdString();
  }
  EXPECT_GT(QFileInfo(high).size(), QFileInfo(low).size());
  EXPECT_EQ(db.ctx().shell.ChartJpegQuality, 100);
  QFile q(Home(QStringLiteral("Work\\Compr.000")));
  ASSERT_TRUE(q.open(QIODevice::ReadOnly));
  // The file holds the quality of the last save only, not of both.
  EXPECT_EQ(q.readAll(), QByteArray("100\r\n"));
  EXPECT_TRUE(port->questions.isEmpty());
}

TEST_F(ChartOutput, AnExistingJpegIsAskedAboutByExactlyItsNameAndNoWritesNothing) {
  ASSERT_TRUE(Save(Home(QStringLiteral("Graph\\x")), 50));
  const QString x = Home(QStringLiteral("Graph\\x.jpg"));
  QFile f(x);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Known content replaces the picture, so any later write to the file would show.
  f.write("old");
  f.close();
  port->confirmAnswer = false;
  for (const QString& name : {Home(QStringLiteral("Graph\\x")), x}) {
    port->questions.clear();
    chosen = name;
    dbreports::TfSaveG save(db.ctx(), chart.get());
    save.SpinEdit_Compr->setValue(70);
    save.BitBtn_Yes->click();
    EXPECT_EQ(port->questions, QStringList{QStringLiteral(u"Файл \"") + x + QStringLiteral(u"\"уже существует, перезаписать?")});
    EXPECT_FALSE(chart->Panel_Marks->isHidden());
  }
  // The condition is never true, so this runs the event loop for the full 400 ms and gives a
  // delayed snapshot time to appear before the file is read.
  WaitFor([] { return false; }, 400);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));
  // 50 comes from the first, accepted save; the refused attempts at 70 must not reach the stored
  // quality.
  EXPECT_EQ(db.ctx().shell.ChartJpegQuality, 50);  // Compr.000 untouched
}

// The dot in "a.b" belongs to the folder and must not be taken for the start of an extension:
// "a.b/x" has to become "a.b/x.jpg".
TEST_F(ChartOutput, AFolderWithADotKeepsItsPathAndAnUnwritableFileIsReportedWithItsPath) {
  QDir().mkpath(Home(QStringLiteral("a.b")));
  ASSERT_TRUE(Save(Home(QStringLiteral("a.b/x")), 60));
  EXPECT_TRUE(QImageReader(Home(QStringLiteral("a.b/x.jpg"))).canRead());
  const QString missing = Home(QStringLiteral("no_such_folder/y.jpg"));
  port->messages.clear();
  ASSERT_TRUE(Save(Home(QStringLiteral("no_such_folder/y")), 60));
  EXPECT_FALSE(QFile::exists(missing));
  ASSERT_EQ(port->messages.size(), 1);
  EXPECT_TRUE(port->messages[0].contains(missing)) << port->messages[0].toStdString();
}

TEST_F(ChartOutput, TheSnapshotWindowStartsAtTheQualityAndFileGrafOpensIt) {
  db.ctx().shell.ChartJpegQuality = 37;
  dbreports::TfSaveG save(db.ctx(), chart.get());
  EXPECT_TRUE(WaitFor([&] { return save.SpinEdit_Compr->value() == 37; }, 8000));
  EXPECT_EQ(save.SpinEdit_Compr->accessibleName(), QStringLiteral(u"компрессия (5..100)"));
  EXPECT_EQ(save.BitBtn_Yes->accessibleName(), QStringLiteral(u"Сохранить"));
  EXPECT_EQ(save.BitBtn_No->accessibleName(), QStringLiteral(u"Отмена"));
  EXPECT_TRUE(chart->FileGraf->isEnabled());
  // ФАЙЛ asks for the window by name; the test answers the modal window at once.
  QTimer::singleShot(0, [] {
    if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
  });
  chart->FileGraf->trigger();
  EXPECT_TRUE(port->opened.contains(QStringLiteral("TfSaveG:0")));
}

}  // namespace
