/*
 * Runs the workbook export from filled grids to a finished xlsx file and reads that file back with
 * openpyxl, so the checks rest on an independent reader instead of the writer's own state. The
 * fixture supplies known rows, a fixed clock and an answer for the save dialog; BitBtn2Click does
 * the export, and ReadWorkbook turns the result into comparable strings. Other tests cover the
 * stop button, refused or failed targets, the number rule and the parameter grid by itself. The
 * machine needs python3 with openpyxl.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include "platform/workbook_writer.h"
#include "reports/param_sheet.h"
#include "reports/pr_xls_record.h"
#include "reports/report_hooks.h"
#include "reports/xls_export.h"
#include "reports_fixture.h"
#include "shell/clock.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using X = reports::PrXlsRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A sheet as openpyxl reads it back: its name and its cells "row,col=text" with the number format.
struct SheetRead {
  QString name;
  QStringList cells;
  // Runs parallel to `cells`: entry i holds the number format and openpyxl's type letter of cell
  // i, such as "0.00 n" for a number or "@ s" for a string.
  QStringList formats;
};

// Reads the workbook with openpyxl under Debian's own python3.
std::vector<SheetRead> ReadWorkbook(const QString& path) {
  // Cells without a value are left out, so expected lists must skip empty cells too. str() prints
  // the number 12.50 as "12.5"; the decimals shown to the user are checked through the format.
  // json.dumps escapes non-ASCII letters, which makes the output independent of the locale.
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "out = []\n"
      "for ws in wb.worksheets:\n"
      "    cells = [[c.row, c.column, str(c.value), c.number_format, c.data_type] for row in ws.iter_rows() for c in row"
      " if c.value is not None]\n"
      "    out.append({'name': ws.title, 'cells': cells})\n"
      "sys.stdout.write(json.dumps(out))\n");
  QProcess py;
  // Arguments go as a list without a shell, so blanks in the path do no harm; with -c the path
  // arrives as sys.argv[1].
  py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
  // EXPECT is needed here because a fatal gtest assertion cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(py.waitForFinished(30000));
  EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  std::vector<SheetRead> sheets;
  // Output that is not JSON yields an empty array and so no sheets, which is why the tests assert
  // the sheet count before indexing.
  for (const QJsonValue& s : QJsonDocument::fromJson(py.readAllStandardOutput()).array()) {
    SheetRead read{s[QStringLiteral("name")].toString(), {}, {}};
    for (const QJsonValue& c : s[QStringLiteral("cells")].toArray()) {
      const QJsonArray a = c.toArray();
      // openpyxl counts rows and columns from 1, so the grid's top left cell reads "1,1=...".
      read.cells << QStringLiteral("%1,%2=%3").arg(a[0].toInt()).arg(a[1].toInt()).arg(a[2].toString());
      read.formats << a[3].toString() + QLatin1Char(' ') + a[4].toString();
    }
    sheets.push_back(read);
  }
  return sheets;
}

// A corrector with a few archive rows; the save dialog answers with `answer`.
class XlsExport : public ReportsTest {
 protected:
  void SetUp() override {
    ctx().shell.LangUI = 2;
    // Fixes the date part of the proposed file name, 240402, and the time stamp on the parameter
    // sheet.
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 4, 2), QTime(10, 15, 30))));
    SetCorrector(S("КМ-2"), QStringLiteral("1234"));
    // Differs from the "1234" set above on purpose of the checks: the file name and the parameter
    // sheet must show this zero-padded text.
    ctx().Part<shell::Hooks>().CorNumText = [] { return QStringLiteral("001234"); };
    cor().SetText(p::LabeledEdit29, S("ООО Газ"));
    // The second header cell holds the grid's own name, so a sheet read back tells which grid it
    // came from. Two rows mean a header and one empty row, that is, a grid without records.
    for (const char* name : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4", "StringGrid2", "StringGrid5"}) {
      auto& g = cor().Grid(QString::fromLatin1(name));
      g.SetColCount(2);
      g.SetRowCount(2);
      g.SetRowTexts(0, {S("ДАТА"), QString::fromLatin1(name)});
    }
    auto& hourly = cor().Grid(QStringLiteral("StringGrid6"));
    // Header, three data rows and the empty last row. The data bring one zero-padded text, one
    // field of stars and one plain decimal, which the export must treat differently.
    hourly.SetRowCount(5);
    hourly.SetRowTexts(1, {S("01.03.2024"), S("0012.50")});
    hourly.SetRowTexts(2, {S("02.03.2024"), S("*****")});
    hourly.SetRowTexts(3, {S("03.03.2024"), S("12.50")});
    ctx().Part<reports::ReportHooks>().AskSaveFile = [this](const reports::SaveAsk& ask) {
      asked << ask.folder + QLatin1Char('|') + ask.proposed;
      // Read when the dialog is asked, so a test may still change `answer` after SetUp.
      return answer;
    };
    answer = home.Path(QStringLiteral("Excel/book.xls"));
    // Gives the Excel folder a file, so that the folder is there when the export writes into it.
    home.Write(QStringLiteral("Excel/keep"), "");
  }
  X& xls() { return ctx().Part<X>(); }
  // Sets all six boxes, clearing those not listed, so the state before the call does not matter;
  // an empty list clears them all.
  void TickOnly(std::initializer_list<X::Id> boxes) {
    for (X::Id box : {X::CheckBox1, X::CheckBox2, X::CheckBox3, X::CheckBox4, X::CheckBox5, X::CheckBox6})
      xls().SetChecked(box, std::find(boxes.begin(), boxes.end(), box) != boxes.end());
  }
  // The dialog answers book.xls, while the export is expected to write book.xlsx.
  QString Target() const { return home.Path(QStringLiteral("Excel/book.xlsx")); }
  // Gives the parameter grid in the form ReadWorkbook uses. Call it after the export, which fills
  // the grid.
  QStringList ParamCells() {
    QStringList cells;
    const auto& g = xls().ParamGrid();
    // Leaves out the last row, as the export does. Cell takes the column first and counts from 0,
    // hence the + 1 on both numbers.
    for (int r = 0; r + 1 < g.RowCount(); ++r)
      for (int c = 0; c < g.ColCount(); ++c)
        if (!g.Cell(c, r).isEmpty()) cells << QStringLiteral("%1,%2=%3").arg(r + 1).arg(c + 1).arg(g.Cell(c, r));
    return cells;
  }

  QString answer;
  QStringList asked;
};

// No box is touched here, so this also checks that all six tables are exported by default, after
// the parameters.
TEST_F(XlsExport, AllSheetsInTableOrderNumbersAsNumbersShownAsInTheReport) {
  const reports::XlsOutcome done = reports::BitBtn2Click(ctx());
  ASSERT_EQ(done.kind, reports::XlsOutcome::Saved);
  EXPECT_EQ(done.path, Target());
  EXPECT_EQ(asked, QStringList{home.Path(QStringLiteral("Excel\\")) + QStringLiteral("|") + S("001234_240402")});
  EXPECT_TRUE(messages().isEmpty());
  const auto sheets = ReadWorkbook(Target());
  QStringList names;
  for (const auto& s : sheets) names << s.name;
  EXPECT_EQ(names, QStringList({S("Параметры"), S("Часовой"), S("Суточный"), S("Месячный"), S("Аварийный"),
                                S("Вмешательств"), S("Оперативный")}));
  ASSERT_EQ(sheets.size(), 7u);
  EXPECT_EQ(sheets[0].cells, ParamCells());
  EXPECT_EQ(sheets[0].cells.value(0), S("1,1=ПРОГРАММИРУЕМЫЕ ПАРАМЕТРЫ"));
  // Rows 0 to count - 2 of the grid: the last data row is the empty one kept after the data.
  EXPECT_EQ(sheets[1].cells, QStringList({S("1,1=ДАТА"), S("1,2=StringGrid6"), S("2,1=01.03.2024"), S("2,2=0012.50"),
                                          S("3,1=02.03.2024"), S("3,2=*****"), S("4,1=03.03.2024"), S("4,2=12.5")}));
  // A number is a number shown with the report's decimals; every other text (dates, a
  // zero-padded field, stars) a string in the text format.
  EXPECT_EQ(sheets[1].formats, QStringList({S("@ s"), S("@ s"), S("@ s"), S("@ s"), S("@ s"), S("@ s"), S("@ s"), S("0.00 n")}));
  EXPECT_EQ(sheets[2].cells, QStringList({S("1,1=ДАТА"), S("1,2=StringGrid1")}));  // no records: the header row
  EXPECT_EQ(sheets[6].cells, QStringList({S("1,1=ДАТА"), S("1,2=StringGrid5")}));
}

TEST(WorkbookNumbers, DecimalTextsBecomeNumbersWithTheirOwnLook) {
  // An empty format means the text stays a string. Otherwise the format repeats the decimals:
  // "12.50" gives "0.00" and "-3" gives "0". Leading zeros, a comma, a plus sign, a blank or an
  // exponent keep a text as it is, and so do sixteen digits, more than the 15 a spreadsheet number
  // holds.
  const std::pair<const char*, const char*> cases[] = {
      {"12.50", "0.00"},   {"0012.50", ""}, {"-3", "0"},       {"0", "0"},
      {"0.125", "0.000"},  {"004321", ""},   {"12,5", ""},      {"1.2.3", ""},
      {"01.03.2024", ""},  {"14:00", ""},          {"+5", ""},        {" 5", ""},
      {"1e5", ""},         {"*****", ""},          {"", ""},          {"1234567890123456", ""},
  };
  for (const auto& [text, format] : cases)
    EXPECT_EQ(platform::WorkbookWriter::NumberFormatOf(QString::fromUtf8(text)), QString::fromUtf8(format)) << text;
}

TEST_F(XlsExport, NoBoxTickedWritesTheParametersOnly) {
  TickOnly({});
  ASSERT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Saved);
  const auto sheets = ReadWorkbook(Target());
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].name, S("Параметры"));
  EXPECT_EQ(sheets[0].cells, ParamCells());
  // Slot 0 is the parameter sheet, present even with no box ticked; a 0 in the other slots means
  // no sheet.
  EXPECT_EQ(ctx().Part<reports::XlsState>().XlsSheetNo, (std::array<quint8, 7>{1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(XlsExport, SheetNumbersFollowTheTickedBoxes) {
  TickOnly({X::CheckBox2, X::CheckBox5});
  ASSERT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Saved);
  // Slots follow the boxes and sheet numbers run without gaps: boxes 2 and 5 get sheets 2 and 3.
  // Numbers count from 1, so sheet 3 is sheets[2] below.
  EXPECT_EQ(ctx().Part<reports::XlsState>().XlsSheetNo, (std::array<quint8, 7>{1, 0, 2, 0, 0, 3, 0}));
  const auto sheets = ReadWorkbook(Target());
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[2].name, S("Вмешательств"));
  EXPECT_EQ(sheets[2].cells, QStringList({S("1,1=ДАТА"), S("1,2=StringGrid2")}));
}

TEST_F(XlsExport, StopDuringTheParametersSavesAWorkbookWithoutCells) {
  // Queued before the export starts, the stop click is delivered when the export first lets events
  // through, which is still during the parameters.
  QTimer::singleShot(0, [this] { reports::BitBtn1Click(ctx()); });
  ASSERT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Saved);
  EXPECT_EQ(messages(), QStringList{S("Процесс прерван, файл - \"") + QDir::toNativeSeparators(Target()) +
                                    S("\" записан неполный")});
  const auto sheets = ReadWorkbook(Target());
  // The stop leaves all seven named sheets in place but without cells, and the outcome is still
  // Saved.
  ASSERT_EQ(sheets.size(), 7u);
  for (const auto& s : sheets) EXPECT_TRUE(s.cells.isEmpty()) << s.name.toStdString();
  // The buttons are back in their idle state: a new export can be started and there is nothing to
  // stop.
  EXPECT_TRUE(xls().Enabled(X::BitBtn2));
  EXPECT_FALSE(xls().Enabled(X::BitBtn1));
}

TEST_F(XlsExport, ExistingTargetIsRefusedAndTheWindowStaysIdle) {
  // Unlike the preview's save, an existing target brings no question: the export reports it, keeps
  // the old contents and leaves the start button enabled for another try.
  home.Write(QStringLiteral("Excel/book.xlsx"), "mine");
  EXPECT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Idle);
  EXPECT_EQ(messages(), QStringList{S("Файл \"") + QDir::toNativeSeparators(Target()) + S("\"уже существует!")});
  EXPECT_EQ(home.Read(QStringLiteral("Excel/book.xlsx")), "mine");
  EXPECT_TRUE(xls().Enabled(X::BitBtn2));
}

TEST_F(XlsExport, CancelledDialogOrUnwritableFolder) {
  // An empty path is how the dialog reports a cancel; the outcome is Closed, whereas a failed
  // write further down gives Idle.
  answer.clear();
  EXPECT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Closed);
  EXPECT_FALSE(QFile::exists(Target()));

  // A file where a folder is needed makes the workbook impossible to create under any user rights.
  home.Write(QStringLiteral("Excel/busy"), "a file, not a folder");
  answer = home.Path(QStringLiteral("Excel/busy/book.xls"));
  EXPECT_EQ(reports::BitBtn2Click(ctx()).kind, reports::XlsOutcome::Idle);
  ASSERT_EQ(messages().size(), 1);
  // Only the end of the message is compared, the path with its new extension; the next check makes
  // sure it does not report success.
  EXPECT_TRUE(messages()[0].endsWith(QDir::toNativeSeparators(home.Path(QStringLiteral("Excel/busy/book.xlsx")))));
  EXPECT_FALSE(messages()[0].contains(S("ЗАПИСАН")));
  EXPECT_TRUE(xls().Enabled(X::BitBtn3));
}

// The grid is reused from one export to the next, so a build must leave nothing behind from the
// one before: no extra rows, no stale cells.
TEST_F(XlsExport, ParamSheetRowsAndASecondBuildGivesTheSameGrid) {
  auto& grid = xls().ParamGrid();
  reports::BuildParamSheet(ctx(), grid);
  QList<QStringList> first;
  for (int r = 0; r < grid.RowCount(); ++r) first << grid.RowTexts(r);
  EXPECT_EQ(grid.ColCount(), 20);
  // A joined row is empty only if each of its cells is. Two blank rows end the grid, and the
  // export drops the last.
  EXPECT_EQ(grid.RowTexts(grid.RowCount() - 1).join(QString()), QString());
  EXPECT_EQ(grid.RowTexts(grid.RowCount() - 2).join(QString()), QString());
  EXPECT_EQ(grid.Cell(0, 1), S("Составлен "));
  EXPECT_EQ(grid.Cell(1, 1), S("02.04.2024   10:15:30"));
  // SetCorrector pads the model to 11 characters, so seven blanks follow the four of "КМ-2".
  EXPECT_EQ(grid.Cell(0, 4), S("Корректор  КМ-2       "));
  EXPECT_EQ(grid.Cell(1, 4), S("001234"));
  reports::BuildParamSheet(ctx(), grid);
  QList<QStringList> second;
  for (int r = 0; r < grid.RowCount(); ++r) second << grid.RowTexts(r);
  EXPECT_EQ(second, first);
}

}  // namespace
