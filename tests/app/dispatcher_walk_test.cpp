// A newcomer's run of the dispatcher edition against the classic demo corrector, as the
// README leads: ./scripts/run.sh --demo, then only what the windows offer, in one run of the
// program. The demo simulator is tavo-sim on a pseudo-terminal reached through the real
// QSerialPort path; the tables are SQLite files through Qt SQL; printed pages are read back
// with pdftotext. The program's clock is the computer's moved to midday, so the group's
// window of this minute never crosses midnight.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTextEdit>
#include <QTest>
#include <QtCharts/QLineSeries>

#include "dbreports/charts/chart_plot.h"
#include "dbreports/ui/graf_window.h"
#include "dbreports/ui/make_graf_mk_window.h"
#include "reports/print_ku_record.h"
#include "shell/codec1251.h"
#include "shell/main_state.h"
#include "shell/poll_flags.h"
#include "shell/time_texts.h"
#include "support/shifted_clock.h"
#include "walk_through_fixture.h"

namespace {

using namespace apptest;

// Rows of a table file, read the way any SQLite client would; -1 when it cannot be read.
int Rows(const QString& path, const QString& table, const QString& where = QStringLiteral("1")) {
  // A missing file gives -1 before any connection is opened, so callers can tell "no table yet"
  // from 0, an empty table. Step conditions that ask for more than 0 rows treat both as not ready.
  if (!QFileInfo::exists(path)) return -1;
  int n = -1;
  {
    // The connection has its own name, so the default connection is left alone. The inner block
    // matters: db and q must be destroyed before removeDatabase below, or Qt warns that the
    // connection is still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walk_reader"));
    db.setDatabaseName(path);
    // Read-only, so that counting can neither create the file nor change a table the running
    // program works on.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      QSqlQuery q(db);
      // The where text is pasted in as a complete SQL condition; its default "1" is true for every
      // row. The quotes round the table name are needed because one caller passes Join, an SQL
      // keyword. A query that fails leaves n at -1.
      if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(table, where)) && q.next())
        n = q.value(0).toInt();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("walk_reader"));
  return n;
}

// The cells of a table line "|a|b|...|" without the outer bars, blanks cut.
QStringList Cells(const QString& line) {
  // Splitting "|a|b|" gives "", "a", "b", "" and mid(1, 2) keeps "a", "b". A line without bars is
  // a single piece and ends as an empty list, so a caller must check before it indexes.
  QStringList cells = line.split(u'|');
  cells = cells.mid(1, cells.size() - 2);
  for (QString& c : cells) c = c.trimmed();
  return cells;
}

// The sum of a column over the rows as printed, and the totals line's value under it. The
// report sums the stored values and rounds the sum, each row is rounded on its own: the two
// agree within half a unit of the last decimal a row.
struct ColumnCheck {
  // sum is what the printed rows add up to, total is what the report prints under them, and slack
  // is the difference that rounding alone can explain.
  double sum = 0, total = 0, slack = 0;
};
// Both column numbers count from 0 in the list that Cells returns. A column that is not there, or
// a cell that is not a number with a decimal point, counts as 0.
ColumnCheck SumAndTotal(const QStringList& rows, int rowColumn, const QString& totals, int totalColumn) {
  ColumnCheck c;
  for (const QString& r : rows) c.sum += Cells(r).value(rowColumn).toDouble();
  c.total = Cells(totals).value(totalColumn).toDouble();
  // Half of 0.01 for each row: 24 hourly rows allow 0.12. The 1e-9 covers binary floating-point
  // error, so a difference exactly at the limit still passes.
  c.slack = 0.005 * rows.size() + 1e-9;
  return c;
}

// The working and the standard volume (two columns from firstColumn in the rows, the first
// two of the totals line) add up to the totals; shown is the report, for the failure.
void ExpectVolumesAddUp(const QStringList& rows, int firstColumn, const QString& totals, const QStringList& shown) {
  // The totals line has a single label cell before its volumes, hence 1 + k there. The rows may
  // have more: with firstColumn 2, row cells 2 and 3 are compared with totals cells 1 and 2.
  for (int k = 0; k < 2; ++k) {
    const ColumnCheck c = SumAndTotal(rows, firstColumn + k, totals, 1 + k);
    EXPECT_NEAR(c.sum, c.total, c.slack) << shown.join(u'\n').toStdString();
  }
}

// A file dialog in front: the name it proposes is taken, or the path typed into its name
// field; its folder and the file chosen.
bool ChooseFile(QString* folder, QString* chosen, const QString& typed = {}) {
  // With any other window in front it returns false and leaves both outputs untouched. The steps
  // ignore the result because their conditions have already waited for a QFileDialog.
  auto* dialog = qobject_cast<QFileDialog*>(Front());
  if (!dialog) return false;
  *folder = dialog->directory().absolutePath();
  // The folder has been taken before the name is typed, so it is the one the program proposed even
  // when the typed path leads elsewhere. The name field is found by the object name Qt gives it in
  // its own, non-native dialog.
  if (!typed.isEmpty()) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_TRUE(name);
    if (name) name->setText(typed);
  }
  // QFileDialog declares accept() protected while QDialog has it public. The call goes through the
  // base class and, being virtual, still runs the file dialog's own version.
  static_cast<QDialog*>(dialog)->accept();
  *chosen = dialog->selectedFiles().value(0);
  return true;
}
// A small dialog of the printing path (pages to print) in front: OK.
void AcceptPrintQuestion() {
  // This is called from a step's condition, which is tried again and again, so it must do nothing
  // when no window is in front. A file dialog is left alone for the step's action, which reads its
  // folder and file.
  QWidget* f = Front();
  if (!f || qobject_cast<QFileDialog*>(f)) return;
  if (auto* buttons = f->findChild<QDialogButtonBox*>())
    if (QAbstractButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->click();
}

// Types into a masked edit of the window in front, key by key.
void Type(const char* edit, const QString& text) {
  // A missing edit ends only this function, and the calling step carries on with the failure
  // recorded. The selection makes the first key replace the old text. Time callers type digits
  // only, for example 1205 for 12:05, and leave the separator to the mask.
  auto* e = In<QLineEdit>(Front(), edit);
  ASSERT_TRUE(e) << edit;
  e->setFocus();
  e->selectAll();
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The text of a schedule grid's cell of the console, empty when missing.
QString ScheduleCell(int row, int column) {
  // Row and column are model indexes from 0; the tests read the first group in row 1. An empty
  // result also differs from "--" and from "опрос", so conditions that wait for a cell to change
  // ask for the console in front as well.
  auto* grid = In<QAbstractItemView>(Shown(QStringLiteral("TfChargBD")), "StringGrid_TimeList");
  return grid ? grid->model()->index(row, column).data().toString() : QString();
}

// Holds one running program and the person who works it, with helpers that read the results from
// outside: table files through a separate SQLite connection, and windows through their widgets.
// The helpers return -1 or an empty value when something is not there yet, so step conditions can
// call them at any moment.
class DispatcherWalk : public ::testing::Test {
 protected:
  // run is a member, so the program's context exists by the time this body replaces its clock, and
  // no step has run yet. Now() reads the same clock, which keeps the dates the test expects in
  // line with those the program uses.
  DispatcherWalk() { run.ctx().SetClock(std::make_unique<testsupport::ShiftedClock>(QTime(12, 0))); }
  QDateTime Now() { return shell::NowDateTime(run.ctx()); }
  // The corrector's identifier is the second column of the registry table Mesk; rows holding "0"
  // there are passed over. With several correctors the last row read would win; this run registers
  // one. Empty until that row exists.
  QString CorId() {
    const QString path = run.Path(QStringLiteral("Data\\Bd_Mesk.DB"));
    QString id;
    {
      // The same pattern as in Rows: a named connection inside a block, so that the query and the
      // handle are gone before the connection is removed.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walk_id"));
      db.setDatabaseName(path);
      if (db.open()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT * FROM \"Mesk\"")))
          while (q.next())
            if (q.value(1).toString() != QLatin1String("0")) id = q.value(1).toString();
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("walk_id"));
    return id;
  }
  // Puts the identifier into the file name: folder nHour and prefix nh_ give nHour\nh_<id>.db. It
  // looks the identifier up on each call, so it can be polled before the corrector is registered
  // and answers -1 until then.
  int Stored(const char* folder, const char* prefix, const char* table) {
    const QString id = CorId();
    if (id.isEmpty()) return -1;
    return Rows(run.Path(QStringLiteral("%1\\%2%3.db").arg(QLatin1String(folder), QLatin1String(prefix), id)),
                QString::fromLatin1(table));
  }
  // An empty list when the report window or its text is missing, so a filter on it finds nothing
  // and the waiting step goes on waiting.
  QStringList Preview() {
    auto* edit = In<QPlainTextEdit>(Shown(QStringLiteral("TPrint_ku")), "RichEdit1");
    return edit ? edit->toPlainText().split(u'\n') : QStringList();
  }
  // A report of the window: the kind and the content radio buttons, the date; "ПРОСМОТР".
  void ViewReport(const char* kind, const QDate& date) {
    // Only starts the report; the text is read through Preview in a later step, once its totals
    // line has appeared. Controls that are missing are passed over. The check on isChecked matters
    // for the box, since a click on a ticked one would clear it.
    QWidget* w = Shown(QStringLiteral("TPrint_ku"));
    for (const char* box : {"CheckBox_PrintBD"})
      if (auto* b = In<QCheckBox>(w, box); b && !b->isChecked()) b->click();
    // Real clicks rather than setChecked, so that handlers connected to clicked run as they do for
    // a user.
    for (const char* radio : {"RadioButton_Report", "RadioButton_Cor", kind, "RadioButton3"})
      if (auto* r = In<QRadioButton>(w, radio); r && !r->isChecked()) r->click();
    // Both ends of the period get the same date. For a month report any day of the month will do,
    // and the caller passes the 15th.
    for (const char* picker : {"DatePickerBeg", "DatePickerEnd"})
      if (auto* d = In<QDateTimeEdit>(w, picker)) d->setDate(date);
    Trigger(w, "N2");
  }

  // What the console's "Текущие сообщения" show.
  QString PollLog() {
    auto* log = In<QTextEdit>(Shown(QStringLiteral("TfChargBD")), "RichEdit_WinCh");
    return log ? log->toPlainText() : QString();
  }
  // The report window has run its start.
  bool ReportWindowReady() {
    // The window can be in front while its start-up timer is still enabled, so the step that fills
    // it in waits for this as well as for the window.
    return !run.ctx().Part<reports::PrintKuRecord>().Enabled(reports::PrintKuRecord::Timer_Init);
  }

  // Declared before person, so it is built first and destroyed last.
  apptest::NewcomerRun run{"nTavo_D", {QStringLiteral("--demo-data")}};
  apptest::Person person;
  // Kept in the fixture because one step collects them from the preview and a later one looks for
  // the same lines in the printed PDF.
  QStringList dayRows, monthRows;
  QString dayTotal, monthTotal;
};

// The Then calls only queue steps: a text, a condition to wait for, an action and, for slow steps,
// a limit in milliseconds. Nothing happens until person.Run. Lambdas capture locals by reference,
// so every such local must live until Run returns, and values computed between the Then calls are
// fixed before the first step.
TEST_F(DispatcherWalk, RegisterPollTablesReportsPackChartGroupInOneRun) {
  // Checked before anything is queued: without the simulator the first reading would only fail
  // later, by running out of time.
  ASSERT_TRUE(run.SimulatorServes());
  auto& poll = run.ctx().Part<polling::PollFlags>();
  // The day before yesterday: its gas day has ended whatever the hour of the run.
  const QDate reportDay = Now().date().addDays(-2);
  // PollMode is 0 both before a poll starts and after it ends. This remembers that a nonzero value
  // has been seen, so the wait cannot finish on the 0 from before the start.
  bool pollSeen = false;
  int hoursRead = 0;

  person.Then("the start-up window closes by itself, the main window waits",
              [] { return Shown(QStringLiteral("TMenuCorr")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TMenuCorr")), "noTuning"); });
  person.Then("КОРРЕКТОР opens the parameters window; RS-232 → ЧИТАТЬ ВСЕ",
              [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TCorrect")), "N17"); });
  person.Then("the reading window asks; ДА", [] { return FrontIs("TRdWrCor"); },
              [] { Click(Front(), "SpeedButton1"); });
  // The number on the label comes from the simulated corrector, so its ending shows that the
  // configurator has been filled from the reading. The longer limit leaves time for the serial
  // exchange.
  person.Then("the first reading opens the corrector configurator: прямое соединение on COM1, the archives to "
              "poll; СОХРАНИТЬ",
              [] { return FrontIs("TfEdCorBD") && In<QLabel>(Front(), "Label_NumCor")->text().endsWith(QStringLiteral("004321")); },
              [] {
                auto* line = In<QComboBox>(Front(), "ComboBox_Line");
                ASSERT_TRUE(line);
                EXPECT_EQ(line->currentText(), QStringLiteral("нет связи")) << "what the configurator proposes";
                // Chosen by its text, so the order of the entries does not matter. The proposed
                // value is checked first, because this line overwrites it.
                line->setCurrentIndex(line->findText(QStringLiteral("прямое соединение")));
                EXPECT_EQ(In<QComboBox>(Front(), "ComboBox_nRS232")->currentText(), QStringLiteral("COM1"));
                for (const char* box : {"CheckBox_GroupQuery", "CheckBox_ArcHour", "CheckBox_ArcDay", "CheckBox_ArcMon",
                                        "CheckBox_ArcAlarm", "CheckBox_ArcOper", "CheckBox_ArcChang"})
                  if (auto* b = In<QCheckBox>(Front(), box); b && !b->isChecked()) b->click();
                Trigger(Front(), "saveCorBD");
              },
              60000);
  // Waiting for stored hour rows, not just for the configurator to close, keeps the console from
  // being opened on tables that are still empty.
  person.Then("the read is written into the new corrector's tables; БД opens the polling console",
              [this] { return !Front() && Stored("nHour", "nh_", "nHour") > 0 && Shown(QStringLiteral("TCorrect")); },
              [&] {
                // The baseline for the next poll, which may add hours but must not lose any.
                hoursRead = Stored("nHour", "nh_", "nHour");
                EXPECT_GT(Stored("nDay", "nd_", "nDay"), 0);
                EXPECT_GT(Stored("nMon", "nm_", "nMon"), 0);
                Trigger(Shown(QStringLiteral("TCorrect")), "BD");
              },
              60000);
  person.Then("the console lists the corrector; it is chosen and polled (Выборочный опрос)",
              [] { return FrontIs("TfChargBD"); },
              [] {
                auto* list = In<QAbstractItemView>(Front(), "CheckListBox_ChCor");
                ASSERT_TRUE(list);
                ASSERT_EQ(list->model()->rowCount(), 1);
                // The selective poll goes by the current row. The group step further on ticks the
                // same row's check box instead.
                list->setCurrentIndex(list->model()->index(0, 0));
                Click(Front(), "ToolButton_SelCor");
              });
  person.Then("the poll ends; Таблицы базы данных",
              [&] {
                pollSeen = pollSeen || poll.PollMode != 0;
                return pollSeen && poll.PollMode == 0 && FrontIs("TfChargBD");
              },
              [&] {
                EXPECT_GE(Stored("nHour", "nh_", "nHour"), hoursRead);
                const QString log = PollLog();
                // The log marks trouble with "!!!" or "БРАК"; either one fails the check, and the
                // whole log is printed with it.
                EXPECT_FALSE(log.contains(QStringLiteral("!!!")) || log.contains(QStringLiteral("БРАК"))) << log.toStdString();
                Click(Front(), "ToolButton_BD");
              },
              120000);
  person.Then("the tables window shows the corrector's archives; Выход", [] { return FrontIs("TBDmesk"); },
              [] {
                auto* hours = In<QAbstractItemView>(Front(), "DBGrHour");
                ASSERT_TRUE(hours);
                EXPECT_GT(hours->model()->rowCount(), 0);
                Click(Front(), "ToolButton_Exit");
              });
  person.Then("Отчет opens the report window", [] { return FrontIs("TfChargBD"); },
              [] { Click(Front(), "ToolButton_Print"); });
  person.Then("a day report of the day before yesterday from the database: ПРОСМОТР",
              [this] { return FrontIs("TPrint_ku") && ReportWindowReady(); }, [&] { ViewReport("RadioButton1", reportDay); });
  // The totals line stands under the rows, so its appearance is taken as the sign that the report
  // is complete.
  person.Then("the day report's total is the sum of its hours; ПЕЧАТЬ",
              [&] { return FrontIs("TPrint_ku") && Preview().filter(QStringLiteral("Итого")).size() > 0; },
              [&] {
                const QStringList shown = Preview();
                // A row begins with a bar directly followed by a ten-character date, hence mid(1,
                // 10). A gas day starts in the morning and runs into the next calendar date, so
                // its 24 hours carry two dates and both must be accepted.
                for (const QString& l : shown)
                  if (l.startsWith(u'|') && (l.mid(1, 10) == reportDay.toString(QStringLiteral("dd.MM.yyyy")) ||
                                             l.mid(1, 10) == reportDay.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))))
                    dayRows << l;
                for (const QString& l : shown)
                  if (l.contains(QStringLiteral("Итого за сутки"))) dayTotal = l;
                EXPECT_EQ(dayRows.size(), 24) << shown.join(u'\n').toStdString();
                // Fatal for this step: an empty totals line would be read as zeros by the
                // comparison below.
                ASSERT_FALSE(dayTotal.isEmpty()) << shown.join(u'\n').toStdString();
                // Two cells stand before the volumes in an hourly row, so they start at cell 2.
                ExpectVolumesAddUp(dayRows, 2, dayTotal, shown);
                Trigger(Front(), "N5");
              });
  QString pdfFolder, dayPdf;
  // The condition also acts: each time it is tried it answers a page question if one is in front,
  // until the file dialog appears.
  person.Then("ПЕЧАТЬ without a printer proposes a PDF file; it is saved",
              [&] {
                AcceptPrintQuestion();
                return qobject_cast<QFileDialog*>(Front()) != nullptr;
              },
              [&] { ChooseFile(&pdfFolder, &dayPdf); });
  person.Then("the PDF holds the day's rows and total; a month report of last month",
              [&] { return FrontIs("TPrint_ku") && !dayPdf.isEmpty() && QFileInfo(dayPdf).size() > 0; },
              [&] {
                // Compared as QDir objects, so different spellings of one folder still count as
                // equal.
                EXPECT_EQ(QDir(pdfFolder), QDir(run.Path(QStringLiteral("Text"))));
                EXPECT_EQ(person.BoxesOf(person.Current()).filter(QStringLiteral("Отчет записан в файл")).size(), 1);
                // The -layout option keeps the cells of a table row on one line, and "-" sends the
                // text to standard output.
                const QString text = apptest::Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dayPdf, QStringLiteral("-")});
                QStringList printed;
                // Runs of blanks are reduced to one on both sides, because the PDF text does not
                // keep the preview's column spacing.
                for (const QString& l : text.split(u'\n')) printed << l.simplified();
                EXPECT_TRUE(printed.contains(dayTotal.simplified())) << text.toStdString();
                int printedRows = 0;
                for (const QString& r : dayRows) printedRows += printed.contains(r.simplified());
                EXPECT_EQ(printedRows, dayRows.size()) << text.toStdString();
                // Goes to the 1st, back one month and on 14 days: a report day of 30 March gives 1
                // March, 1 February, 15 February. Starting from the 1st avoids days that the
                // shorter month does not have.
                ViewReport("RadioButton2", QDate(reportDay.year(), reportDay.month(), 1).addMonths(-1).addDays(14));
              });
  person.Then("the month report's total is the sum of its days; ФАЙЛ \"*.csv\"",
              [&] { return FrontIs("TPrint_ku") && Preview().filter(QStringLiteral("Итого :")).size() > 0; },
              [&] {
                const QStringList shown = Preview();
                for (const QString& l : shown) {
                  const QStringList c = Cells(l);
                  // A day's row has a valid date in its first cell and at least ten cells, which
                  // leaves out headings and the totals line. The test for an empty list must come
                  // first, since c[0] on a line without bars would be out of range.
                  if (!c.isEmpty() && QDate::fromString(c[0], QStringLiteral("dd.MM.yyyy")).isValid() && c.size() >= 10)
                    monthRows << l;
                  if (l.startsWith(QStringLiteral("| Итого :"))) monthTotal = l;
                }
                // 28 is the length of the shortest month, so the check holds whichever month came
                // before.
                EXPECT_GE(monthRows.size(), 28) << shown.join(u'\n').toStdString();
                ASSERT_FALSE(monthTotal.isEmpty()) << shown.join(u'\n').toStdString();
                // Only the date stands before the volumes here, so they start at cell 1, not 2 as
                // in the day report.
                ExpectVolumesAddUp(monthRows, 1, monthTotal, shown);
                EXPECT_TRUE(person.BoxesOf(person.Current()).isEmpty()) << "a preview prints nothing";
                // The CSV export is of the statistics of the daily archive, month by month.
                QWidget* w = Front();
                for (const char* radio : {"RadioButton_StatD", "RadioButton_Cor", "RadioButton_SumDay", "RadioButton2"})
                  if (auto* r = In<QRadioButton>(w, radio); r && !r->isChecked()) r->click();
                Trigger(w, "putStat");
              });
  person.Then("СТАТ. ДАННЫЕ: the columns date, volumes; Сохранить",
              [] { return FrontIs("TfPutStat") && In<QListWidget>(Front(), "CheckListBox_PuStat")->count() > 0; },
              [] {
                auto* list = In<QListWidget>(Front(), "CheckListBox_PuStat");
                // At most the first five columns are ticked, fewer if the list is shorter. The
                // condition has waited for the list to be filled.
                for (int i = 0; i < 5 && i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
                Click(Front(), "BitBtn_Wr");
              });
  person.Then("ФАЙЛ \"*.csv\"", [this] { return FrontIs("TPrint_ku"); }, [] { Trigger(Front(), "fExcel_csv"); });
  person.Then("the CSV window: Сохранить", [] { return FrontIs("TfCSV"); },
              [] { Click(Front(), "BitBtn_Yes"); });
  QString csvFolder, csvChosen, csv;
  person.Then("the save dialog proposes Stat_CSV; the file is saved",
              [] { return qobject_cast<QFileDialog*>(Front()) != nullptr; }, [&] { ChooseFile(&csvFolder, &csvChosen); });
  person.Then("a CSV file of the month's days is written; ВЫХОД",
              [&] {
                // The folder itself is searched, so the step waits for a file that really exists
                // and does not rely on the name the dialog returned.
                const QStringList written = QDir(run.Path(QStringLiteral("Stat_CSV"))).entryList({QStringLiteral("*.csv")});
                if (!written.isEmpty()) csv = run.Path(QStringLiteral("Stat_CSV/") + written[0]);
                return FrontIs("TPrint_ku") && !written.isEmpty();
              },
              [&] {
                EXPECT_EQ(QDir(csvFolder), QDir(run.Path(QStringLiteral("Stat_CSV"))));
                EXPECT_EQ(person.BoxesOf(person.Current()).filter(QStringLiteral("ЗАПИСАН")).size(), 1);
                QFile f(csv);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                // The file is in code page 1251 with CRLF line ends. Skipping empty parts keeps
                // the piece after the last line end from being counted as a line.
                const QStringList lines = shell::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                EXPECT_GE(lines.size(), 28) << lines.join(u'\n').toStdString();
                Trigger(Front(), "N8");
              });
  person.Then("Сохранить файл *.qbd: one corrector", [] { return FrontIs("TfChargBD"); },
              [] { Click(Front(), "ToolButton_wrFileBD"); });
  person.Then("the pack kind window: one corrector", [] { return FrontIs("TfSelect_C_Gr"); },
              [] { Click(Front(), "BitBtn_OneCor"); });
  QString packFolder, pack;
  person.Then("the save dialog proposes Mail_BD; the pack is saved", [] { return qobject_cast<QFileDialog*>(Front()) != nullptr; },
              [&] { ChooseFile(&packFolder, &pack); });
  // A file that exists but is still empty does not count as written. The path is used again by the
  // second installation at the end.
  person.Then("the pack is written", [&] { return FrontIs("TfChargBD") && !pack.isEmpty() && QFileInfo(pack).size() > 0; },
              [&] {
                EXPECT_EQ(QDir(packFolder), QDir(run.Path(QStringLiteral("Mail_BD"))));
              },
              60000);
  person.Then("Графики корректора opens the chart set-up", [] { return FrontIs("TfChargBD"); },
              [] { Click(Front(), "ToolButton_Cor"); });
  person.Then("the chart set-up: Суточный", [] { return FrontIs("TfMakeGrafMK"); },
              [] { qobject_cast<dbreports::TfMakeGrafMK*>(Front())->RadioGroup_SelArc->button(1)->click(); });
  person.Then("last month, the first parameter: Просмотр",
              [] { return FrontIs("TfMakeGrafMK") && qobject_cast<dbreports::TfMakeGrafMK*>(Front())->CheckListBox_Par->count() > 0; },
              [&] {
                auto* setup = qobject_cast<dbreports::TfMakeGrafMK*>(Front());
                const QDate first(reportDay.year(), reportDay.month(), 1);
                setup->DateTimePicker_BegDate->setDate(first.addMonths(-1));
                // The period ends on the 1st of the following month, so it may take in one day
                // more than the month itself.
                setup->DateTimePicker_EndDate->setDate(first);
                setup->CheckListBox_Par->item(0)->setCheckState(Qt::Checked);
                setup->BitBtn_WinGr->click();
              });
  person.Then("the chart draws a point a day of the month; back to the set-up",
              [&] {
                // The first series is null until it has been created, so it is tested before
                // anything is read from it.
                auto* graf = qobject_cast<dbreports::TfGraf*>(Front());
                // The build has run once the wait window is gone and the title is set.
                return graf && graf->Series[0] && !run.ctx().Part<dbreports::ChartPlot>().Title.isEmpty();
              },
              [&] {
                auto* graf = qobject_cast<dbreports::TfGraf*>(Front());
                // The limits follow from the period: 28 points for the shortest month, and 31 + 1
                // = 32 for the longest with the closing 1st included.
                EXPECT_GE(graf->Series[0]->count(), 28);
                EXPECT_LE(graf->Series[0]->count(), 32);
                graf->N1->trigger();
              });
  person.Then("the set-up: Выход", [] { return FrontIs("TfMakeGrafMK"); }, [] { Click(Front(), "BitBtn_Esc"); });
  // Taken while the steps are being queued, not when the group is created, and cut to the whole
  // minute. Seconds are dropped, so the start already lies in the past when the schedule is first
  // looked at.
  const QTime groupStart(Now().time().hour(), Now().time().minute());
  person.Then("the corrector is ticked; Конфигуратор параметров группового опроса", [] { return FrontIs("TfChargBD"); },
              [] {
                auto* list = In<QAbstractItemView>(Front(), "CheckListBox_ChCor");
                // Ticked through the model's check-state role; making the row current, as for the
                // selective poll, would not tick it.
                list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                Click(Front(), "ToolButton_Group");
              });
  person.Then("a group polled from this minute: its window, its name, Новая группа", [] { return FrontIs("TfRadSil"); },
              [&] {
                auto* tasks = In<QAbstractItemView>(Front(), "CheckListBox_ArcGr");
                ASSERT_TRUE(tasks);
                QAbstractItemModel* m = tasks->model();
                // Each row is checked before it is changed, so the test for "nothing ticked" still
                // sees the initial state of every task.
                for (int r = 0; r < m->rowCount(); ++r) {
                  const QString task = m->index(r, 0).data().toString();
                  EXPECT_EQ(m->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "no task is ticked at first";
                  // The archives; the gas parameters and the clock need a gas row and a password
                  // the demo corrector's registry row has not.
                  if (task.contains(QStringLiteral("архив")))
                    m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
                }
                Type("MaskEdit_TimeB", groupStart.toString(QStringLiteral("HHmm")));
                // The window is 600 seconds long: a start at 12:03 gives 1203 and 1213. The whole
                // run is limited to 300000 ms, five minutes, so the window is still open when the
                // polling cycle is started.
                Type("MaskEdit_TimeE", groupStart.addSecs(600).toString(QStringLiteral("HHmm")));
                Type("MaskEdit_TimeP", QStringLiteral("0100"));
                Click(Front(), "BitBtn_TimeQues");
                Type("Edit_NameGr", QStringLiteral("Демо"));
                Click(Front(), "BitBtn_NewGroup");
              });
  person.Then("the group is listed with its row in today's schedule; Закрыть окно \"БД\"",
              [] {
                auto* groups = In<QAbstractItemView>(Front(), "CheckListBox_ChGroup");
                return FrontIs("TfChargBD") && groups && groups->model()->rowCount() == 1;
              },
              [&] {
                if (auto* b = In<QCheckBox>(Front(), "CheckBox_Time"); b && !b->isChecked()) b->click();
                // The cells checked in this row are the name (1), the start of the window (2) and
                // the state (5), where "--" means not polled yet. The next step waits for that
                // state to change.
                EXPECT_EQ(ScheduleCell(1, 1), QStringLiteral("Демо"));
                EXPECT_EQ(ScheduleCell(1, 2), groupStart.toString(QStringLiteral("HH:mm")));
                EXPECT_EQ(ScheduleCell(1, 5), QStringLiteral("--"));
                // The result of this click is checked because the remaining polling steps depend
                // on the cycle having been started.
                EXPECT_TRUE(Click(Front(), "ToolButton_Cycle"));
              });
  person.Then("Запуск циклического опроса: the row whose window is open is polled within a minute",
              [] { return FrontIs("TfChargBD") && ScheduleCell(1, 5) != QStringLiteral("--"); },
              [&] {
                EXPECT_EQ(poll.PollMode, 3);
                EXPECT_EQ(ScheduleCell(1, 5), QStringLiteral("опрос"));
                auto* state = In<QLineEdit>(Front(), "LabeledEdit_StateQ");
                ASSERT_TRUE(state);
                EXPECT_EQ(state->text(), QStringLiteral("опрос по времени"));
              },
              60000);
  person.Then("the row ends normally and the journal holds the group's record; Закрыть окно \"БД\"",
              [] { return FrontIs("TfChargBD") && ScheduleCell(1, 5) != QStringLiteral("опрос"); },
              [&] {
                EXPECT_EQ(ScheduleCell(1, 5), QStringLiteral("норма")) << PollLog().toStdString();
                // Cell 4 must hold a full time with seconds; text that does not parse gives an
                // invalid QTime and fails.
                EXPECT_TRUE(QTime::fromString(ScheduleCell(1, 4), QStringLiteral("HH:mm:ss")).isValid())
                    << ScheduleCell(1, 4).toStdString();
                EXPECT_EQ(poll.PollMode, 3) << "polling by time stays on between groups";
                // The journal has a folder for the month (yyMM) and a file for the day (yyMMdd).
                // The date is taken at this moment, and the midday clock keeps it the same day as
                // the poll.
                const QString journal = run.Path(QStringLiteral("Join\\j_%1\\j_%2.db")
                                                     .arg(Now().date().toString(QStringLiteral("yyMM")),
                                                          Now().date().toString(QStringLiteral("yyMMdd"))));
                // Exactly one record: 0 would mean that the group was not logged, 2 that it was
                // logged twice, and -1 that the journal could not be read.
                EXPECT_EQ(Rows(journal, QStringLiteral("Join"),
                               QStringLiteral("jIdJoin = '2' AND jNumStrT = '1' AND jResult = 'норма'")),
                          1);
                EXPECT_EQ(Rows(journal, QStringLiteral("Join"), QStringLiteral("jIdJoin = '1' AND jnRegWrkCh = '3'")), 1);
                Click(Front(), "ToolButton_Exit");
              },
              180000);
  person.Then("the parameters window: ВЫХОД ends the program",
              [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TCorrect")), "N5"); });
  // All the steps queued above run here. The checks that follow look at what they left behind.
  EXPECT_TRUE(person.Run(300000));
  for (const auto& b : person.boxes()) std::cout << "box [" << b.step.toStdString() << "] " << b.text.toStdString() << "\n";
  // Fatal, because the second half of the test has nothing to import without the pack.
  ASSERT_FALSE(pack.isEmpty()) << "no pack was written";
  const QString printStep = QStringLiteral("ПЕЧАТЬ without a printer proposes a PDF file; it is saved");
  for (const auto& b : person.boxes())
    if (b.text.contains(QStringLiteral("Нет установленных принтеров"))) {
      EXPECT_EQ(b.step, printStep) << "only a print says that nothing can be printed";
    }
  // Each entry begins with the step's text and a colon. The only error accepted is the missing
  // printer, and only in the printing step.
  for (const QString& box : person.ErrorBoxes())
    EXPECT_TRUE(box.startsWith(printStep + QStringLiteral(": Нет установленных принтеров"))) << box.toStdString();
  // The count and the identifier are read while the first program is still running; they are
  // compared with the imported table after it has ended.
  const int hoursStored = Stored("nHour", "nh_", "nHour");
  const QString id = CorId();
  // The first program ends before the second starts, since the helpers look windows up by class
  // name alone. The pack in its data folder is still read after this.
  run.End();

  // A second installation, without a device, imports the pack.
  apptest::NewcomerRun second("nTavo_D", {}, false);
  apptest::Person other;
  // Its start-up window opens on the main window's first tick; the person waits until it has closed.
  other.Then("the second installation starts",
             [&second] {
               // InitProgDone is needed as well as the windows: before the first tick nothing
               // stands in front of the main window either, and the command would come too early.
               return second.ctx().Part<shell::MainState>().InitProgDone && Shown(QStringLiteral("TMenuCorr")) && !Front();
             },
             [] { Trigger(Shown(QStringLiteral("TMenuCorr")), "noTuning"); });
  other.Then("БД opens its empty console", [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
             [] { Trigger(Shown(QStringLiteral("TCorrect")), "BD"); });
  other.Then("Открыть файл *.qbd: one corrector", [] { return FrontIs("TfChargBD"); },
             [] { Click(Front(), "ToolButton_OpenFileBD"); });
  other.Then("the pack kind window: one corrector", [] { return FrontIs("TfSelect_C_Gr"); },
             [] { Click(Front(), "BitBtn_OneCor"); });
  QString openFolder, opened;
  other.Then("the open dialog starts in Mail_BD; the first installation's pack is chosen",
             [] { return qobject_cast<QFileDialog*>(Front()) != nullptr; }, [&] { ChooseFile(&openFolder, &opened, pack); });
  // No device is connected here, so the corrector's number on the label can only have come from
  // the imported pack.
  other.Then("the pack is imported; the configurator opens for the new corrector: СОХРАНИТЬ",
             [] { return FrontIs("TfEdCorBD") && In<QLabel>(Front(), "Label_NumCor")->text().endsWith(QStringLiteral("004321")); },
             [] { Trigger(Front(), "saveCorBD"); }, 60000);
  other.Then("the console lists the corrector; Закрыть окно \"БД\"",
             [] {
               auto* list = In<QAbstractItemView>(Front(), "CheckListBox_ChCor");
               return FrontIs("TfChargBD") && list && list->model()->rowCount() == 1;
             },
             [&] {
               // openFolder holds what the dialog proposed, as ChooseFile reads it before typing
               // the path of the pack, which lies in the first installation's folder.
               EXPECT_EQ(QDir(openFolder), QDir(second.Path(QStringLiteral("Mail_BD"))));
               // The file name uses the first installation's identifier, so this checks both that
               // the import keeps it and that every stored hour came across.
               EXPECT_EQ(Rows(second.Path(QStringLiteral("nHour\\nh_") + id + QStringLiteral(".db")), QStringLiteral("nHour")),
                         hoursStored);
               Click(Front(), "ToolButton_Exit");
             },
             60000);
  other.Then("ВЫХОД ends the second program", [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
             [] { Trigger(Shown(QStringLiteral("TCorrect")), "N5"); });
  EXPECT_TRUE(other.Run(120000));
  EXPECT_TRUE(other.ErrorBoxes().isEmpty()) << other.ErrorBoxes().join(u'\n').toStdString();
  for (const auto& b : other.boxes()) std::cout << "box [" << b.step.toStdString() << "] " << b.text.toStdString() << "\n";
}

}  // namespace
