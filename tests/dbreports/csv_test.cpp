/*
 * Checks how report lines and grid rows become CSV text and files. The first tests call the
 * conversion functions directly; the others go through WriteHooks in the order open, write, close.
 * The kind letter and identifier given on opening make the file name together with the clock's
 * time, while the tuning options set the delimiter and which kinds are written.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "database/write_hooks.h"
#include "dbreports/csv/csv_line.h"
#include "dbreports/csv/ques_csv.h"
#include "dbreports/dbreports_register.h"
#include "params/correct_record.h"
#include "polling/packs/tuning_file.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

// A bar at the start is dropped and each later bar becomes the delimiter, so |a|b| ends with one
// and x|y doesn't. Quoting depends on the delimiter: 1,5 is quoted for a comma but not for a
// semicolon.
TEST(RepLineToCsv, CellsKeepTheirBlanksAndOnlyFieldsThatNeedItAreQuoted) {
  const struct {
    QString line;
    QChar delim;
    QString csv;
  } cases[] = {
      {QStringLiteral("|a|b|"), u';', QStringLiteral("a;b;")},
      {QStringLiteral("x|y"), u';', QStringLiteral("x;y")},
      {QStringLiteral("|a  | b|"), u',', QStringLiteral("a  , b,")},
      {QString(), u',', QString()},
      {QStringLiteral("|"), u',', QString()},
      {QStringLiteral("|ТОВ; Газ  |1|"), u';', QStringLiteral("\"ТОВ; Газ  \";1;")},
      {QStringLiteral("|say \"hi\"|2|"), u';', QStringLiteral("\"say \"\"hi\"\"\";2;")},
      {QStringLiteral("|1,5|2|"), u',', QStringLiteral("\"1,5\",2,")},
      {QStringLiteral("|1,5|2|"), u';', QStringLiteral("1,5;2;")},
      {QStringLiteral("title, unchanged"), u',', QStringLiteral("\"title, unchanged\"")},
  };
  for (const auto& c : cases) EXPECT_EQ(dbreports::RepLineToCsv(c.line, c.delim), c.csv) << c.line.toStdString();
}

TEST(CsvField, CrAndLfAreQuoted) {
  EXPECT_EQ(dbreports::CsvField(QStringLiteral("a\r\nb"), u','), QStringLiteral("\"a\r\nb\""));
  // The empty second cell still gets its delimiter, hence two commas in a row.
  EXPECT_EQ(dbreports::CsvRow({QStringLiteral("a"), QString()}, u','), QStringLiteral("a,,"));
}

// The automatic CSV through the writer slots the registration fills.
class QuesCsv : public ::testing::Test {
 protected:
  QuesCsv() {
    dbreports::RegisterDbReports(ctx());
    // The clock is fixed because file names carry the minute: 26.12.2024 10:15:30 gives
    // 2412261015, without the seconds.
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 26), QTime(10, 15, 30))));
    auto& t = ctx().Part<polling::TuningOptions>();
    t.CsvArcFlags = {1, 1, 1, 1, 1, 1};
    t.CsvDelim = u';';
  }
  shell::AppContext& ctx() { return home.ctx(); }
  database::WriteHooks& hooks() { return ctx().Part<database::WriteHooks>(); }
  shell::GridModel& grid(const QString& name) { return ctx().Part<params::CorrectRecord>().Grid(name); }
  void Run(QChar kind, int slot, const QList<int>& rows) {
    hooks().OpenQuesCsv(kind, QStringLiteral("t000815"));
    for (int r : rows) hooks().WrQuesCsvRow(slot, r);
    hooks().CloseQuesCsv();
  }
  testsupport::TempHome home;
};

TEST_F(QuesCsv, EveryCellOfARowIsFollowedByTheDelimiterInCodePage1251WithCrLf) {
  auto& g = grid(QStringLiteral("StringGrid6"));
  g.SetColCount(16);
  g.SetRowCount(3);
  QStringList cells;
  for (int c = 0; c < 16; ++c) cells << QString::number(c);
  cells[2] = QStringLiteral("ТОВ; Газ");
  g.SetRowTexts(1, cells);
  // Sixteen empty cells still make a line, of sixteen delimiters.
  g.SetRowTexts(2, QStringList(16, QString()));
  Run(u'h', 2, {1, 2});
  const QString file = QStringLiteral("Ques_CSV\\h2412261015_t000815.csv");
  ASSERT_TRUE(home.Exists(file));
  const QByteArray bytes = home.Read(file);
  EXPECT_EQ(bytes, shell::ToCp1251(QStringLiteral("0;1;\"ТОВ; Газ\";3;4;5;6;7;8;9;10;11;12;13;14;15;\r\n")) +
                       QByteArray(16, ';') + "\r\n");
  EXPECT_EQ(QDir(home.Path("Ques_CSV")).entryList(QDir::Files), QStringList({"h2412261015_t000815.csv"}));
}

TEST_F(QuesCsv, ASecondRunOfTheSameMinuteAddsItsRows) {
  auto& g = grid(QStringLiteral("StringGrid1"));
  g.SetColCount(2);
  g.SetRowCount(2);
  g.SetRowTexts(1, {QStringLiteral("a"), QStringLiteral("b")});
  Run(u'd', 3, {1});
  g.SetRowTexts(1, {QStringLiteral("c"), QStringLiteral("d")});
  // The same kind, identifier and minute give the same file name, so opening must append;
  // truncating would lose the first row.
  Run(u'd', 3, {1});
  EXPECT_EQ(home.Read("Ques_CSV\\d2412261015_t000815.csv"), QByteArray("a;b;\r\nc;d;\r\n"));
}

TEST_F(QuesCsv, SlotsChooseTheirGridAndOtherSlotsWriteNothing) {
  auto& alarms = grid(QStringLiteral("StringGrid4"));
  alarms.SetColCount(1);
  alarms.SetRowCount(2);
  alarms.SetRowTexts(1, {QStringLiteral("al")});
  auto& hourly = grid(QStringLiteral("StringGrid6"));
  hourly.SetColCount(1);
  hourly.SetRowCount(2);
  hourly.SetRowTexts(1, {QStringLiteral("hr")});
  Run(u'o', 19, {1});
  Run(u'o', 1, {1});
  // Slots 19 and 1 both take StringGrid4; slot 6 adds nothing, though both grids have a row 1.
  Run(u'o', 6, {1});
  EXPECT_EQ(home.Read("Ques_CSV\\o2412261015_t000815.csv"), QByteArray("al;\r\nal;\r\n"));
}

TEST_F(QuesCsv, AKindSwitchedOffWritesNoFile) {
  ctx().Part<polling::TuningOptions>().CsvArcFlags = {1, 0, 1, 1, 1, 1};
  auto& g = grid(QStringLiteral("StringGrid6"));
  g.SetColCount(1);
  g.SetRowCount(2);
  Run(u'h', 2, {1});
  // The first flag at 0 also stops kind h, even with the second flag, which stopped it above, back
  // at 1.
  ctx().Part<polling::TuningOptions>().CsvArcFlags = {0, 1, 1, 1, 1, 1};
  Run(u'h', 2, {1});
  // Holds whether the folder was never made or was made and left empty.
  EXPECT_FALSE(QDir(home.Path("Ques_CSV")).exists() && !QDir(home.Path("Ques_CSV")).isEmpty());
}

TEST_F(QuesCsv, TheInstantaneousValuesAreOneLine) {
  hooks().OpenQuesCsv(u'i', QStringLiteral("t000815"));
  hooks().WrQuesCsvMeas({QStringLiteral("0.5"), QStringLiteral("20,1")});
  hooks().CloseQuesCsv();
  // Once the file is closed a write is dropped, so this text must not appear in it.
  hooks().WrQuesCsvMeas({QStringLiteral("late")});
  EXPECT_EQ(home.Read("Ques_CSV\\i2412261015_t000815.csv"), QByteArray("0.5;20,1;\r\n"));
}

}  // namespace
