/*
 * Exercises the CSV copy of a report from the save dialog to the finished file. The dialog
 * proposes a name, the answer is given the .csv extension, and a successful start opens the output
 * and lets the line hook write. Lines collect outside the final name until the run is closed,
 * which is when an earlier file is replaced or a failure is reported. While the output is open it
 * also suppresses the preview of the report window. The tests drive this through one fixture whose
 * fake dialog records each request and returns a prepared answer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dbreports/csv/csv_line.h"
#include "dbreports/csv/csv_save_dialog.h"
#include "dbreports/csv/rep_csv_file.h"
#include "dbreports/dbreports_register.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "polling/packs/tuning_file.h"
#include "reports/print_ku.h"
#include "reports/print_ku_record.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

using R = reports::PrintKuRecord;

// The report window of corrector t000815 on 26.12.2024, the delimiter ";", and a save dialog
// that answers with the name the test gives (empty: cancelled) and keeps what it was shown.
class RepCsv : public ::testing::Test {
 protected:
  RepCsv() {
    dbreports::RegisterDbReports(ctx());
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 26), QTime(10, 15, 30))));
    ctx().Part<polling::TuningOptions>().CsvDelim = u';';
    rec().SetText(R::DBText_IdCor, QStringLiteral("t000815"));
    // Replaces the dialog for the whole life of the fixture. The lambda reads the answer at the
    // time of the call, so Save has to set it before it calls SaveCsvDialog.
    ctx().Part<reports::ReportHooks>().AskSaveFile = [this](const reports::SaveAsk& ask) {
      asked << ask;
      return answer;
    };
  }
  shell::AppContext& ctx() { return home.ctx(); }
  R& rec() { return ctx().Part<R>(); }
  const dbreports::ReportCsvHooks& hooks() { return ctx().Part<dbreports::ReportCsvHooks>(); }
  // True means that the output is open and lines can be written. False covers a cancelled dialog,
  // a refused overwrite and a file that cannot be created.
  bool Save(const QString& chosen, bool totals = true) {
    answer = chosen;
    return dbreports::SaveCsvDialog(ctx(), totals);
  }
  QString Stat(const QString& name) const { return home.Path(QStringLiteral("Stat_CSV\\") + name); }

  testsupport::TempHome home;
  QList<reports::SaveAsk> asked;
  QString answer;
};

// The name is the identifier, or "g" for a group, then an underscore, the archive letter and the
// date as yymmdd: the daily archive on 26.12.2024 gives "t000815_d241226". The alarm archive has
// no letter, so a group gets "g_241226". An identifier with a path in it gives no proposal at all,
// though the dialog is still shown.
TEST_F(RepCsv, TheDialogStartsInStatCsvWithTheDefaultNameOfTheReport) {
  const struct {
    R::Id object;
    R::Id archive;
    const char* ident;
    const char* proposed;
  } cases[] = {
      {R::RadioButton_Cor, R::RadioButton_SumHour, "t000815", "t000815_h241226"},
      {R::RadioButton_Cor, R::RadioButton_SumDay, "t000815", "t000815_d241226"},
      {R::RadioButton_Cor, R::RadioButton_Oper, "t000815", "t000815_o241226"},
      {R::RadioButton_Cor, R::RadioButton_Meas, "t000815", "t000815_i241226"},
      {R::RadioButton_Group, R::RadioButton_SumDay, "t000815", "g_d241226"},
      {R::RadioButton_Group, R::RadioButton_Alar, "t000815", "g_241226"},
      {R::RadioButton_Cor, R::RadioButton_SumDay, "../t000815", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposed);
    rec().SetRadio(c.object);
    rec().SetRadio(c.archive);
    rec().SetText(R::DBText_IdCor, QString::fromLatin1(c.ident));
    asked.clear();
    EXPECT_FALSE(Save(QString())) << "cancelled";
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].proposed, QString::fromLatin1(c.proposed));
    EXPECT_EQ(asked[0].folder, home.Path(QStringLiteral("Stat_CSV")));
    EXPECT_EQ(asked[0].filter, QStringLiteral(u"Файл в формате (*.csv)|*.csv"));
  }
  // Cancelling opens nothing and says nothing, yet the starting folder is there for the dialog to
  // show.
  EXPECT_TRUE(QDir(home.Path(QStringLiteral("Stat_CSV"))).exists());
  EXPECT_FALSE(hooks().RepCsvOpen());
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

// Only the part after the last point of the file name is replaced: "/s/r.e.p" becomes
// "/s/r.e.csv", while "/s/a.b/rep" keeps the point of its folder and gains ".csv".
TEST_F(RepCsv, TheChosenNameTakesTheCsvExtensionAndAPointInAFolderStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"/s/rep", "/s/rep.csv"},          {"/s/rep.txt", "/s/rep.csv"},        {"/s/rep.csv", "/s/rep.csv"},
      {"/s/a.b/rep", "/s/a.b/rep.csv"},  {"/s/a.b/rep.x", "/s/a.b/rep.csv"}, {"/s/r.e.p", "/s/r.e.csv"},
  };
  for (const auto& [chosen, file] : cases) EXPECT_EQ(dbreports::CsvFileName(QString::fromLatin1(chosen)), file);

  QDir().mkpath(Stat(QStringLiteral("a.b")));
  ASSERT_TRUE(Save(Stat(QStringLiteral("a.b\\rep"))));
  hooks().WrCsvLine(QStringLiteral("1;"));
  ASSERT_TRUE(dbreports::CloseRepCsv(ctx()));
  EXPECT_EQ(home.Read(QStringLiteral("Stat_CSV\\a.b\\rep.csv")), QByteArray("1;\r\n"));
  // Cutting at the folder's point would have produced this file instead.
  EXPECT_FALSE(home.Exists(QStringLiteral("Stat_CSV\\a.csv")));
}

// The builders convert their table lines (RepLineToCsv) and write a title as it stands.
TEST_F(RepCsv, LinesGoToTheFileInCodePage1251WithCrLfAsTheBuildersGiveThem) {
  ASSERT_TRUE(Save(Stat(QStringLiteral("rep"))));
  EXPECT_TRUE(hooks().RepCsvOpen());
  // The outer bars decide the trailing delimiter: "|a|b|" becomes "a;b;" but "x|y" becomes "x;y".
  // A cell that contains the delimiter or a quote is put in quotes with its inner quotes doubled,
  // and its trailing blanks are kept.
  for (const char16_t* line : {u"|a|b|", u"x|y", u"|ТОВ; Газ  |1|", u"|say \"hi\"|"})
    hooks().WrCsvLine(dbreports::RepLineToCsv(QString::fromUtf16(line), u';'));
  // The title skips RepLineToCsv, so it arrives without a delimiter at its end.
  hooks().WrCsvLine(QStringLiteral(u"/суточ.архив*кор.* ТАВО-1.01 N 000815/"));
  const QString path = Stat(QStringLiteral("rep.csv"));
  EXPECT_FALSE(QFile::exists(path)) << "the file takes its name when the run ends";
  dbreports::EndCsvReport(ctx());
  EXPECT_FALSE(hooks().RepCsvOpen());
  // A line that comes after the run has ended is dropped without an error, and the file below does
  // not contain it.
  hooks().WrCsvLine(QStringLiteral("late;"));
  EXPECT_EQ(home.Read(QStringLiteral("Stat_CSV\\rep.csv")),
            shell::ToCp1251(QStringLiteral(u"a;b;\r\nx;y\r\n\"ТОВ; Газ  \";1;\r\n\"say \"\"hi\"\"\";\r\n"
                                           u"/суточ.архив*кор.* ТАВО-1.01 N 000815/\r\n")));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Файл \"") + QDir::toNativeSeparators(path) +
                                            QStringLiteral(u"\" ЗАПИСАН")});
  // EndCsvReport has already closed the output, so a further close has nothing to do and returns
  // false.
  EXPECT_FALSE(dbreports::CloseRepCsv(ctx())) << "closed once";
}

TEST_F(RepCsv, AnExistingFileIsReplacedOnlyAfterYes) {
  home.Write(QStringLiteral("Stat_CSV\\x.csv"), "old\r\n");
  const QString question =
      QStringLiteral(u"Файл \"") + QDir::toNativeSeparators(Stat(QStringLiteral("x.csv"))) +
      QStringLiteral(u"\"уже существует, перезаписать?");
  home.ui().confirmAnswer = false;
  // The question is about the name after the extension is settled: "x.txt" is chosen, but it is
  // x.csv that would be overwritten.
  EXPECT_FALSE(Save(Stat(QStringLiteral("x.txt"))));
  EXPECT_EQ(home.ui().questions, QStringList{question});
  EXPECT_FALSE(hooks().RepCsvOpen());

  home.ui().confirmAnswer = true;
  ASSERT_TRUE(Save(Stat(QStringLiteral("x.csv"))));
  EXPECT_EQ(home.ui().questions, QStringList({question, question}));
  hooks().WrCsvLine(QStringLiteral("new;"));
  ASSERT_TRUE(dbreports::CloseRepCsv(ctx()));
  EXPECT_EQ(home.Read(QStringLiteral("Stat_CSV\\x.csv")), QByteArray("new;\r\n"));
}

// Agreeing to overwrite does not touch the old file yet. A run that closes without a single line
// leaves it as it was, so an empty report cannot wipe out an earlier one.
TEST_F(RepCsv, ARunThatWroteNothingKeepsTheEarlierFile) {
  home.Write(QStringLiteral("Stat_CSV\\x.csv"), "old\r\n");
  ASSERT_TRUE(Save(Stat(QStringLiteral("x.csv"))));
  dbreports::EndCsvReport(ctx());
  EXPECT_EQ(home.Read(QStringLiteral("Stat_CSV\\x.csv")), QByteArray("old\r\n"));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << "no word of a file that was not written";
  EXPECT_FALSE(hooks().RepCsvOpen());
}

TEST_F(RepCsv, AFileThatCannotBeCreatedIsReportedWithItsPathAndRunsNothing) {
  const QString path = Stat(QStringLiteral("missing\\rep.csv"));
  // The missing folder is not created for the chosen name; the message gives the full path with
  // the extension already added.
  EXPECT_FALSE(Save(Stat(QStringLiteral("missing\\rep"))));
  EXPECT_FALSE(hooks().RepCsvOpen());
  EXPECT_EQ(home.ui().messages,
            QStringList{QStringLiteral(u"Невозможно создать файл ") + QDir::toNativeSeparators(path)});
  // Interface language 3 gives the English text. The first message stays in the list, so the new
  // one is at index 1.
  ctx().shell.LangUI = 3;
  EXPECT_FALSE(Save(Stat(QStringLiteral("missing\\rep"))));
  EXPECT_EQ(home.ui().messages.value(1), QStringLiteral("Cannot create the file ") + QDir::toNativeSeparators(path));
}

// The folder is removed after the line is written, so the failure comes when the output should
// take its final name. The user must then get the error and not the message that the file is
// written, and the output must still count as closed.
TEST_F(RepCsv, AFileThatCannotTakeItsNameIsAFailureNotARecord) {
  QDir().mkpath(Stat(QStringLiteral("gone")));
  ASSERT_TRUE(Save(Stat(QStringLiteral("gone\\rep"))));
  hooks().WrCsvLine(QStringLiteral("1;"));
  ASSERT_TRUE(QDir(Stat(QStringLiteral("gone"))).removeRecursively());
  dbreports::EndCsvReport(ctx());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка записи файла "))) << home.ui().messages[0].toStdString();
  EXPECT_FALSE(hooks().RepCsvOpen());
}

TEST_F(RepCsv, TheTotalsChoiceDecidesWhetherTotalLinesGoToTheFile) {
  EXPECT_FALSE(dbreports::CsvTotalsOn(hooks())) << "no file open";
  ASSERT_TRUE(Save(Stat(QStringLiteral("t")), false));
  EXPECT_TRUE(dbreports::CsvOpen(hooks()));
  EXPECT_FALSE(dbreports::CsvTotalsOn(hooks()));
  // The second Save comes while the first output is still open, and the totals choice of the newer
  // one applies.
  ASSERT_TRUE(Save(Stat(QStringLiteral("t")), true));
  EXPECT_TRUE(dbreports::CsvTotalsOn(hooks()));
}

// The report window's flag: a run whose CSV file is open ends without its preview; the report
// window clears the flag before its own runs.
TEST_F(RepCsv, ThePreviewIsSkippedWhileTheCsvFileIsOpen) {
  rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
  rec().SetText(R::DatePickerEnd, QStringLiteral("01.03.2024"));
  // An ASSERT inside the lambda leaves only the lambda, not the test. The window's lines are
  // cleared first, so what is found afterwards belongs to this run.
  auto run = [this] {
    rec().RichEdit1Lines.Clear();
    ASSERT_TRUE(reports::BeginReport(ctx(), 1));
    reports::WrRepLine(ctx(), QStringLiteral("line"));
    reports::FinishReport(ctx());
  };
  ASSERT_TRUE(Save(Stat(QStringLiteral("p"))));
  run();
  EXPECT_TRUE(rec().RichEdit1Lines.Lines().isEmpty());
  // Preparing the window closes the CSV output, which is what brings the preview back for the next
  // run.
  reports::PrintKuInit(ctx());
  EXPECT_FALSE(hooks().RepCsvOpen());
  run();
  EXPECT_EQ(rec().RichEdit1Lines.Lines(), QStringList{QStringLiteral("line")});
}

}  // namespace
