/*
 * Checks which rows of recorded telemetry parameters each edition lists, and the text file written
 * from those rows and the two sensor grids. SetUp stops the clock and fills the controls and
 * grids. A test then sets ProgEdition where it matters and passes the result of WinRdRows to
 * WriteWinRdReport, which returns the path of the file, or an empty string when it cannot write.
 * Each test has its own temporary home, so no report from another test is in the way.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "devices/telemetry/win_rd_tm.h"
#include "params/correct_record.h"
#include "shell/clock.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

class RecordedParams : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock stands at the same date and minute that the controls show, so the file name and
    // the date row come out the same on every run.
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 30))));
    rec().SetText(QStringLiteral("lNameCorrTM"), QStringLiteral("000017"));
    rec().SetText(QStringLiteral("meDataC_TM"), QStringLiteral("09.03.2026"));
    rec().SetText(QStringLiteral("meHour_TM"), QStringLiteral("14:05"));
    rec().SetText(QStringLiteral("meContTm_TM"), QStringLiteral("09:00"));
    rec().SetText(QStringLiteral("cbWinterSum_TM"), QStringLiteral("ВКЛ."));
    rec().SetText(QStringLiteral("lOrg_TM"), QStringLiteral("ГРС-1"));
    auto& an = rec().Grid(QStringLiteral("sgWin_An"));
    auto& di = rec().Grid(QStringLiteral("sgWin_Di"));
    an.SetRowTexts(0, {"N", "Код", "Тип датчика", "Err", "min", "max", "канал"});
    di.SetRowTexts(0, {"N", "Код", "Тип датчика", "Err", "канал"});
    // Rows without a sensor carry their number and the -"- mark, which the report has to skip. The
    // loops run before row 1 is filled, as they would overwrite it.
    for (int r = 1; r < an.RowCount(); ++r) an.SetRowTexts(r, {QString::number(r), "-\"-", "-\"-", "-\"-", "-\"-", "-\"-", "-\"-"});
    for (int r = 1; r < di.RowCount(); ++r) di.SetRowTexts(r, {QString::number(r), "-\"-", "-\"-", "-\"-", "-\"-"});
    an.SetRowTexts(1, {"1", "A", "Давление на входе ГРС", "0", "0.5", "12", "1"});
    di.SetRowTexts(1, {"1", "R", "Кран", "1", "2"});
  }
  shell::AppContext& ctx() { return home.ctx(); }
  params::CorrectRecord& rec() { return ctx().Part<params::CorrectRecord>(); }
  QStringList Lines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // The text ends with CR LF, so the split leaves an empty last piece. takeLast checks that
    // piece and removes it, leaving the real lines.
    QStringList lines = shell::FromCp1251(f.readAll()).split("\r\n");
    EXPECT_EQ(lines.takeLast(), QString()) << "CR LF after the last line";
    return lines;
  }
  QString ReportDir() { return home.Path("PLH_CSV\\Report\\"); }

  testsupport::TempHome home;
};

TEST_F(RecordedParams, RowsByEdition) {
  struct Case {
    int edition;
    QStringList names;
  };
  const Case cases[] = {
      {8, {"Дата/Время", "Контрактн. время", "Автоперевод З/Л"}},
      {6, {"Организация", "Адрес", "Код ввода", "Лицевой счет", "Дата/Время", "Контрактн. время", "Автоперевод З/Л"}},
  };
  for (const Case& c : cases) {
    ctx().shell.ProgEdition = c.edition;
    QStringList names;
    for (const auto& row : devices::WinRdRows(ctx())) names << row.first;
    EXPECT_EQ(names, c.names) << c.edition;
  }
  ctx().shell.ProgEdition = 5;
  const auto rows = devices::WinRdRows(ctx());
  // Stops the test on a shorter list, because indexes 4 and 15 are read below.
  ASSERT_EQ(rows.size(), 16);
  EXPECT_EQ(rows[4].second, QStringLiteral("09.03.2026 14:05"));
  EXPECT_EQ(rows[15].first, QStringLiteral("Выход счетчика"));
}

TEST_F(RecordedParams, EditionEightReportHasThreeParameterLinesAndSkipsEmptySensors) {
  ctx().shell.ProgEdition = 8;
  const QString path = devices::WriteWinRdReport(ctx(), devices::WinRdRows(ctx()));
  EXPECT_EQ(path, ReportDir() + QStringLiteral("ПЛH_W_000017_09032026_1405.txt"));
  EXPECT_TRUE(home.ui().messages.isEmpty());
  // Labels are padded to 20 characters, the number column to 5 and the other cells to 15. A longer
  // cell is not cut: "Давление на входе ГРС" has 21 characters and pushes the rest of its line to
  // the right. The channel column of the grids is not printed.
  const QStringList expected{
      "GPRS модем ПЛХ-W№000017",
      "Дата/Время          09.03.2026 14:05",
      "Контрактн. время    09:00",
      "Автоперевод З/Л     ВКЛ.",
      "N    |Код            |Тип датчика    |Err            |min            |max            |",
      "1    |A              |Давление на входе ГРС|0              |0.5            |12             |",
      "N    |Код            |Тип датчика    |Err            |",
      "1    |R              |Кран           |1              |",
  };
  EXPECT_EQ(Lines(path), expected);
}

TEST_F(RecordedParams, SameMinuteReopeningAddsANumber) {
  ctx().shell.ProgEdition = 8;
  QStringList names;
  // With the clock stopped, the three reports want the same name. The first gets it plain, the
  // next two get _2 and _3.
  for (int i = 0; i < 3; ++i) names << QFileInfo(devices::WriteWinRdReport(ctx(), devices::WinRdRows(ctx()))).fileName();
  EXPECT_EQ(names, (QStringList{"ПЛH_W_000017_09032026_1405.txt", "ПЛH_W_000017_09032026_1405_2.txt",
                                "ПЛH_W_000017_09032026_1405_3.txt"}));
  EXPECT_EQ(QDir(ReportDir()).entryList(QDir::Files).size(), 3) << "no report replaced";
}

TEST_F(RecordedParams, DeviceNumberStaysInsideTheReportFolder) {
  // Letters, digits, "-" and "_" stay, Cyrillic letters included; the other characters here each
  // become one "_". So "../x" gives three underscores and an x, and has no separator left to lead
  // out of the folder.
  const std::pair<QString, QString> cases[] = {
      {"../x", "___x"}, {"a/b\\c", "a_b_c"}, {"N-17_ok", "N-17_ok"}, {"Щ 1:2", "Щ_1_2"},
  };
  for (const auto& [number, safe] : cases) EXPECT_EQ(devices::SafeNamePart(number), safe) << number.toStdString();
  rec().SetText(QStringLiteral("lNameCorrTM"), QStringLiteral("../x"));
  const QString path = devices::WriteWinRdReport(ctx(), devices::WinRdRows(ctx()));
  EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(ReportDir()).absolutePath());
  EXPECT_TRUE(QFile::exists(path));
}

TEST_F(RecordedParams, MissingFolderIsCreatedAndAnUnwritableReportIsReported) {
  ctx().shell.ProgEdition = 6;
  // The first write has to create the folder itself, which proves nothing if it is already there.
  ASSERT_FALSE(QDir(ReportDir()).exists());
  EXPECT_FALSE(devices::WriteWinRdReport(ctx(), devices::WinRdRows(ctx())).isEmpty());
  // The folder is removed so that a plain file can take its name. The folder then cannot be made,
  // and the second write must fail with one message and an empty path.
  QDir(ReportDir()).removeRecursively();
  home.Write("PLH_CSV\\Report", "a file where the folder should be");
  EXPECT_TRUE(devices::WriteWinRdReport(ctx(), devices::WinRdRows(ctx())).isEmpty());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral("Невозможно записать файл отчета ")));
}

}  // namespace
