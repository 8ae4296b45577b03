/*
 * Checks the window that saves a report as CSV, from its captions and keys to a complete run that
 * writes the file. The fixture prepares a database, a fixed clock, the report controls and a save
 * dialog that answers by itself, so that titles and file names are predictable. A save goes from
 * the button to the name hook, then to the progress window opened by name, which runs the report
 * and writes each line both to the report and to the CSV file. The tests compare the bytes on
 * disk, the recorded messages and the dialog result.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../report_db.h"
#include "database/db_register.h"
#include "dbreports/csv/csv_line.h"
#include "dbreports/lists/cor_head_bd.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/ui/csv_window.h"
#include "params/correct_record.h"
#include "polling/packs/tuning_file.h"
#include "reports/bd_report_hooks.h"
#include "reports/page_geom.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "reports/ui/report_windows.h"
#include "shell/codec1251.h"
#include "support/opening_ui.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"

namespace {

using namespace dbreportstest;

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The condition is evaluated once more after the loop, so a change made by the last batch of
  // events still counts even if the time has run out.
  return done();
}

// Follows from the fixture's settings: the type and serial number texts, the two date pickers and
// the fixed clock. Changing one of them there means changing this line too.
const char16_t* const kTitle =
    u"/суточ.архив*кор.* ТАВО-1.01 N 000815/период* с 01.03.2024 по 31.03.2024 Составлен:26.12.2024 10:15:30/";

// The report window of corrector t000815 over a database (SQLite through Qt SQL) set to the
// daily statistics of March 2024 in database mode, the program's windows opened by name, and a
// save dialog that answers Stat_CSV\rep.
class CsvWindow : public ::testing::Test, public ReportDb {
 protected:
  CsvWindow() {
    auto port = std::make_unique<testsupport::OpeningUi>(ctx());
    ui = port.get();
    ctx().SetUi(std::move(port));
    // The fixed time appears twice in the results: as "26.12.2024 10:15:30" in the title and as
    // "d241226" in the proposed file name t000815_d241226.
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 26), QTime(10, 15, 30))));
    ctx().Part<polling::TuningOptions>().CsvDelim = u';';
    ctx().Part<reports::PageSetupState>().LangRep = 2;
    for (R::Id id : {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton6}) rec().SetRadio(id);
    rec().SetChecked(R::CheckBox_PrintBD, true);
    rec().SetText(R::DBText_TypeMesk, QStringLiteral(u"ТАВО-1.01"));
    rec().SetText(R::DBText_SerNum, QStringLiteral("000815"));
    rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("31.03.2024"));
    ReportOn(QStringLiteral("t000815"));
    auto& report = ctx().Part<reports::ReportHooks>();
    // Keeps the name the program proposed and answers with a path that has no extension; the save
    // test then finds the file as rep.csv.
    report.AskSaveFile = [this](const reports::SaveAsk& ask) {
      proposed << ask.proposed;
      return Path(QStringLiteral("Stat_CSV\\rep"));
    };
    // The run without the database preparation: the report window's own opening step.
    report.PrepareBdReport = nullptr;
  }
  template <class W>
  W* Child(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
  }

  testsupport::OpeningUi* ui = nullptr;
  QStringList proposed;
  QWidget owner;
  // These initializers run before the constructor body, so whatever the body sets in the context
  // and its hooks comes after both window sets are registered. The owner is declared first because
  // both take it.
  reports::ReportWindows reportWindows{ctx(), owner};
  dbreports::CsvWindows csvWindows{ctx(), owner};
};

TEST_F(CsvWindow, ShowsItsCaptionsAndIsReadByThem) {
  dbreports::TfCSV w(ctx());
  w.show();
  QTest::qWait(20);
  auto* title = Child<QLabel>(w, "Label1");
  auto* totals = Child<QCheckBox>(w, "CheckBox_Result");
  auto* yes = Child<QPushButton>(w, "BitBtn_Yes");
  auto* no = Child<QPushButton>(w, "BitBtn_No");
  ASSERT_TRUE(title && totals && yes && no);
  EXPECT_EQ(title->text(), QStringLiteral(u"Сохранить отчет в формате \"*.csv\""));
  EXPECT_EQ(totals->text(), QStringLiteral(u"Строка итогов"));
  EXPECT_TRUE(totals->isChecked());
  EXPECT_EQ(ScreenReaderText(yes, QAccessible::Name), QStringLiteral(u"Сохранить"));
  EXPECT_EQ(ScreenReaderText(no, QAccessible::Name), QStringLiteral(u"Отмена"));
  EXPECT_EQ(ScreenReaderText(totals, QAccessible::Name), QStringLiteral(u"Строка итогов"));
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  const QImage shot = w.grab().toImage();
  // The size is compared exactly, so a change to the window's layout or margins shows up here.
  EXPECT_EQ(shot.size(), QSize(280, 104));
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfCSV")));

  // The key goes to the check box, not to the window, so this also checks that Esc reaches the
  // dialog from a focusable child.
  QTest::keyClick(totals, Qt::Key_Escape);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_TRUE(proposed.isEmpty()) << "Esc asks for no file";
}

TEST_F(CsvWindow, TheReportWindowsMenuItemOpensItWhileTheWindowsLive) {
  ctx().shell.ProgEdition = 1;
  // The window's labels show the registry's row as it opens: with no corrector in the
  // parameters window, the first of the registry as the database lists it.
  database::RegisterDatabase(ctx());
  ctx().Part<params::CorrectRecord>().SetText(params::StaticText1, QString());
  Registry(QStringLiteral("t000815"), {{database::mesk::kSerialNum, QStringLiteral("000815")},
                                       {database::mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
  reports::PrintKuInit(ctx());
  EXPECT_EQ(rec().Text(R::DBText_IdCor), QStringLiteral("t000815"));
  EXPECT_TRUE(rec().Enabled(R::fExcel_csv));
  ui->opened.clear();
  // An empty opener under this name keeps a modal window from blocking the test; the request is
  // still seen in `opened`.
  ctx().Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TfCSV"), [](int) {});
  reports::PrintKuMenu(ctx(), R::fExcel_csv);
  EXPECT_EQ(ui->opened, QStringList{QStringLiteral("TfCSV:0")});
}

// The whole road: "Сохранить", the file chosen through the port, the report run by
// ShowWaitPr in the progress window, the file closed and the message; with "Строка итогов"
// and without it. The statistics column header and a total line are stand-ins written the
// way the statistics builders write theirs.
TEST_F(CsvWindow, SaveRunsTheReportIntoTheFileAndTellsItWasWritten) {
  const QString head = QStringLiteral(u"|ном.|Дата      |Справка|");
  const QString total = QStringLiteral(u"|итог|--        |       |");
  auto& csv = ctx().Part<dbreports::ReportCsvHooks>();
  // Stands in for the statistics builder and writes each line twice, to the report without
  // condition and to the CSV only while that file is open. The total line also needs the totals
  // box. It captures locals by reference, so it must not be called after this test body ends.
  ctx().Part<reports::BdReportHooks>().PrStatColHeader = [&] {
    reports::WrRepLine(ctx(), head);
    // The leading bar is dropped and each later bar becomes the delimiter, with padding kept:
    // "|ном.|Дата      |Справка|" gives "ном.;Дата      ;Справка;".
    if (dbreports::CsvOpen(csv)) csv.WrCsvLine(dbreports::RepLineToCsv(head, u';'));
    reports::WrRepLine(ctx(), total);
    if (dbreports::CsvTotalsOn(csv)) csv.WrCsvLine(dbreports::RepLineToCsv(total, u';'));
  };
  const QString path = Path(QStringLiteral("Stat_CSV\\rep.csv"));
  const QString title = QString::fromUtf16(kTitle);
  // The corrector heading goes to the file as one field, after the title.
  const QString heading = dbreports::CorHeadLinesBD(ctx()).join(u' ');
  // Both passes write to the same path. The second expects a file without the total line, so it
  // also shows that the old content is replaced and not appended to.
  for (const bool totals : {true, false}) {
    SCOPED_TRACE(totals);
    ui->messages.clear();
    ui->opened.clear();
    dbreports::TfCSV w(ctx());
    w.show();
    Child<QCheckBox>(w, "CheckBox_Result")->setChecked(totals);
    Child<QPushButton>(w, "BitBtn_Yes")->click();
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // `proposed` is not cleared between the passes, so value(0) is the name from the first pass in
    // both.
    EXPECT_EQ(proposed.value(0), QStringLiteral("t000815_d241226"));
    EXPECT_TRUE(ui->opened.contains(QStringLiteral("TWaitPr:1")));

    const QString totalCsv = totals ? QStringLiteral(u"итог;--        ;       ;\r\n") : QString();
    // The title is expected twice, as the first and the last line, with the heading, the column
    // header and the optional total between them. The comparison is on cp1251 bytes, so line ends
    // and padding count.
    EXPECT_EQ(Read(QStringLiteral("Stat_CSV\\rep.csv")),
              shell::ToCp1251(title + QStringLiteral("\r\n") + heading + QStringLiteral(u"\r\nном.;Дата      ;Справка;\r\n") +
                              totalCsv + title +
                              QStringLiteral("\r\n")));
    EXPECT_EQ(ui->messages, QStringList{QStringLiteral(u"Файл \"") + QDir::toNativeSeparators(path) +
                                        QStringLiteral(u"\" ЗАПИСАН")});
    EXPECT_TRUE(rec().RichEdit1Lines.Lines().isEmpty()) << "no preview of a CSV run";
    const QStringList report = shell::FromCp1251(Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    // The total line stays in the report in both passes; the check box affects only the CSV.
    EXPECT_TRUE(report.contains(head) && report.contains(total)) << "the report keeps its lines";
    EXPECT_FALSE(ctx().Part<reports::ReportState>().RepCsvOpen);
  }
}

TEST_F(CsvWindow, AFileThatCannotBeCreatedStartsNoReport) {
  ctx().Part<reports::ReportHooks>().AskSaveFile = [this](const reports::SaveAsk&) {
    return Path(QStringLiteral("Stat_CSV\\missing\\rep"));
  };
  dbreports::TfCSV w(ctx());
  w.show();
  // Return is sent to the check box, so the save has to start from the keyboard without focus on
  // the button. The folder "missing" does not exist, so the file cannot be created.
  QTest::keyClick(Child<QCheckBox>(w, "CheckBox_Result"), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(ui->messages.size(), 1);
  EXPECT_TRUE(ui->messages.value(0).startsWith(QStringLiteral(u"Невозможно создать файл ")));
  EXPECT_FALSE(ui->opened.contains(QStringLiteral("TWaitPr:1")));
  // RepDay is where the save test finds the report's lines; its absence shows that the run never
  // began writing.
  EXPECT_FALSE(Exists(QStringLiteral("RepDay")));
}

}  // namespace
