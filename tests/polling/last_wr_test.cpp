// The last-record window's rows and its text file, on real table files made by the program.
#include <gtest/gtest.h>

#include <QFile>

#include "database/book_q.h"
#include "database/registry_fixture.h"
#include "database/registry_lists.h"
#include "polling/last_wr.h"
#include "polling_fixture.h"
#include "shell/check_list_model.h"

namespace {

namespace kind = database::kind;
// The registered number 123456 with a leading t is the identifier under which the tables are
// opened.
const QString kId = QStringLiteral("t123456");

QDateTime At(int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0)); }

class LastWrHome : public dbtest::RegistryHome {
 public:
  // Field 5 is the time of writing, fields 7 and 8 the device's own date and hour. The hourly
  // table gets two records so that showing the first by mistake would be noticed. The list is
  // filled after the device is registered, and item 0 is then selected because FillLastWr reports
  // on the selected device. Checks here are EXPECT because gtest's ASSERT can't be used in a
  // constructor.
  LastWrHome() {
    EXPECT_TRUE(Register("123456"));
    Append(kind::nHour, kId, {{5, At(4, 9)}, {7, "03.03.2024"}, {8, "23:00"}});
    Append(kind::nHour, kId, {{5, At(5, 14)}, {7, "04.03.2024"}, {8, "13:00"}});
    Append(kind::nDay, kId, {{5, At(5, 10)}, {7, "04.03.2024"}, {8, "10:00"}});
    Append(kind::Alarm, kId, {{5, At(2, 8)}, {7, "01.03.2024"}, {8, "07:30"}});
    // Written without fields 7 and 8, since the measurements row shows no device time.
    Append(kind::nMeas, kId, {{5, At(5, 11)}});
    AppendBookQ(At(5, 12));
    database::FillCorCheckList(ctx());
    ctx().Part<shell::CorCheckList>().SetItemIndex(0);
  }
  polling::LastWrState& st() { return ctx().Part<polling::LastWrState>(); }
  // A read-book row with the book's own placeholder values, written at the time given.
  void AppendBookQ(const QDateTime& written) {
    database::OpenTab_BookQ(ctx(), kId);
    // The reference is taken after OpenTab_BookQ has set the table up, and k.info.limit is used as
    // the last field number, inclusive.
    database::KindTables& k = ts().Of(kind::BookQ);
    ASSERT_TRUE(k.T.Open());
    k.T.Insert();
    // Field 1 is left alone. The loop fills the rest with placeholders first, so the identifier
    // and the write time set after it aren't overwritten.
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::BookQPlaceholder(ctx(), f));
    k.T.SetValue(2, kId);
    k.T.SetValue(5, written);
    ASSERT_TRUE(k.T.Post());
    ts().CloseTabBD(kind::BookQ);
  }
};

// The grid as worked out from the fixture: the write time of the last record, its device
// time, "--" where a table holds none; no device time for the measurements and read-book.
const char* const kGrid[10][3] = {{"", "время записи в БД", "время записи в прибор"},
                              {"часовой архив", "05.03.2024 14:00:00", "04.03.2024 13:00:00"},
                              {"суточный архив", "05.03.2024 10:00:00", "04.03.2024 10:00:00"},
                              {"месячный архив", "--", "--"},
                              {"архив вмешательств", "--", "--"},
                              {"аварийный архив", "02.03.2024 08:00:00", "01.03.2024 07:30:00"},
                              {"оперативный архив", "--", "--"},
                              {"служебный архив", "--", "--"},
                              {"текущий замер", "05.03.2024 11:00:00", "--"},
                              {"последний опрос", "05.03.2024 12:00:00", "--"}};

TEST(LastWr, EachRowShowsTheLastRecordOfItsTable) {
  LastWrHome home;
  polling::FillLastWr(home.ctx());
  EXPECT_EQ(home.st().LastWrCorId, kId);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(home.st().sgLastWR[r][c], QString::fromUtf8(kGrid[r][c])) << r << "/" << c;
  EXPECT_TRUE(home.ui().messages.isEmpty());
  // A table left open would stay active in the shared context after the window's rows are filled.
  EXPECT_FALSE(home.ts().Of(kind::nHour).T.Active()) << "the archive tables are closed again";
}

TEST(LastWr, ANewerTypeCorrectorShowsTheLaterOfItsDailyAndHourlyAlarms) {
  LastWrHome home;
  // This comment value in the register makes the device count as the newer type, whose alarms are
  // in two tables, daily and hourly.
  database::SetMeskField(home.ctx(), kId, "N_pb_t123456.prb", database::mesk::kComment);
  home.Append(kind::nAlarmD, kId, {{5, At(3, 6)}, {7, "02.03.2024"}, {8, "05:00"}});
  home.Append(kind::nAlarmH, kId, {{5, At(4, 6)}, {7, "03.03.2024"}, {8, "05:30"}});
  // Appended last but written on 3 March, before the hourly record of 4 March 06:00. The row must
  // be chosen by write time and not by order of insertion. The fixture's plain alarm record of 2
  // March must not appear either.
  home.Append(kind::nAlarmD, kId, {{5, At(3, 9)}, {7, "02.03.2024"}, {8, "08:00"}});
  polling::FillLastWr(home.ctx());
  EXPECT_EQ(home.st().sgLastWR[5][1], "04.03.2024 06:00:00");
  EXPECT_EQ(home.st().sgLastWR[5][2], "03.03.2024 05:30:00");
}

TEST(LastWr, AnEmptyDeviceListIsShownAndTheRowsStayEmpty) {
  // The plain registry fixture has no device, so there is nothing to select. The message appears
  // once, and the row names in column 0 are filled in all the same.
  dbtest::RegistryHome home;
  polling::FillLastWr(home.ctx());
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"В БД нет данных!!!")});
  EXPECT_EQ(home.ctx().Part<polling::LastWrState>().sgLastWR[1][1], "");
  EXPECT_EQ(home.ctx().Part<polling::LastWrState>().sgLastWR[1][0], QStringLiteral(u"часовой архив"));
}

// The hand-made file of the fixture's grid: code page 1251, CR LF, 23 lines of which the row
// and dash lines are 70 characters.
QByteArray GoldenFile() {
  // The macro is a string literal with the folder's path, joined to the file name by the compiler.
  // A file that can't be opened gives an empty array, which the caller has to check for.
  QFile f(QStringLiteral(TAVO_POLLING_GOLDEN "/last_wr.txt"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LastWr, TheSavedFileIsTheGoldenOne) {
  LastWrHome home;
  polling::FillLastWr(home.ctx());
  // Chosen with another extension on purpose: the file is saved with .txt in its place, and the
  // message names that path.
  const QString chosen = home.Path("Text\\240305_t123456.lst");
  EXPECT_EQ(polling::LastWrFileName(home.ctx()), "240305_t123456");
  ASSERT_TRUE(polling::SaveLastWr(home.ctx(), chosen));
  const QString target = home.Path("Text\\240305_t123456.txt");
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Файл \"") + target + QStringLiteral(u"\" ЗАПИСАН")});
  const QByteArray saved = home.Read("Text\\240305_t123456.txt");
  const QByteArray golden = GoldenFile();
  // Without this check a missing golden file would be compared as empty, and the failure would not
  // point to the cause.
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(saved, golden);
  const QList<QByteArray> lines = saved.split('\n');
  // The split at LF leaves an empty piece after the last line, hence 24 for 23 lines. The CR stays
  // on each piece and makes 70 characters 71 bytes, one byte per character in code page 1251.
  EXPECT_EQ(lines.size(), 24);  // 23 lines, each ended by CR LF
  for (int i = 2; i < 23; ++i) EXPECT_EQ(lines[i].size(), 71) << i;  // 70 and the CR
}

TEST(LastWr, AnExistingFileIsOverwrittenOnlyAfterYes) {
  // Languages 1, 2 and 3 are Ukrainian, Russian and English and index the questions as lang - 1. A
  // fresh home in each pass starts with no questions recorded.
  for (const int lang : {1, 2, 3}) {
    LastWrHome home;
    home.ctx().shell.LangUI = quint8(lang);
    polling::FillLastWr(home.ctx());
    home.Write("Text\\old.txt", "kept");
    const QString target = home.Path("Text\\old.txt");
    home.ui().confirmAnswer = false;
    // A refusal must return false and leave the old content untouched.
    EXPECT_FALSE(polling::SaveLastWr(home.ctx(), target));
    EXPECT_EQ(home.Read("Text\\old.txt"), "kept");
    const QString asked[] = {QStringLiteral(u"Файл \"%1\"вже існує перезаписати?"),
                             QStringLiteral(u"Файл \"%1\"уже существует, перезаписать?"),
                             QStringLiteral("File \"%1\"already exists, overwrite?")};
    EXPECT_EQ(home.ui().questions, QStringList{asked[lang - 1].arg(target)});
    home.ui().confirmAnswer = true;
    EXPECT_TRUE(polling::SaveLastWr(home.ctx(), target));
    // The same golden file serves for each language: the language changes the question and the
    // message, but not the saved text. The message has just two forms, as Ukrainian shares the
    // Russian one.
    EXPECT_EQ(home.Read("Text\\old.txt"), GoldenFile());
    EXPECT_EQ(home.ui().messages.last(), lang == 3 ? QStringLiteral("File \"%1\" RECORDED").arg(target)
                                                    : QStringLiteral(u"Файл \"%1\" ЗАПИСАН").arg(target));
  }
}

}  // namespace
